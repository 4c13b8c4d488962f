#include "corvane/pages/forwarding/ForwardingPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/FormStyles.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QRect>

#include <iterator>

void ForwardingPage::CreateForwardingPageControls(QWidget *page)
{
    pages::Router<ForwardingPage> route(this, m_events);

    // Heading
    m_LblGroupForwardingPrompt1 = pages::Make<QLabel>(page, "LblGroupForwardingPrompt1");
    PAGE_ROUTE(LblGroupForwardingPrompt1, Open);
    m_CanvasFarwardingIcon = pages::Make<platform::ImageCanvas>(page, "CanvasFarwardingIcon");
    m_LblForwardingIndex = pages::Make<QLabel>(page, "LblForwardingIndex");

    // Record form
    m_LblFarwardingEditRecipient = pages::Make<QLabel>(page, "LblFarwardingEditRecipient");
    PAGE_ROUTE(LblFarwardingEditRecipient, Open);
    m_TFFarwardingEditRecipient = pages::Make<QLineEdit>(page, "TFFarwardingEditRecipient");
    PAGE_ROUTE_FIELD(TFFarwardingEditRecipient);
    m_LblForwardingEditSender = pages::Make<QLabel>(page, "LblForwardingEditSender");
    PAGE_ROUTE(LblForwardingEditSender, Open);
    m_TFForwardingEditSender = pages::Make<QLineEdit>(page, "TFForwardingEditSender");
    PAGE_ROUTE_FIELD(TFForwardingEditSender);
    m_RBForwardingEditOpAND = pages::Make<QRadioButton>(page, "RBForwardingEditOpAND");
    PAGE_ROUTE_CHOICE(RBForwardingEditOpAND);
    m_RBForwardingEditOpOR = pages::Make<QRadioButton>(page, "RBForwardingEditOpOR");
    PAGE_ROUTE_CHOICE(RBForwardingEditOpOR);
    // The two operators exclude each other.
    auto *const operators = new QButtonGroup(page);
    operators->addButton(m_RBForwardingEditOpAND);
    operators->addButton(m_RBForwardingEditOpOR);
    m_LblForwardingEditKeyword = pages::MakeSet<QLabel>(page, "LblForwardingEditKeyword", 0, 4);
    PAGE_ROUTE(LblForwardingEditKeyword, Open);
    m_TFForwardingEditKeyword = pages::MakeSet<QLineEdit>(page, "TFForwardingEditKeyword", 0, 4);
    PAGE_ROUTE_FIELD(TFForwardingEditKeyword);
    m_LblForwardingDescription = pages::Make<QLabel>(page, "LblForwardingDescription");
    PAGE_ROUTE(LblForwardingDescription, Open);

    // List pane
    m_CanvasGroupsForwarding = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsForwardingClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsForwarding);
    m_ForwardingListbox = pages::TakeListbox(page, pages::ForwardingPageIndex);
    pages::LayOutRecordList(m_ForwardingListbox, 8);
    PAGE_ROUTE_LIST(ForwardingListbox);
    m_LblGroupForwardingPrompt = pages::MakeListPrompt(m_ForwardingListbox, "LblGroupForwardingPrompt");
    m_CanvasEditForwarding = imagebuttons::MakeSet(page, imagebuttons::CanvasEditForwardingClass());
    PAGE_ROUTE_MOUSE(CanvasEditForwarding);

    LayOutForwardingForm();
}

void ForwardingPage::LayOutForwardingForm()
{
    namespace K = ModuleDynamicConstant;
    using namespace pages;
    const QString designLanguage;
    const QColor fieldText(51, 51, 51);

    m_LblGroupForwardingPrompt1->setText(K::KTooltipForwarding(designLanguage));
    FormStyles::LayOutHeading(m_LblGroupForwardingPrompt1, m_CanvasFarwardingIcon, IconForwarding(),
                              m_LblForwardingIndex, "F001");

    m_LblFarwardingEditRecipient->setText(K::KTooltipEditForwardingRecipient(designLanguage));
    PlaceOnPage(m_LblFarwardingEditRecipient, QRect(320, 130, 249, 22), LockLeft | LockTop);
    FormStyles::StyleCaption(m_LblFarwardingEditRecipient, false);
    PlaceOnPage(m_TFFarwardingEditRecipient, QRect(575, 130, 200, 22), LockLeft | LockTop | LockRight);
    FormStyles::StyleTextField(m_TFFarwardingEditRecipient, fieldText, 55, "12345678901234567890");

    m_LblForwardingEditSender->setText(K::KTooltipEditForwardingSender(designLanguage));
    PlaceOnPage(m_LblForwardingEditSender, QRect(320, 158, 249, 22), LockLeft | LockTop);
    FormStyles::StyleCaption(m_LblForwardingEditSender, false);
    PlaceOnPage(m_TFForwardingEditSender, QRect(575, 158, 200, 22), LockLeft | LockTop | LockRight);
    FormStyles::StyleTextField(m_TFForwardingEditSender, fieldText, 20, "12345678901234567890");
    m_TFForwardingEditSender->setEnabled(false);

    m_RBForwardingEditOpAND->setText(K::KForwardingOpAND(designLanguage));
    PlaceOnPage(m_RBForwardingEditOpAND, QRect(330, 186, 200, 22), LockLeft | LockTop);
    FormStyles::StyleRadioButton(m_RBForwardingEditOpAND);
    m_RBForwardingEditOpAND->setChecked(true);
    m_RBForwardingEditOpAND->setEnabled(false);
    m_RBForwardingEditOpOR->setText(K::KForwardingOpOR(designLanguage));
    PlaceOnPage(m_RBForwardingEditOpOR, QRect(556, 186, 219, 22), LockLeft | LockTop);
    FormStyles::StyleRadioButton(m_RBForwardingEditOpOR);
    m_RBForwardingEditOpOR->setEnabled(false);

    for (int keyword = 0; keyword < 5; ++keyword) {
        const int top = 214 + 28 * keyword;
        QLabel *caption = m_LblForwardingEditKeyword.at(keyword);
        caption->setText(K::KTooltipEditForwardingKeyword(designLanguage));
        PlaceOnPage(caption, QRect(320, top, 249, 22), LockLeft | LockTop);
        FormStyles::StyleCaption(caption, false);
        QLineEdit *field = m_TFForwardingEditKeyword.at(keyword);
        PlaceOnPage(field, QRect(575, top, 200, 22), LockLeft | LockTop | LockRight);
        FormStyles::StyleTextField(field, QColor(0, 0, 0), 15, "AAAAAAAAAAAAAAA");
        field->setEnabled(false);
    }

    m_LblForwardingDescription->setText(K::KDescriptionForwarding(designLanguage));
    PlaceOnPage(m_LblForwardingDescription, QRect(330, 354, 440, 169), LockLeft | LockTop | LockRight | LockBottom);
    FormStyles::StyleDescription(m_LblForwardingDescription);

    // From the record list through the form, top to bottom.
    QWidget *order[] = {m_ForwardingListbox,          m_TFFarwardingEditRecipient,   m_TFForwardingEditSender,
                        m_RBForwardingEditOpAND,      m_RBForwardingEditOpOR,        m_TFForwardingEditKeyword.at(0),
                        m_TFForwardingEditKeyword.at(1), m_TFForwardingEditKeyword.at(2),
                        m_TFForwardingEditKeyword.at(3), m_TFForwardingEditKeyword.at(4)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ForwardingPage::OpenForwardingPageControls()
{
    m_events.RunOpenEvents();
}
