/*
 * Builds the ME users page: the record list with its button sets, and the form that edits one
 * record. CreateMEUsersPageControls makes each control, stores its pointer and routes its events,
 * then calls LayOutMEUsersForm, which needs all those pointers set. The layout gives the form its
 * places, styles, sample texts and tab order, and leaves most inputs disabled until a record is
 * shown. OpenMEUsersPageControls runs the collected open events as a separate, later step.
 */
#include "corvane/pages/meusers/MEUsersPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/FormStyles.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>

// The order of creation matters beyond the look of the code, because the open events run in that
// order. It does not settle the tab order, which LayOutMEUsersForm sets on its own.
void MEUsersPage::CreateMEUsersPageControls(QWidget *page)
{
    // Binds this object, whose handlers are to be called, to m_events, which outlives this
    // function and is run by OpenMEUsersPageControls.
    pages::Router<MEUsersPage> route(this, m_events);

    // List pane
    m_CanvasGroupsMEUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsMEUsersClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsMEUsers);
    // The list is taken by page index and not made by name like the controls below. It has to be
    // in hand before the next steps, which lay it out and give it its prompt.
    m_MEUsersListbox = pages::TakeListbox(page, pages::MEUsersPageIndex);
    pages::LayOutRecordList(m_MEUsersListbox, 1);
    PAGE_ROUTE_LIST(MEUsersListbox);
    // The prompt is made from the list and not from the page panel, unlike the other labels.
    m_LblGroupMEUserPrompt = pages::MakeListPrompt(m_MEUsersListbox, "LblGroupMEUserPrompt");
    m_CanvasEditMEUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasEditMEUsersClass());
    PAGE_ROUTE_MOUSE(CanvasEditMEUsers);

    // Record form
    m_LblGroupMEUserPrompt1 = pages::Make<QLabel>(page, "LblGroupMEUserPrompt1");
    PAGE_ROUTE(LblGroupMEUserPrompt1, Open);
    m_CanvasMEUsersIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasMEUsersIconClass());
    m_LblMEUserIndex = pages::Make<QLabel>(page, "LblMEUserIndex");
    PAGE_ROUTE(LblMEUserIndex, Open);
    m_LblMEUsersEditName = pages::Make<QLabel>(page, "LblMEUsersEditName");
    PAGE_ROUTE(LblMEUsersEditName, Open);
    m_TFMEUsersEditName = pages::Make<QLineEdit>(page, "TFMEUsersEditName");
    PAGE_ROUTE_FIELD(TFMEUsersEditName);
    m_LblMEUsersEditNumber = pages::Make<QLabel>(page, "LblMEUsersEditNumber");
    PAGE_ROUTE(LblMEUsersEditNumber, Open);
    m_TFMEUsersEditNumber = pages::Make<QLineEdit>(page, "TFMEUsersEditNumber");
    PAGE_ROUTE_FIELD(TFMEUsersEditNumber);
    m_LblTicketsMEUsers = pages::Make<QLabel>(page, "LblTicketsMEUsers");
    PAGE_ROUTE(LblTicketsMEUsers, Open);
    m_LblTicketsSmsMEUsers = pages::Make<QLabel>(page, "LblTicketsSmsMEUsers");
    PAGE_ROUTE(LblTicketsSmsMEUsers, Open);
    m_CBTicketsMEUsers = pages::Make<QCheckBox>(page, "CBTicketsMEUsers");
    PAGE_ROUTE(CBTicketsMEUsers, Action);
    m_ComboTicketsMEUsers = pages::Make<QComboBox>(page, "ComboTicketsMEUsers");
    PAGE_ROUTE_POPUP(ComboTicketsMEUsers);
    m_ComboTicketsSmsMEUsers = pages::Make<QComboBox>(page, "ComboTicketsSmsMEUsers");
    PAGE_ROUTE_POPUP(ComboTicketsSmsMEUsers);
    m_LblStartMEUsers = pages::Make<QLabel>(page, "LblStartMEUsers");
    PAGE_ROUTE(LblStartMEUsers, Open);
    m_LblStartSmsMEUsers = pages::Make<QLabel>(page, "LblStartSmsMEUsers");
    PAGE_ROUTE(LblStartSmsMEUsers, Open);
    m_CBStartMEUsers = pages::Make<QCheckBox>(page, "CBStartMEUsers");
    PAGE_ROUTE(CBStartMEUsers, Action);
    m_TFStartMEUsers = pages::Make<QLineEdit>(page, "TFStartMEUsers");
    // The two date fields are routed event by event, since the class has no key, lost-focus or
    // menu-action handlers for them. In return they answer the mouse, which the typed fields do
    // not.
    PAGE_ROUTE_MOUSE(TFStartMEUsers);
    PAGE_ROUTE(TFStartMEUsers, Open);
    PAGE_ROUTE(TFStartMEUsers, TextChange);
    PAGE_ROUTE(TFStartMEUsers, ConstructContextualMenu);
    m_ComboStartSmsMEUsers = pages::Make<QComboBox>(page, "ComboStartSmsMEUsers");
    PAGE_ROUTE_POPUP(ComboStartSmsMEUsers);
    m_LblExpiryMEUsers = pages::Make<QLabel>(page, "LblExpiryMEUsers");
    PAGE_ROUTE(LblExpiryMEUsers, Open);
    m_LblExpirySmsMEUsers = pages::Make<QLabel>(page, "LblExpirySmsMEUsers");
    PAGE_ROUTE(LblExpirySmsMEUsers, Open);
    m_CBExpiryMEUsers = pages::Make<QCheckBox>(page, "CBExpiryMEUsers");
    PAGE_ROUTE(CBExpiryMEUsers, Action);
    m_TFExpiryMEUsers = pages::Make<QLineEdit>(page, "TFExpiryMEUsers");
    PAGE_ROUTE_MOUSE(TFExpiryMEUsers);
    PAGE_ROUTE(TFExpiryMEUsers, Open);
    PAGE_ROUTE(TFExpiryMEUsers, TextChange);
    PAGE_ROUTE(TFExpiryMEUsers, ConstructContextualMenu);
    m_ComboExpirySmsMEUsers = pages::Make<QComboBox>(page, "ComboExpirySmsMEUsers");
    PAGE_ROUTE_POPUP(ComboExpirySmsMEUsers);
    m_LblMEUsersEmail = pages::Make<QLabel>(page, "LblMEUsersEmail");
    PAGE_ROUTE(LblMEUsersEmail, Open);
    m_TFMEUsersEmail = pages::Make<QLineEdit>(page, "TFMEUsersEmail");
    PAGE_ROUTE_FIELD(TFMEUsersEmail);
    m_LblMEUsersTwitter = pages::Make<QLabel>(page, "LblMEUsersTwitter");
    PAGE_ROUTE(LblMEUsersTwitter, Open);
    m_TFMEUsersTwitter = pages::Make<QLineEdit>(page, "TFMEUsersTwitter");
    PAGE_ROUTE_FIELD(TFMEUsersTwitter);
    m_LblMEUsersDescription = pages::Make<QLabel>(page, "LblMEUsersDescription");
    PAGE_ROUTE(LblMEUsersDescription, Open);
    // Has to stay last: the layout dereferences the controls made above, and their pointers are
    // null until then.
    LayOutMEUsersForm();
}

// The form is a grid of rows 28 pixels apart, from the name at 130 to the tickets at 298; the
// start row, four below the name, lies at 130 + 4 * 28 = 242. Captions begin at 320 and inputs at
// 425. In the limit rows the value follows its check box at 444, the notice caption stands at 575
// and the notice popup at 690. A new row has to move the ones below it and the description.
void MEUsersPage::LayOutMEUsersForm()
{
    namespace K = ModuleDynamicConstant;
    using namespace pages;
    const QString designLanguage; // the texts of creation are fetched for no language
    const QColor fieldGrey(0x33, 0x33, 0x33);
    const QColor fieldBlack(0x00, 0x00, 0x00);
    // 49 letters and a closing 0 make 50 characters, the limit given to the e-mail and Twitter
    // fields below.
    const QString sample49 = QString(49, QLatin1Char('A')) + QLatin1Char('0');

    m_LblGroupMEUserPrompt1->setText(K::KTooltipMEUsers(designLanguage));
    FormStyles::LayOutHeading(m_LblGroupMEUserPrompt1, m_CanvasMEUsersIcon.at(0), IconUsers2(), m_LblMEUserIndex,
                              "U001");

    const auto caption = [&](QLabel *label, const QString &text, const QRect &place) {
        label->setText(text);
        PlaceOnPage(label, place, LockLeft | LockTop);
        FormStyles::StyleCaption(label, false);
    };
    // The limit is handed over before the sample is set, and the samples of the typed fields fill
    // their limits exactly: 30 letters for the name, 20 digits for the number.
    const auto field = [&](QLineEdit *edit, const QColor &colour, int limit, const QString &sample, const QRect &place,
                           int anchors) {
        FormStyles::StyleTextField(edit, colour, limit, "");
        edit->setText(sample);
        PlaceOnPage(edit, place, anchors);
    };
    // The box has no text of its own because a separate label carries the caption. Strong focus
    // lets it be reached by Tab as well as by click, which the tab order below counts on.
    const auto checkBox = [](QCheckBox *box, const QRect &place) {
        box->setText(QString());
        box->setChecked(false);
        box->setEnabled(false);
        box->setFocusPolicy(Qt::StrongFocus);
        PlaceOnPage(box, place, LockLeft | LockTop);
    };
    // The single row is a placeholder without item data. For the notice popups it lasts until
    // ModuleMEUsers fills them, and up to then their current data reads as the number 0.
    const auto popup = [](QComboBox *combo, const QString &row, const QRect &place) {
        combo->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
        combo->clear();
        combo->addItem(row);
        combo->setCurrentIndex(0);
        combo->setEnabled(false);
        combo->setFocusPolicy(Qt::StrongFocus);
        PlaceOnPage(combo, place, LockLeft | LockTop);
    };
    // The font is set after field(), so that it has the last word over the general text style. The
    // field is read-only, so its text comes from code and keeps the fixed 18-character form that
    // MEUsersRules reads by position. 32767 is the usual maximum of a QLineEdit, which leaves the
    // length open.
    const auto dateField = [&](QLineEdit *edit, const QRect &place) {
        field(edit, fieldBlack, 32767, QStringLiteral("15/07/2013   11:00"), place, LockLeft | LockTop);
        edit->setFont(platform::NamedFont(QStringLiteral("Verdana"), 11));
        edit->setReadOnly(true);
        edit->setEnabled(false);
    };

    caption(m_LblMEUsersEditName, K::KTooltipEditName(designLanguage), QRect(320, 130, 100, 22));
    field(m_TFMEUsersEditName, fieldGrey, 30, QString(30, QLatin1Char('A')), QRect(425, 130, 350, 22),
          LockLeft | LockTop | LockRight);
    caption(m_LblMEUsersEditNumber, K::KTooltipEditPhoneNumber(designLanguage), QRect(320, 158, 100, 22));
    field(m_TFMEUsersEditNumber, fieldGrey, 20, QStringLiteral("12345678901234567890"), QRect(425, 158, 350, 22),
          LockLeft | LockTop | LockRight);
    // The number starts disabled, as do the e-mail and Twitter fields, while the name field is not
    // disabled here: a change of the name is what enables or disables the rest.
    m_TFMEUsersEditNumber->setEnabled(false);

    // The tickets row is created first but lies lowest on screen.
    caption(m_LblTicketsMEUsers, K::KTooltipEditTickets(designLanguage), QRect(320, 298, 100, 22));
    caption(m_LblTicketsSmsMEUsers, K::KTooltipEditInteractiveSms(designLanguage), QRect(575, 298, 111, 22));
    checkBox(m_CBTicketsMEUsers, QRect(425, 298, 16, 22));
    popup(m_ComboTicketsMEUsers, QStringLiteral("555"), QRect(444, 298, 125, 22));
    popup(m_ComboTicketsSmsMEUsers, QStringLiteral("None"), QRect(690, 298, 86, 22));

    caption(m_LblStartMEUsers, K::KTooltipEditStart(designLanguage), QRect(320, 242, 100, 22));
    caption(m_LblStartSmsMEUsers, K::KTooltipEditInteractiveSms(designLanguage), QRect(575, 242, 111, 22));
    checkBox(m_CBStartMEUsers, QRect(425, 242, 16, 22));
    dateField(m_TFStartMEUsers, QRect(444, 242, 125, 22));
    popup(m_ComboStartSmsMEUsers, QStringLiteral("None"), QRect(690, 242, 86, 22));

    // This caption is 16 high and starts at 273, where its neighbours are 22 high and start at
    // 270. Both have their middle at 281, so the row still lines up.
    caption(m_LblExpiryMEUsers, K::KTooltipEditExpiry(designLanguage), QRect(320, 273, 100, 16));
    caption(m_LblExpirySmsMEUsers, K::KTooltipEditInteractiveSms(designLanguage), QRect(575, 270, 111, 22));
    checkBox(m_CBExpiryMEUsers, QRect(425, 270, 16, 22));
    dateField(m_TFExpiryMEUsers, QRect(444, 270, 125, 22));
    popup(m_ComboExpirySmsMEUsers, QStringLiteral("None"), QRect(690, 270, 86, 22));

    caption(m_LblMEUsersEmail, K::KTooltipEditEmail(designLanguage), QRect(320, 186, 100, 22));
    field(m_TFMEUsersEmail, fieldBlack, 50, sample49, QRect(425, 186, 350, 22), LockLeft | LockTop | LockRight);
    m_TFMEUsersEmail->setEnabled(false);
    caption(m_LblMEUsersTwitter, K::KTooltipEditTwitter(designLanguage), QRect(320, 214, 100, 22));
    field(m_TFMEUsersTwitter, fieldBlack, 50, sample49, QRect(425, 214, 350, 22), LockLeft | LockTop | LockRight);
    m_TFMEUsersTwitter->setEnabled(false);

    // Starts one row step below the tickets, at 298 + 28 = 326, and is tied to all four sides, so
    // it takes up the change when the page grows or shrinks.
    PlaceOnPage(m_LblMEUsersDescription, QRect(330, 326, 445, 198), LockLeft | LockTop | LockRight | LockBottom);
    FormStyles::StyleDescription(m_LblMEUsersDescription);

    // From the record list: name, number, e-mail, Twitter, then the start,
    // expiry and tickets rows, each box before its value and notice.
    QWidget *const order[] = {m_MEUsersListbox,       m_TFMEUsersEditName,    m_TFMEUsersEditNumber,
                              m_TFMEUsersEmail,       m_TFMEUsersTwitter,     m_CBStartMEUsers,
                              m_TFStartMEUsers,       m_ComboStartSmsMEUsers, m_CBExpiryMEUsers,
                              m_TFExpiryMEUsers,      m_ComboExpirySmsMEUsers, m_CBTicketsMEUsers,
                              m_ComboTicketsMEUsers,  m_ComboTicketsSmsMEUsers};
    // Links neighbours in sequence, so the 14 controls need 13 calls and the loop starts at 1.
    // Each call continues from the end of the one before; out of sequence the chain would break.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Needs CreateMEUsersPageControls to have run, as that is what fills m_events. Being a step of its
// own, it lets an open handler reach controls that were created after its own.
void MEUsersPage::OpenMEUsersPageControls()
{
    m_events.RunOpenEvents();
}
