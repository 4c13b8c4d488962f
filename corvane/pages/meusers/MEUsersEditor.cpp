// The handlers of the ME users form: the heading and captions, the name that
// enables the rest of the form, the number with its key filter, check and
// special-recipient menu, the ticket, start and expiry limits with their
// notices and the date picker, the e-mail and Twitter fields, and the
// page's description.
#include "corvane/pages/meusers/MEUsersPage.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/pages/meusers/MEUsersRules.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/smusers/SMUsersEditor.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

namespace K = ModuleDynamicConstant;

// Gives the counts 000 to 999, so a popup row's index equals its ticket count.
constexpr int TicketCountRows = 1000;

// Read anew at each call, so captions and menus follow the language set at that moment.
QString Lang() { return MainModule::Language; }

void MarkEditedWhenEnabled(const QWidget *control) { fields::MarkIfEnabled(control); }

// QLineEdit::setText moves the caret to the end and clears the selection and undo history even
// when the text is the same, so an unchanged text is left alone.
void SetTextIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// A typed key replaces the selection, so its place is where the selection starts. In "12345" with
// "45" selected from left to right, the cursor stands at 5 but the key would go in at 3.
int CaretOf(const QLineEdit *field) { return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(); }

// Cut, Copy or Paste carried out on the field; the edit menu offers nothing
// else.
bool EditAction(QLineEdit *field, QAction *chosen)
{
    // A menu closed without a choice gives a null action and so an empty tag, which matches none
    // of the three and returns true without touching the field.
    const QString tag = chosen ? chosen->data().toString() : QString();
    if (tag != QLatin1String("Cut") && tag != QLatin1String("Copy") && tag != QLatin1String("Paste"))
        return true;
    return TextFieldMenu::Act(field, chosen);
}

using fields::EditMenu;


// The date-time text of a new value: the current local date and time.
QString NowText()
{
    // Besides giving the text, this moves the shared CalendarDate to now, the same variable the
    // date picker works on.
    MainModule::CalendarDate = QDateTime::currentDateTime();
    return MEUsersRules::DateTimeText(MainModule::CalendarDate);
}

// A start or expiry box: on, its field and notice enabled and an empty field
// filled with the current date and time; off, both disabled, the field
// emptied and the notice back on none.
void DateBoxAction(QCheckBox *box, QLineEdit *field, QComboBox *notice)
{
    if (box->isChecked()) {
        field->setEnabled(true);
        notice->setEnabled(true);
        // Only an empty field gets the current time; a date already there, such as one loaded with
        // a record, survives the box being switched on.
        if (field->text().isEmpty())
            field->setText(NowText());
    } else {
        // Disabled before it is emptied: the field's change handler marks the row only for an
        // enabled control, so the clearing does not count as an edit by itself. The box marks the
        // row at the end.
        field->setEnabled(false);
        notice->setEnabled(false);
        field->clear();
        // Row 0 is the None entry that NoticePopupOpen adds; -1 covers a popup that has no rows
        // yet.
        notice->setCurrentIndex(notice->count() > 0 ? 0 : -1);
    }
    MarkEditedWhenEnabled(box);
}

// A click on a start or expiry field: the picker opens on the field's date
// and time, clock times only; a confirmed date from 2013 on goes into the
// field, a cancel (year 1900) leaves it.
void PickDateTime(QLineEdit *field)
{
    using namespace MainModule;
    // ShowDateTimePicker is a hook that may be unset; without it a click on the field does
    // nothing.
    if (!field->isEnabled() || !ModuleMEUsers::ShowDateTimePicker)
        return;
    // CalendarDate gets its starting value in two steps: an invalid one becomes now, then a
    // readable date in the field replaces it. An unreadable field thus opens the picker on the
    // last shared date, or on now if there was none.
    if (!CalendarDate.isValid())
        CalendarDate = QDateTime::currentDateTime();
    const QDateTime shown = MEUsersRules::DateTimeOfText(field->text());
    if (shown.isValid())
        CalendarDate = shown;
    // These settings are shared through MainModule and may hold values from an earlier use, so
    // they are set again before each opening.
    CalendarSunrise = false;
    CalendarSunset = false;
    CalendarOffset = 32767;
    // The result is read from CalendarDate right after this call, so the picker must have finished
    // by the time it returns. A picker that only opened and returned at once would put the
    // starting date into the field.
    ModuleMEUsers::ShowDateTimePicker();
    if (CalendarDate.isValid() && CalendarDate.date().year() > 2012)
        field->setText(MEUsersRules::DateTimeText(CalendarDate));
}

void DateFieldEnter(QLineEdit *field)
{
    if (field->isEnabled())
        field->setCursor(Qt::PointingHandCursor);
}

// Resets the cursor without asking whether the field is enabled, so the hand does not stay on a
// field that was disabled while the pointer was over it.
void DateFieldExit(QLineEdit *field) { field->unsetCursor(); }

// A popup marks the row edited only for a real change: enabled, and another
// text than the one it had when it took the focus.
void PopupGotFocus(QComboBox *popup) { fields::RememberPopupText(popup); }

// Relies on PopupGotFocus having stored the earlier text, so each popup needs both its focus and
// its change handler connected.
void PopupChange(QComboBox *popup) { fields::MarkPopupChange(popup); }

void NoticePopupOpen(QComboBox *popup)
{
    popup->clear();
    popup->addItem(K::KNone(Lang()), 0);
    // QComboBox selects the first item added to an empty box by itself; -1 takes that back, so the
    // popup starts with nothing chosen.
    popup->setCurrentIndex(-1);
}

// A field is not refused on leaving when its focus went to the page's list
// (the edit toolbar moves it there before its form check) or when it is no
// longer on show; RefuseOnLeaving keeps two failing fields from handing the
// focus to each other.
bool ChecksOnLeaving(const QLineEdit *field, const platform::ListBox *list)
{
    return field->isVisible() && QApplication::focusWidget() != list;
}

using fields::RefuseOnLeaving;

} // namespace

// Heading and captions

void MEUsersPage::LblGroupMEUserPrompt1_Open(QLabel *control) { control->setText(K::KTooltipMEUsers(Lang())); }

void MEUsersPage::LblMEUserIndex_Open(QLabel *) {}

void MEUsersPage::LblMEUsersEditName_Open(QLabel *control) { control->setText(K::KTooltipEditName(Lang())); }

void MEUsersPage::LblMEUsersEditNumber_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPhoneNumber(Lang()));
}

void MEUsersPage::LblTicketsMEUsers_Open(QLabel *control) { control->setText(K::KTooltipEditTickets(Lang())); }

void MEUsersPage::LblTicketsSmsMEUsers_Open(QLabel *control)
{
    control->setText(K::KTooltipEditInteractiveSms(Lang()));
}

void MEUsersPage::LblStartMEUsers_Open(QLabel *control) { control->setText(K::KTooltipEditStart(Lang())); }

void MEUsersPage::LblStartSmsMEUsers_Open(QLabel *control)
{
    control->setText(K::KTooltipEditInteractiveSms(Lang()));
}

void MEUsersPage::LblExpiryMEUsers_Open(QLabel *control) { control->setText(K::KTooltipEditExpiry(Lang())); }

void MEUsersPage::LblExpirySmsMEUsers_Open(QLabel *control)
{
    control->setText(K::KTooltipEditInteractiveSms(Lang()));
}

void MEUsersPage::LblMEUsersEmail_Open(QLabel *control) { control->setText(K::KTooltipEditEmail(Lang())); }

void MEUsersPage::LblMEUsersTwitter_Open(QLabel *control) { control->setText(K::KTooltipEditTwitter(Lang())); }

void MEUsersPage::LblMEUsersDescription_Open(QLabel *control)
{
    // Passes the text function itself, where the captions above pass finished text, and leaves
    // calling it to ShowDescription.
    fields::ShowDescription(control, K::KDescriptionMEUsers);
}

// Name

void MEUsersPage::TFMEUsersEditName_Open(QLineEdit *control) { control->clear(); }

// The name follows the same key rule as on the SM users page; true means the key is refused.
bool MEUsersPage::TFMEUsersEditName_KeyDown(QLineEdit *, const QString &key)
{
    return SMUsersEditor::NameKeyRefused(key);
}

void MEUsersPage::TFMEUsersEditName_TextChange(QLineEdit *control)
{
    // An empty name locks the rest of the form but clears nothing: numbers, dates and ticked boxes
    // stay. Typing a name again therefore brings the form back as it was, apart from the Twitter
    // field on models that do not offer it.
    if (control->text().isEmpty()) {
        for (QWidget *input : std::initializer_list<QWidget *>{
                 TFMEUsersEditNumber(), CBTicketsMEUsers(), ComboTicketsMEUsers(), ComboTicketsSmsMEUsers(),
                 CBStartMEUsers(), TFStartMEUsers(), ComboStartSmsMEUsers(), CBExpiryMEUsers(), TFExpiryMEUsers(),
                 ComboExpirySmsMEUsers(), TFMEUsersEmail(), TFMEUsersTwitter()})
            input->setEnabled(false);
    } else {
        TFMEUsersEditNumber()->setEnabled(true);
        // The box becomes usable in any case, its value and notice only when it is ticked. With
        // tickets ticked and start not, typing a name opens the ticket count and its notice, but
        // only the box for the start.
        const auto enableLimit = [](QCheckBox *box, QWidget *value, QWidget *notice) {
            box->setEnabled(true);
            if (box->isChecked()) {
                value->setEnabled(true);
                notice->setEnabled(true);
            }
        };
        enableLimit(CBTicketsMEUsers(), ComboTicketsMEUsers(), ComboTicketsSmsMEUsers());
        enableLimit(CBStartMEUsers(), TFStartMEUsers(), ComboStartSmsMEUsers());
        enableLimit(CBExpiryMEUsers(), TFExpiryMEUsers(), ComboExpirySmsMEUsers());
        TFMEUsersEmail()->setEnabled(true);
        // Only one device model offers the Twitter field. On the others it is emptied and locked
        // again at every change to a non-empty name, so a text left from elsewhere does not stay
        // in it.
        if (MainModule::DeviceModel == QLatin1String("Orvel")) {
            TFMEUsersTwitter()->setEnabled(true);
        } else {
            TFMEUsersTwitter()->clear();
            TFMEUsersTwitter()->setEnabled(false);
        }
    }
    MarkEditedWhenEnabled(control);
}

bool MEUsersPage::TFMEUsersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base, Lang());
}

bool MEUsersPage::TFMEUsersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditAction(control, hitItem);
}

void MEUsersPage::TFMEUsersEditName_LostFocus(QLineEdit *control)
{
    fields::CleanUp(control);
}

// Number

void MEUsersPage::TFMEUsersEditNumber_Open(QLineEdit *control) { control->clear(); }

bool MEUsersPage::TFMEUsersEditNumber_KeyDown(QLineEdit *control, const QString &key)
{
    // The rule gets text, caret and selection as well as the key, so it can judge the key by where
    // it would land and by what it would replace.
    return SMUsersEditor::NumberKeyRefused(control->text(), CaretOf(control), control->selectedText(), key);
}

void MEUsersPage::TFMEUsersEditNumber_TextChange(QLineEdit *control) { MarkEditedWhenEnabled(control); }

void MEUsersPage::TFMEUsersEditNumber_LostFocus(QLineEdit *control)
{
    // Filtering comes first, and the check then reads the field again, so it judges the filtered
    // number that stays in the field. SetTextIfChanged keeps a number that was already in order
    // from raising a change event.
    SetTextIfChanged(control, MainModule::FilterPhoneInput(control->text(), false));
    // An invalid number is tolerated when the focus has gone to the page's list or the field is
    // hidden; otherwise RefuseOnLeaving deals with it.
    if (!MainModule::IsValidUserNumber(control->text()) && ChecksOnLeaving(control, MEUsersListbox()))
        RefuseOnLeaving(control);
}

bool MEUsersPage::TFMEUsersEditNumber_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // A disabled field gets no menu items, so neither a paste nor a special recipient can change
    // it from here.
    if (!control->isEnabled())
        return false;
    // The result tells the next call whether clipboard items already stand in the menu before the
    // special recipients are added.
    const bool clipboardItems = TextFieldMenu::AppendClipboardItems(control, base, Lang());
    // The device memory keeps no sender of the last tweet: "##0" to "##4".
    TextFieldMenu::AppendSpecialRecipientItems(control, base, clipboardItems, 0, 4);
    return true;
}

bool MEUsersPage::TFMEUsersEditNumber_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    // Calls Act directly because EditAction lets through only Cut, Copy and Paste and would drop a
    // choice of special recipient.
    return TextFieldMenu::Act(control, hitItem);
}

// Tickets

void MEUsersPage::CBTicketsMEUsers_Action(QCheckBox *control)
{
    QComboBox *count = ComboTicketsMEUsers();
    QComboBox *notice = ComboTicketsSmsMEUsers();
    if (control->isChecked()) {
        count->setEnabled(true);
        notice->setEnabled(true);
    } else {
        // Both popups are disabled before they go back to row 0, so the reset is not taken for a
        // choice by the user; the ticket box itself marks the row at the end. Row 0 means 000
        // tickets and no notice.
        count->setEnabled(false);
        notice->setEnabled(false);
        count->setCurrentIndex(count->count() > 0 ? 0 : -1);
        notice->setCurrentIndex(notice->count() > 0 ? 0 : -1);
    }
    MarkEditedWhenEnabled(control);
}

void MEUsersPage::ComboTicketsMEUsers_Open(QComboBox *control)
{
    control->clear();
    QStringList counts;
    counts.reserve(TicketCountRows);
    // Pads each count to three digits: 7 becomes 007, 42 becomes 042, and 999 is the last.
    // Starting at 0 without gaps is what keeps index and count equal, so rows must not be sorted
    // or left out.
    for (int count = 0; count < TicketCountRows; ++count)
        counts << QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'));
    control->addItems(counts);
    // Nothing is chosen after opening, which differs from row 0, the count 000 that switching the
    // ticket box off selects.
    control->setCurrentIndex(-1);
}

void MEUsersPage::ComboTicketsMEUsers_Change(QComboBox *control) { PopupChange(control); }

void MEUsersPage::ComboTicketsMEUsers_GotFocus(QComboBox *control) { PopupGotFocus(control); }

void MEUsersPage::ComboTicketsSmsMEUsers_Open(QComboBox *control) { NoticePopupOpen(control); }

void MEUsersPage::ComboTicketsSmsMEUsers_Change(QComboBox *control) { PopupChange(control); }

void MEUsersPage::ComboTicketsSmsMEUsers_GotFocus(QComboBox *control) { PopupGotFocus(control); }

// Start

void MEUsersPage::CBStartMEUsers_Action(QCheckBox *control)
{
    DateBoxAction(control, TFStartMEUsers(), ComboStartSmsMEUsers());
}

// Returns true for every press and does nothing else; the picker opens on release, in the MouseUp
// handler.
bool MEUsersPage::TFStartMEUsers_MouseDown(QLineEdit *, int, int) { return true; }

void MEUsersPage::TFStartMEUsers_MouseEnter(QLineEdit *control) { DateFieldEnter(control); }

void MEUsersPage::TFStartMEUsers_MouseExit(QLineEdit *control) { DateFieldExit(control); }

// The picked date comes back through setText, so the field's own TextChange handler marks the row,
// and a cancelled picker leaves it unmarked.
void MEUsersPage::TFStartMEUsers_MouseUp(QLineEdit *control, int, int) { PickDateTime(control); }

void MEUsersPage::TFStartMEUsers_Open(QLineEdit *control) { control->clear(); }

void MEUsersPage::TFStartMEUsers_TextChange(QLineEdit *control) { MarkEditedWhenEnabled(control); }

// Returns true without adding an item, so this field offers no paste of free text; dates come from
// the picker or from ticking the box.
bool MEUsersPage::TFStartMEUsers_ConstructContextualMenu(QLineEdit *, QMenu *, int, int) { return true; }

void MEUsersPage::ComboStartSmsMEUsers_Open(QComboBox *control) { NoticePopupOpen(control); }

void MEUsersPage::ComboStartSmsMEUsers_GotFocus(QComboBox *control) { PopupGotFocus(control); }

void MEUsersPage::ComboStartSmsMEUsers_Change(QComboBox *control) { PopupChange(control); }

// Expiry

void MEUsersPage::CBExpiryMEUsers_Action(QCheckBox *control)
{
    // Runs the same steps as the start box on the expiry controls, so a change to DateBoxAction
    // affects both limits.
    DateBoxAction(control, TFExpiryMEUsers(), ComboExpirySmsMEUsers());
}

bool MEUsersPage::TFExpiryMEUsers_MouseDown(QLineEdit *, int, int) { return true; }

void MEUsersPage::TFExpiryMEUsers_MouseEnter(QLineEdit *control) { DateFieldEnter(control); }

void MEUsersPage::TFExpiryMEUsers_MouseExit(QLineEdit *control) { DateFieldExit(control); }

// Start and expiry share CalendarDate, but a readable date in this field replaces it before the
// picker opens, so a date just picked for the start does not show up here.
void MEUsersPage::TFExpiryMEUsers_MouseUp(QLineEdit *control, int, int) { PickDateTime(control); }

void MEUsersPage::TFExpiryMEUsers_Open(QLineEdit *control) { control->clear(); }

void MEUsersPage::TFExpiryMEUsers_TextChange(QLineEdit *control) { MarkEditedWhenEnabled(control); }

bool MEUsersPage::TFExpiryMEUsers_ConstructContextualMenu(QLineEdit *, QMenu *, int, int) { return true; }

void MEUsersPage::ComboExpirySmsMEUsers_Open(QComboBox *control) { NoticePopupOpen(control); }

void MEUsersPage::ComboExpirySmsMEUsers_Change(QComboBox *control) { PopupChange(control); }

void MEUsersPage::ComboExpirySmsMEUsers_GotFocus(QComboBox *control) { PopupGotFocus(control); }

// E-mail

void MEUsersPage::TFMEUsersEmail_Open(QLineEdit *control) { control->clear(); }

void MEUsersPage::TFMEUsersEmail_TextChange(QLineEdit *control) { MarkEditedWhenEnabled(control); }

bool MEUsersPage::TFMEUsersEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base, Lang());
}

bool MEUsersPage::TFMEUsersEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditAction(control, hitItem);
}

void MEUsersPage::TFMEUsersEmail_LostFocus(QLineEdit *control)
{
    // The clean-up has to precede the check, so that the address is judged in the form that stays
    // in the field.
    fields::CleanUp(control);
    if (!MainModule::IsValidEmail(control->text()) && ChecksOnLeaving(control, MEUsersListbox()))
        RefuseOnLeaving(control);
}

bool MEUsersPage::TFMEUsersEmail_KeyDown(QLineEdit *, const QString &key)
{
    // Judges single keys only; whether the whole address is valid is decided when the field loses
    // the focus.
    return MEUsersRules::EmailKeyRefused(key);
}

// Twitter

void MEUsersPage::TFMEUsersTwitter_Open(QLineEdit *control) { control->clear(); }

void MEUsersPage::TFMEUsersTwitter_TextChange(QLineEdit *control) { MarkEditedWhenEnabled(control); }

bool MEUsersPage::TFMEUsersTwitter_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base, QString());
}

bool MEUsersPage::TFMEUsersTwitter_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditAction(control, hitItem);
}

bool MEUsersPage::TFMEUsersTwitter_KeyDown(QLineEdit *, const QString &key)
{
    return MEUsersRules::TwitterKeyRefused(key);
}

void MEUsersPage::TFMEUsersTwitter_LostFocus(QLineEdit *control)
{
    // The Twitter text is cleaned but, unlike the number and the e-mail address, not checked here,
    // so leaving this field is not refused. Its key filter is the only test in these handlers that
    // turns input down.
    fields::CleanUp(control);
}
