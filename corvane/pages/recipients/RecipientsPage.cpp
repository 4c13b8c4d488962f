/*
 * Builds the controls of the Recipients page in steps. Creation makes each control, stores it in
 * its member and registers its handlers with m_events; its last call lays out the form. The open
 * step then runs the open events gathered in m_events, so it has to follow creation. The layout
 * leaves the form's inputs disabled except for the name field, and nothing here enables them.
 */
#include "corvane/pages/recipients/RecipientsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/FormStyles.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"

#include <QPalette>

namespace {

// A destination field takes text of any length; its handlers and the form's
// check govern what it holds.
constexpr int NoLimit = 32767;
// Grey is for the name and the four destination fields, black for the email and SMS text fields.
const QColor FieldGrey(0x33, 0x33, 0x33);
const QColor FieldBlack(0x00, 0x00, 0x00);

} // namespace

// The order of these lines is also the order of the open events, so moving a control moves its
// open handler too. A route line takes the member's name without m_, which is also how the
// handler's name begins.
void RecipientsPage::CreateRecipientsPageControls(QWidget *page)
{
    pages::Router<RecipientsPage> route(this, m_events);

    // List pane
    m_CanvasGroupsRecipients = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsRecipientsClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsRecipients);
    m_RecipientsListbox = pages::TakeListbox(page, pages::RecipientsPageIndex);
    pages::LayOutRecordList(m_RecipientsListbox, 2);
    PAGE_ROUTE_LIST(RecipientsListbox);
    m_LblGroupRecipientPrompt = pages::MakeListPrompt(m_RecipientsListbox, "LblGroupRecipientPrompt");
    m_CanvasEditRecipients = imagebuttons::MakeSet(page, imagebuttons::CanvasEditRecipientsClass());
    PAGE_ROUTE_MOUSE(CanvasEditRecipients);

    // Record form
    m_LblGroupRecipientPrompt1 = pages::Make<QLabel>(page, "LblGroupRecipientPrompt1");
    PAGE_ROUTE(LblGroupRecipientPrompt1, Open);
    m_CanvasRecipientIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasRecipientIconClass());
    // Neither the icon set nor this label gets a route line, as the class declares no handlers for
    // them.
    m_LblRecipientIndex = pages::Make<QLabel>(page, "LblRecipientIndex");
    m_TFRecipientsEditName = pages::Make<QLineEdit>(page, "TFRecipientsEditName");
    PAGE_ROUTE_FIELD(TFRecipientsEditName);
    m_LblRecipientsEvents = pages::Make<QLabel>(page, "LblRecipientsEvents");
    PAGE_ROUTE(LblRecipientsEvents, Open);
    m_ComboRecipientsEvents = pages::Make<QComboBox>(page, "ComboRecipientsEvents");
    PAGE_ROUTE_POPUP(ComboRecipientsEvents);
    m_LblRecipientsEditPhone1 = pages::Make<QLabel>(page, "LblRecipientsEditPhone1");
    PAGE_ROUTE(LblRecipientsEditPhone1, Open);
    m_TFRecipientsEditPhone1 = pages::Make<QLineEdit>(page, "TFRecipientsEditPhone1");
    PAGE_ROUTE_FIELD(TFRecipientsEditPhone1);
    // The four fields with a button beside them take a mouse press besides the common field
    // events.
    PAGE_ROUTE(TFRecipientsEditPhone1, MouseDown);
    m_LblRecipientsEditPhone2 = pages::Make<QLabel>(page, "LblRecipientsEditPhone2");
    PAGE_ROUTE(LblRecipientsEditPhone2, Open);
    m_TFRecipientsEditPhone2 = pages::Make<QLineEdit>(page, "TFRecipientsEditPhone2");
    PAGE_ROUTE_FIELD(TFRecipientsEditPhone2);
    PAGE_ROUTE(TFRecipientsEditPhone2, MouseDown);
    m_LblRecipientsEditSms = pages::Make<QLabel>(page, "LblRecipientsEditSms");
    PAGE_ROUTE(LblRecipientsEditSms, Open);
    m_TFRecipientsEditSms = pages::Make<QLineEdit>(page, "TFRecipientsEditSms");
    PAGE_ROUTE_FIELD(TFRecipientsEditSms);
    PAGE_ROUTE(TFRecipientsEditSms, MouseDown);
    m_LblRecipientsEditXSms = pages::Make<QLabel>(page, "LblRecipientsEditXSms");
    PAGE_ROUTE(LblRecipientsEditXSms, Open);
    m_TFRecipientsEditXSms = pages::Make<QLineEdit>(page, "TFRecipientsEditXSms");
    PAGE_ROUTE_FIELD(TFRecipientsEditXSms);
    PAGE_ROUTE(TFRecipientsEditXSms, MouseDown);
    m_LblRecipientsEditEmail = pages::Make<QLabel>(page, "LblRecipientsEditEmail");
    PAGE_ROUTE(LblRecipientsEditEmail, Open);
    m_TFRecipientsEditEmail = pages::Make<QLineEdit>(page, "TFRecipientsEditEmail");
    PAGE_ROUTE_FIELD(TFRecipientsEditEmail);
    m_LblRecipientsEditSmsText = pages::Make<QLabel>(page, "LblRecipientsEditSmsText");
    PAGE_ROUTE(LblRecipientsEditSmsText, Open);
    m_TFRecipientsEditSmsText = pages::Make<QLineEdit>(page, "TFRecipientsEditSmsText");
    PAGE_ROUTE_FIELD(TFRecipientsEditSmsText);
    m_CBRecipientsEditSmsTextInclude = pages::Make<QCheckBox>(page, "CBRecipientsEditSmsTextInclude");
    PAGE_ROUTE_CHOICE(CBRecipientsEditSmsTextInclude);
    m_CanvasRecipientEditPhone1 = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditPhone1");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditPhone1);
    m_CanvasRecipientEditPhone2 = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditPhone2");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditPhone2);
    m_CanvasRecipientEditSMS = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditSMS");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditSMS);
    m_CanvasRecipientEditXSMS = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditXSMS");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditXSMS);
    // Created late although it belongs to the form's first row: the layout gives it its place,
    // this line its turn among the open events.
    m_LblRecipientsEditName = pages::Make<QLabel>(page, "LblRecipientsEditName");
    PAGE_ROUTE(LblRecipientsEditName, Open);
    m_LblRecipientsDescription = pages::Make<QLabel>(page, "LblRecipientsDescription");
    PAGE_ROUTE(LblRecipientsDescription, Open);
    // Has to stay last, since the layout uses the pointers set above without checking them for
    // null.
    LayOutRecipientsForm();
}

// Field tops stand 28 apart, from 130, 158 and 186 down to 326, and a caption sits 3 lower than
// its field. The code uses the members directly, because an accessor would call Ensure again in
// the middle of the build.
void RecipientsPage::LayOutRecipientsForm()
{
    namespace K = ModuleDynamicConstant;
    using namespace pages;
    const QString designLanguage; // the open events put the user's language in

    m_LblGroupRecipientPrompt1->setText(K::KTooltipRecipients(designLanguage));
    FormStyles::LayOutHeading(m_LblGroupRecipientPrompt1, m_CanvasRecipientIcon.at(0), IconRecipients(),
                              m_LblRecipientIndex, "R001");

    // Takes the text function rather than a text, so each caption gets the same language. A
    // caption spans 320 to 420, which leaves 5 before the fields at 425.
    const auto caption = [&](QLabel *label, QString (*text)(const QString &), int top) {
        label->setText(text(designLanguage));
        PlaceOnPage(label, QRect(320, top, 100, 16), LockLeft | LockTop);
        FormStyles::StyleCaption(label, false);
    };
    const auto field = [](QLineEdit *line, const QRect &place, const QColor &colour, int limit) {
        PlaceOnPage(line, place, LockLeft | LockTop | LockRight);
        FormStyles::StyleTextField(line, colour, limit, "");
    };

    caption(m_LblRecipientsEditName, K::KTooltipEditRecipientName, 133);
    field(m_TFRecipientsEditName, QRect(425, 130, 350, 22), FieldGrey, 30);

    caption(m_LblRecipientsEvents, K::KTooltipEditRecipientEvents, 161);
    PlaceOnPage(m_ComboRecipientsEvents, QRect(425, 158, 350, 22), LockLeft | LockTop | LockRight);
    m_ComboRecipientsEvents->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_ComboRecipientsEvents->setEnabled(false);

    struct Destination {
        QLabel *label;
        QString (*text)(const QString &);
        QLineEdit *line;
        platform::ImageCanvas *cycle;
    };
    // Array order is the order on the page, from the top. A fifth entry would land at 298, where
    // the email row is fixed, so the rows below would have to move down by 28.
    const Destination destinations[] = {
        {m_LblRecipientsEditPhone1, K::KTooltipEditRecipientPhone1, m_TFRecipientsEditPhone1,
         m_CanvasRecipientEditPhone1},
        {m_LblRecipientsEditPhone2, K::KTooltipEditRecipientPhone2, m_TFRecipientsEditPhone2,
         m_CanvasRecipientEditPhone2},
        {m_LblRecipientsEditSms, K::KTooltipEditRecipientSms, m_TFRecipientsEditSms, m_CanvasRecipientEditSMS},
        {m_LblRecipientsEditXSms, K::KTooltipEditRecipientXSms, m_TFRecipientsEditXSms, m_CanvasRecipientEditXSMS},
    };
    // Runs through 186, 214, 242 and 270 and ends at 298, the top of the email field.
    int top = 186;
    for (const Destination &d : destinations) {
        caption(d.label, d.text, top + 3);
        // Ends at 425 + 322 = 747; the button from 753 ends at 753 + 22 = 775, flush with the 350
        // wide fields.
        field(d.line, QRect(425, top, 322, 22), FieldGrey, NoLimit);
        d.line->setEnabled(false);
        PlaceOnPage(d.cycle, QRect(753, top, 22, 22), LockTop | LockRight);
        d.cycle->setFocusPolicy(Qt::NoFocus);
        d.cycle->SetBackdrop(R_edit_N());
        d.cycle->setEnabled(false);
        top += 28;
    }
    // Comes after the loop, so that it has the last word over the styling done in caption.
    m_LblRecipientsEditPhone1->setAutoFillBackground(false);

    caption(m_LblRecipientsEditEmail, K::KTooltipEditRecipientEmail, 301);
    field(m_TFRecipientsEditEmail, QRect(425, 298, 350, 22), FieldBlack, 50);
    m_TFRecipientsEditEmail->setEnabled(false);

    caption(m_LblRecipientsEditSmsText, K::KTooltipEditRecipientSmsText, 329);
    field(m_TFRecipientsEditSmsText, QRect(425, 326, 322, 22), FieldBlack, 55);
    m_TFRecipientsEditSmsText->setEnabled(false);

    const QString include = K::KTooltipEditRecipientSmsTextInclude(designLanguage);
    m_CBRecipientsEditSmsTextInclude->setText(include);
    // The box is placed only 16 wide, which leaves its text no room, so the tooltip carries it as
    // well.
    m_CBRecipientsEditSmsTextInclude->setToolTip(include);
    m_CBRecipientsEditSmsTextInclude->setChecked(false);
    m_CBRecipientsEditSmsTextInclude->setEnabled(false);
    m_CBRecipientsEditSmsTextInclude->setFocusPolicy(Qt::StrongFocus);
    PlaceOnPage(m_CBRecipientsEditSmsTextInclude, QRect(756, 325, 16, 22), LockTop | LockRight);

    QString description = K::KDescriptionRecipients(designLanguage);
    // Turns each carriage return into a line feed, at which QLabel breaks plain text. The
    // replacement works in place, hence the string that is not const.
    m_LblRecipientsDescription->setText(description.replace(QChar(13), QChar(10)));
    PlaceOnPage(m_LblRecipientsDescription, QRect(330, 358, 440, 168), LockLeft | LockTop | LockRight | LockBottom);
    FormStyles::StyleDescription(m_LblRecipientsDescription);

    // From the record list through the fields; the cycle buttons take no
    // focus.
    QWidget *order[] = {m_RecipientsListbox,         m_TFRecipientsEditName,   m_ComboRecipientsEvents,
                        m_TFRecipientsEditPhone1,    m_TFRecipientsEditPhone2, m_TFRecipientsEditSms,
                        m_TFRecipientsEditXSms,      m_TFRecipientsEditEmail,  m_TFRecipientsEditSmsText,
                        m_CBRecipientsEditSmsTextInclude};
    // Links each control to the one before it, nine calls for ten entries; starting at 1 keeps
    // order[i - 1] in range. Qt passes over disabled controls when tabbing, so they can be in the
    // chain from the start.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Runs what creation registered in m_events; before creation there would be nothing to open.
void RecipientsPage::OpenRecipientsPageControls()
{
    m_events.RunOpenEvents();
}
