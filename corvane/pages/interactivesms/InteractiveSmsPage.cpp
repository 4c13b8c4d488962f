/*
 * Builds the page's widgets and wires their events in one pass, then gives the form its captions,
 * places and styles. Creation comes first because the layout step uses the stored pointers; the
 * open events run later, in a separate call, and work on the controls made here. The widget
 * pointers and m_events are members, so they outlast the build.
 */
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/FormStyles.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QRect>

void InteractiveSmsPage::CreateInteractiveSmsPageControls(QWidget *page)
{
    // The router is a local object, but it is given m_events, the same member whose open events
    // OpenInteractiveSmsPageControls runs later.
    pages::Router<InteractiveSmsPage> route(this, m_events);

    // Heading
    m_LblGroupInteractiveSmsPrompt1 = pages::Make<QLabel>(page, "LblGroupInteractiveSmsPrompt1");
    PAGE_ROUTE(LblGroupInteractiveSmsPrompt1, Open);
    // The icon and the index label get no route because the class declares no handlers for them.
    // The index label's text is set directly by the record module.
    m_CanvasInteractiveSmsIcon = pages::Make<platform::ImageCanvas>(page, "CanvasInteractiveSmsIcon");
    m_LblInteractiveSmsIndex = pages::Make<QLabel>(page, "LblInteractiveSmsIndex");

    // Record form
    m_LblInteractiveSmsEditSmsText = pages::Make<QLabel>(page, "LblInteractiveSmsEditSmsText");
    PAGE_ROUTE(LblInteractiveSmsEditSmsText, Open);
    m_TFInteractiveSmsEditSmsText = pages::Make<QLineEdit>(page, "TFInteractiveSmsEditSmsText");
    PAGE_ROUTE_FIELD(TFInteractiveSmsEditSmsText);
    m_LblInteractiveSmsDescription = pages::Make<QLabel>(page, "LblInteractiveSmsDescription");
    PAGE_ROUTE(LblInteractiveSmsDescription, Open);

    // List pane
    m_CanvasGroupsInteractiveSMS = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsInteractiveSMSClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsInteractiveSMS);
    // The list is taken by page index, not made by name like the labels. It must exist before the
    // prompt, which is made from it, and before the tab order is set.
    m_InteractiveSmsListbox = pages::TakeListbox(page, pages::InteractiveSmsPageIndex);
    pages::LayOutRecordList(m_InteractiveSmsListbox, 7);
    PAGE_ROUTE_LIST(InteractiveSmsListbox);
    m_LblGroupInteractiveSmsPrompt = pages::MakeListPrompt(m_InteractiveSmsListbox, "LblGroupInteractiveSmsPrompt");
    m_CanvasEditInteractiveSms = imagebuttons::MakeSet(page, imagebuttons::CanvasEditInteractiveSmsClass());
    PAGE_ROUTE_MOUSE(CanvasEditInteractiveSms);

    // Has to stay last: it uses the heading, form and list pointers without a null check, and they
    // are null until the lines above have run.
    LayOutInteractiveSmsForm();
}

void InteractiveSmsPage::LayOutInteractiveSmsForm()
{
    namespace K = ModuleDynamicConstant;
    using namespace pages;
    const QString designLanguage;

    m_LblGroupInteractiveSmsPrompt1->setText(K::KTooltipInteractiveSMS(designLanguage));
    // M001 is a sample ID; ShowInteractiveSmsRecord replaces it with the ID of the row on show.
    FormStyles::LayOutHeading(m_LblGroupInteractiveSmsPrompt1, m_CanvasInteractiveSmsIcon, IconInteractive(),
                              m_LblInteractiveSmsIndex, "M001");

    // The caption of the SMS text stands above its field.
    m_LblInteractiveSmsEditSmsText->setText(K::KTooltipEditInteractiveSmsText(designLanguage));
    // Caption, field and description share left edge 330 and width 440. The caption ends at 141 +
    // 16 = 157, just above the field at 158; the field ends at 180, six units above the
    // description at 186. Moving one means moving those below it.
    PlaceOnPage(m_LblInteractiveSmsEditSmsText, QRect(330, 141, 440, 16), LockLeft | LockTop | LockRight);
    FormStyles::StyleCaption(m_LblInteractiveSmsEditSmsText, true);
    PlaceOnPage(m_TFInteractiveSmsEditSmsText, QRect(330, 158, 440, 22), LockLeft | LockTop | LockRight);
    FormStyles::StyleTextField(m_TFInteractiveSmsEditSmsText, QColor(51, 51, 51), 50,
                               "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA0");

    m_LblInteractiveSmsDescription->setText(K::KDescriptionInteractiveSms(designLanguage));
    PlaceOnPage(m_LblInteractiveSmsDescription, QRect(330, 186, 440, 339), LockLeft | LockTop | LockRight | LockBottom);
    FormStyles::StyleDescription(m_LblInteractiveSmsDescription);

    // From the record list to the text.
    QWidget::setTabOrder(m_InteractiveSmsListbox, m_TFInteractiveSmsEditSmsText);
}

void InteractiveSmsPage::OpenInteractiveSmsPageControls()
{
    m_events.RunOpenEvents();
}
