// The handlers of the Recipients form: the heading and label captions, the
// name field that enables the rest of the form, the event list, the four
// destination fields with their special-recipient menus and cycle buttons,
// the e-mail, the SMS text and its report option.
#include "corvane/pages/recipients/RecipientsPage.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/recipients/RecipientsRules.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

namespace K = ModuleDynamicConstant;
using RecipientsRules::Destination;

const QString &Lang() { return MainModule::Language; }

using fields::RefuseOnLeaving;

// setText drops the selection and the undo history and moves the cursor to the end even when the
// text is the same, so an unchanged text is not set again.
void SetTextIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// The change handlers report here whether the user or the program changed the field. When the name
// is removed, the destinations are disabled before they are emptied, so that this emptying arrives
// with a disabled control.
void MarkEditedWhileEnabled(const QWidget *control) { fields::MarkIfEnabled(control); }

// The plain edit menu of the name, e-mail and SMS-text fields.
bool PlainMenu(QLineEdit *field, QMenu *base) { return fields::EditMenu(field, base); }

bool MenuAction(QLineEdit *field, QAction *chosen) { return TextFieldMenu::Act(field, chosen); }

// A destination field with its cycle button.
struct DestinationField {
    // Built anew by each handler for the length of one call; it does not own the controls it
    // points to.
    QLineEdit *field;
    platform::ImageCanvas *cycle;
    // Chooses the accepted special texts, the menu items and the number of cycle steps.
    Destination kind;
};

// Number entry is the step whose picture is R_edit_O; any other picture
// stands for a special recipient (or, R_edit_N, for a form without name).
bool InNumberEntry(const DestinationField &d) { return d.cycle->Backdrop() == R_edit_O(); }

// The picture is the only record of the entry step, so setting R_edit_O is what makes
// InNumberEntry true from here on. The field is emptied as well, because a special recipient's
// text is no start for a number.
void StartNumberEntry(const DestinationField &d)
{
    d.cycle->SetBackdrop(R_edit_O());
    d.field->setText(QString());
}

// Returning true keeps the key from the field; false lets the field handle it as usual.
bool DestinationKeyDown(const DestinationField &d, const QString &key)
{
    QLineEdit *f = d.field;
    // selectionStart() is -1 without a selection, so the cursor position takes its place. Start
    // and length together describe what the key would replace: in "+49123" with "49" selected they
    // are 1 and 2, and with the cursor at the end and no selection 6 and 0.
    const int start = f->hasSelectedText() ? f->selectionStart() : f->cursorPosition();
    const RecipientsRules::DestinationKey decision =
        RecipientsRules::DestinationKeyOf(f->text(), start, int(f->selectedText().size()), key, InNumberEntry(d));
    if (decision.refused)
        return true;
    // The field is emptied before the key reaches it, so the typed character becomes the first of
    // the new number instead of being added to the special recipient's text.
    if (decision.startsOver)
        StartNumberEntry(d);
    return false;
}

// A click into a field that shows a special recipient clears it for number entry; a field already
// in number entry keeps its text, so the click can place the cursor in a number. A disabled field
// is left alone.
bool DestinationMouseDown(const DestinationField &d)
{
    if (d.field->isEnabled() && !InNumberEntry(d))
        StartNumberEntry(d);
    return false;
}

void DestinationLostFocus(const DestinationField &d)
{
    // A special recipient's text is words and not a number, so it has to leave before the phone
    // filter, which could alter it.
    const QString text = d.field->text();
    if (RecipientsRules::IsAcceptedDisplayText(text, d.kind, Lang()))
        return;
    SetTextIfChanged(d.field, MainModule::FilterPhoneInput(text, false));
    // The field is read again because the filter may have changed it; the validity of the filtered
    // text counts, not that of the text typed.
    if (!MainModule::IsValidDialString(d.field->text(), false))
        RefuseOnLeaving(d.field);
}

bool DestinationMenu(const DestinationField &d, QMenu *base)
{
    if (!d.field->isEnabled())
        return false;
    // The result tells the next call whether clipboard items already stand in the menu above the
    // special recipients.
    const bool clipboardItems = TextFieldMenu::AppendClipboardItems(d.field, base);
    // The call fields offer no sender of the last tweet.
    TextFieldMenu::AppendSpecialRecipientItems(d.field, base, clipboardItems, d.kind == Destination::Sms ? 0 : 1);
    return true;
}

// The special recipients a cycle button steps through after number entry,
// by their tokens. The call fields stop after the console; the SMS fields go
// on to self-sending and, for Orvel only, the sender of the last tweet.
const int CycleTokens[] = {1, 2, 3, 5, 4, 0};
// Counts of entries taken from the front of CycleTokens: a call field uses indexes 0 to 3 (tokens
// 1, 2, 3, 5), an SMS field all six. Reordering the array changes what the call fields offer.
constexpr int CallSteps = 4;
constexpr int SmsSteps = 6;
// An index into CycleTokens, not a token: the entry at index 5 is token 0, whose picture is
// R_lastweet_O.
constexpr int TweetStep = 5;

// The step has to lie within CycleTokens, 0 to 5; CycleMouseUp sends values past its last step to
// number entry before it asks for a picture.
const QPixmap *StepPicture(int step) { return ModuleRecipients::SpecialRecipientPicture(CycleTokens[step]); }

// Step 3, for example, asks for the text of "##5". The SMS kind is used for the call fields too,
// as one table serves both and the SMS fields have all of its steps.
QString StepText(int step)
{
    return RecipientsRules::DisplayTextOfToken(QStringLiteral("##%1").arg(CycleTokens[step]), Destination::Sms, Lang());
}

// Finds the current step from the picture on the button, since no counter is kept, and moves to
// the next. A call field that shows the console is at step 3; next becomes 4, equal to CallSteps,
// and number entry starts again. An SMS field goes on from there to step 4, self-sending.
void CycleMouseUp(const DestinationField &d)
{
    const QPixmap *shown = d.cycle->Backdrop();
    const int steps = d.kind == Destination::Sms ? SmsSteps : CallSteps;
    int next = -1;
    if (shown == R_edit_O()) {
        next = 0;
    } else {
        // A match at the last step gives next == steps, which is handled below as the return to
        // number entry.
        for (int step = 0; step < steps; ++step) {
            if (shown == StepPicture(step))
                next = step + 1;
        }
        if (next < 0)
            return; // R_edit_N: a form without name
    }
    // On other models the last tweet is skipped by going straight past the end: from self-sending,
    // next is 5 and becomes 6, so number entry follows. On Orvel it stays 5, and the press after
    // that leads to number entry.
    if (next == TweetStep && MainModule::DeviceModel != QLatin1String("Orvel"))
        next = steps;
    // The focus goes to the emptied field so that a number can be typed at once.
    if (next >= steps) {
        StartNumberEntry(d);
        d.field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Picture and text have to change together: the picture decides how later keys and clicks are
    // treated, while the text is what the form reads and the validators check.
    d.cycle->SetBackdrop(StepPicture(next));
    d.field->setText(StepText(next));
}

// The button is disabled together with its field while the record has no name, and then answers
// false to a press.
bool CycleMouseDown(const platform::ImageCanvas *cycle) { return cycle->isEnabled(); }

void CycleMouseEnter(platform::ImageCanvas *cycle)
{
    if (cycle->isEnabled())
        cycle->setCursor(Qt::PointingHandCursor);
}

// The cursor is reset without asking whether the button is enabled, so the hand does not stay if
// the button was disabled while the pointer was over it.
void CycleMouseExit(platform::ImageCanvas *cycle) { cycle->unsetCursor(); }

} // namespace

// Captions

void RecipientsPage::LblGroupRecipientPrompt1_Open(QLabel *control) { control->setText(K::KTooltipRecipients(Lang())); }

// The label takes its caption from the tooltip text of the field, in the language current when the
// label opens.
void RecipientsPage::LblRecipientsEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientName(Lang()));
}

void RecipientsPage::LblRecipientsEvents_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientEvents(Lang()));
}

void RecipientsPage::LblRecipientsEditPhone1_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientPhone1(Lang()));
}

void RecipientsPage::LblRecipientsEditPhone2_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientPhone2(Lang()));
}

void RecipientsPage::LblRecipientsEditSms_Open(QLabel *control) { control->setText(K::KTooltipEditRecipientSms(Lang())); }

void RecipientsPage::LblRecipientsEditXSms_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientXSms(Lang()));
}

void RecipientsPage::LblRecipientsEditEmail_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientEmail(Lang()));
}

void RecipientsPage::LblRecipientsEditSmsText_Open(QLabel *control)
{
    control->setText(K::KTooltipEditRecipientSmsText(Lang()));
}

// Passes the text function itself, not its result, so unlike for the captions above no language is
// chosen here.
void RecipientsPage::LblRecipientsDescription_Open(QLabel *control)
{
    fields::ShowDescription(control, K::KDescriptionRecipients);
}

// Name

void RecipientsPage::TFRecipientsEditName_Open(QLineEdit *control) { control->clear(); }

// Judges the key alone, without the field's content. That the name is not empty is checked before
// a write, in ValidateEditRecipients.
bool RecipientsPage::TFRecipientsEditName_KeyDown(QLineEdit *, const QString &key)
{
    return RecipientsRules::NameKeyRefused(key);
}

// Without a name nothing else of the record can be edited: the destinations
// are emptied with their cycle buttons; the e-mail, the text, the report
// option and the event keep what they hold.
void RecipientsPage::TFRecipientsEditName_TextChange(QLineEdit *control)
{
    // Runs for typed changes and also when ShowRecipientsRecord sets the name, which is why that
    // function fills the destinations afterwards.
    const bool named = !control->text().isEmpty();
    ComboRecipientsEvents()->setEnabled(named);
    for (const auto &[field, cycle] : {std::pair{TFRecipientsEditPhone1(), CanvasRecipientEditPhone1()},
                                       std::pair{TFRecipientsEditPhone2(), CanvasRecipientEditPhone2()},
                                       std::pair{TFRecipientsEditSms(), CanvasRecipientEditSMS()},
                                       std::pair{TFRecipientsEditXSms(), CanvasRecipientEditXSMS()}}) {
        // Disabling comes before emptying, so the field's own change handler sees a disabled
        // control and the clearing does not look like an edit by the user.
        field->setEnabled(named);
        if (!named)
            field->setText(QString());
        cycle->setEnabled(named);
        // R_edit_N stands for a form without a name; CycleMouseUp matches it to no step and does
        // nothing.
        cycle->SetBackdrop(named ? R_edit_O() : R_edit_N());
    }
    TFRecipientsEditEmail()->setEnabled(named);
    TFRecipientsEditSmsText()->setEnabled(named);
    // The report option needs both a name and an SMS text. With a name but no text the box is left
    // as it is.
    if (!named)
        CBRecipientsEditSmsTextInclude()->setEnabled(false);
    else if (!TFRecipientsEditSmsText()->text().isEmpty())
        CBRecipientsEditSmsTextInclude()->setEnabled(true);
    MarkEditedWhileEnabled(control);
}

// Leaving the field never refuses it, even when it is empty, so the user can move on and the name
// is judged at the write.
void RecipientsPage::TFRecipientsEditName_LostFocus(QLineEdit *control)
{
    fields::CleanUp(control);
}

bool RecipientsPage::TFRecipientsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return PlainMenu(control, base);
}

bool RecipientsPage::TFRecipientsEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}

// Event

// The list is filled when a record is shown.
void RecipientsPage::ComboRecipientsEvents_Open(QComboBox *) {}

// Runs before a choice can be made with the focus in the popup, so the remembered text is the one
// from before the change that ComboRecipientsEvents_Change reports.
void RecipientsPage::ComboRecipientsEvents_GotFocus(QComboBox *control)
{
    fields::RememberPopupText(control);
}

void RecipientsPage::ComboRecipientsEvents_Change(QComboBox *control)
{
    fields::MarkPopupChange(control);
}

// Destinations

void RecipientsPage::TFRecipientsEditPhone1_Open(QLineEdit *control) { control->clear(); }
// The braces build a DestinationField for this call. The field has to be paired with its own
// button, because the button's picture tells whether the field is in number entry.
bool RecipientsPage::TFRecipientsEditPhone1_KeyDown(QLineEdit *control, const QString &key)
{
    return DestinationKeyDown({control, CanvasRecipientEditPhone1(), Destination::Call}, key);
}
void RecipientsPage::TFRecipientsEditPhone1_TextChange(QLineEdit *control) { MarkEditedWhileEnabled(control); }
bool RecipientsPage::TFRecipientsEditPhone1_MouseDown(QLineEdit *control, int, int) { return DestinationMouseDown({control, CanvasRecipientEditPhone1(), Destination::Call}); }
void RecipientsPage::TFRecipientsEditPhone1_LostFocus(QLineEdit *control) { DestinationLostFocus({control, CanvasRecipientEditPhone1(), Destination::Call}); }
bool RecipientsPage::TFRecipientsEditPhone1_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return DestinationMenu({control, CanvasRecipientEditPhone1(), Destination::Call}, base);
}
bool RecipientsPage::TFRecipientsEditPhone1_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}
bool RecipientsPage::CanvasRecipientEditPhone1_MouseDown(platform::ImageCanvas *control, int, int) { return CycleMouseDown(control); }
// The button is the sender here, so its field is looked up by name; the pairing is the same as in
// the field's handlers.
void RecipientsPage::CanvasRecipientEditPhone1_MouseUp(platform::ImageCanvas *control, int, int)
{
    CycleMouseUp({TFRecipientsEditPhone1(), control, Destination::Call});
}
void RecipientsPage::CanvasRecipientEditPhone1_MouseEnter(platform::ImageCanvas *control) { CycleMouseEnter(control); }
void RecipientsPage::CanvasRecipientEditPhone1_MouseExit(platform::ImageCanvas *control) { CycleMouseExit(control); }

void RecipientsPage::TFRecipientsEditPhone2_Open(QLineEdit *control) { control->clear(); }
// The same path as for the first call number, with the second button: the two fields hold separate
// entry steps and can show a number and a special recipient side by side.
bool RecipientsPage::TFRecipientsEditPhone2_KeyDown(QLineEdit *control, const QString &key)
{
    return DestinationKeyDown({control, CanvasRecipientEditPhone2(), Destination::Call}, key);
}
void RecipientsPage::TFRecipientsEditPhone2_TextChange(QLineEdit *control) { MarkEditedWhileEnabled(control); }
bool RecipientsPage::TFRecipientsEditPhone2_MouseDown(QLineEdit *control, int, int) { return DestinationMouseDown({control, CanvasRecipientEditPhone2(), Destination::Call}); }
void RecipientsPage::TFRecipientsEditPhone2_LostFocus(QLineEdit *control) { DestinationLostFocus({control, CanvasRecipientEditPhone2(), Destination::Call}); }
bool RecipientsPage::TFRecipientsEditPhone2_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return DestinationMenu({control, CanvasRecipientEditPhone2(), Destination::Call}, base);
}
bool RecipientsPage::TFRecipientsEditPhone2_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}
bool RecipientsPage::CanvasRecipientEditPhone2_MouseDown(platform::ImageCanvas *control, int, int) { return CycleMouseDown(control); }
// As a call field it runs through tokens 1, 2, 3 and 5 and then returns to number entry.
void RecipientsPage::CanvasRecipientEditPhone2_MouseUp(platform::ImageCanvas *control, int, int)
{
    CycleMouseUp({TFRecipientsEditPhone2(), control, Destination::Call});
}
void RecipientsPage::CanvasRecipientEditPhone2_MouseEnter(platform::ImageCanvas *control) { CycleMouseEnter(control); }
void RecipientsPage::CanvasRecipientEditPhone2_MouseExit(platform::ImageCanvas *control) { CycleMouseExit(control); }

void RecipientsPage::TFRecipientsEditSms_Open(QLineEdit *control) { control->clear(); }
// The SMS kind widens what the shared handlers allow: the last tweet in the menu and two more
// cycle steps than the call fields have.
bool RecipientsPage::TFRecipientsEditSms_KeyDown(QLineEdit *control, const QString &key)
{
    return DestinationKeyDown({control, CanvasRecipientEditSMS(), Destination::Sms}, key);
}
void RecipientsPage::TFRecipientsEditSms_TextChange(QLineEdit *control) { MarkEditedWhileEnabled(control); }
bool RecipientsPage::TFRecipientsEditSms_MouseDown(QLineEdit *control, int, int) { return DestinationMouseDown({control, CanvasRecipientEditSMS(), Destination::Sms}); }
// The text is compared with the special recipients of the SMS kind, so self-sending, which the
// cycle button can put here, has to be among those accepted.
void RecipientsPage::TFRecipientsEditSms_LostFocus(QLineEdit *control) { DestinationLostFocus({control, CanvasRecipientEditSMS(), Destination::Sms}); }
bool RecipientsPage::TFRecipientsEditSms_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return DestinationMenu({control, CanvasRecipientEditSMS(), Destination::Sms}, base);
}
bool RecipientsPage::TFRecipientsEditSms_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}
bool RecipientsPage::CanvasRecipientEditSMS_MouseDown(platform::ImageCanvas *control, int, int) { return CycleMouseDown(control); }
// After the console this button goes on to self-sending, where a call button would return to
// number entry.
void RecipientsPage::CanvasRecipientEditSMS_MouseUp(platform::ImageCanvas *control, int, int)
{
    CycleMouseUp({TFRecipientsEditSms(), control, Destination::Sms});
}
void RecipientsPage::CanvasRecipientEditSMS_MouseEnter(platform::ImageCanvas *control) { CycleMouseEnter(control); }
void RecipientsPage::CanvasRecipientEditSMS_MouseExit(platform::ImageCanvas *control) { CycleMouseExit(control); }

void RecipientsPage::TFRecipientsEditXSms_Open(QLineEdit *control) { control->clear(); }
// Differs from the SMS field only in its controls; the shared kind gives both the same special
// recipients and steps.
bool RecipientsPage::TFRecipientsEditXSms_KeyDown(QLineEdit *control, const QString &key)
{
    return DestinationKeyDown({control, CanvasRecipientEditXSMS(), Destination::Sms}, key);
}
void RecipientsPage::TFRecipientsEditXSms_TextChange(QLineEdit *control) { MarkEditedWhileEnabled(control); }
bool RecipientsPage::TFRecipientsEditXSms_MouseDown(QLineEdit *control, int, int) { return DestinationMouseDown({control, CanvasRecipientEditXSMS(), Destination::Sms}); }
void RecipientsPage::TFRecipientsEditXSms_LostFocus(QLineEdit *control) { DestinationLostFocus({control, CanvasRecipientEditXSMS(), Destination::Sms}); }
bool RecipientsPage::TFRecipientsEditXSms_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return DestinationMenu({control, CanvasRecipientEditXSMS(), Destination::Sms}, base);
}
bool RecipientsPage::TFRecipientsEditXSms_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}
bool RecipientsPage::CanvasRecipientEditXSMS_MouseDown(platform::ImageCanvas *control, int, int) { return CycleMouseDown(control); }
// The step is read from this button's own picture, so cycling here leaves the SMS field as it is.
void RecipientsPage::CanvasRecipientEditXSMS_MouseUp(platform::ImageCanvas *control, int, int)
{
    CycleMouseUp({TFRecipientsEditXSms(), control, Destination::Sms});
}
void RecipientsPage::CanvasRecipientEditXSMS_MouseEnter(platform::ImageCanvas *control) { CycleMouseEnter(control); }
void RecipientsPage::CanvasRecipientEditXSMS_MouseExit(platform::ImageCanvas *control) { CycleMouseExit(control); }

// E-mail

void RecipientsPage::TFRecipientsEditEmail_Open(QLineEdit *control) { control->clear(); }

// Sees single keys only; whether the whole text is an address is decided when the field loses the
// focus and again before a write.
bool RecipientsPage::TFRecipientsEditEmail_KeyDown(QLineEdit *, const QString &key)
{
    return RecipientsRules::EmailKeyRefused(key);
}

void RecipientsPage::TFRecipientsEditEmail_TextChange(QLineEdit *control) { MarkEditedWhileEnabled(control); }

// A text that begins with "!" is kept as typed, address or not.
void RecipientsPage::TFRecipientsEditEmail_LostFocus(QLineEdit *control)
{
    fields::CleanUp(control);
    // Read after the clean-up, so that the cleaned text is the one judged.
    const QString text = control->text();
    if (!text.startsWith(QLatin1Char('!')) && !MainModule::IsValidEmail(text))
        RefuseOnLeaving(control);
}

bool RecipientsPage::TFRecipientsEditEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return PlainMenu(control, base);
}

bool RecipientsPage::TFRecipientsEditEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}

// SMS text and report option

void RecipientsPage::TFRecipientsEditSmsText_Open(QLineEdit *control) { control->clear(); }

// Stops unwanted characters as they are typed. ValidateEditRecipients looks for a double quote
// again in the whole text, since text can also get into the field by pasting.
bool RecipientsPage::TFRecipientsEditSmsText_KeyDown(QLineEdit *, const QString &key)
{
    return RecipientsRules::SmsTextKeyRefused(key);
}

void RecipientsPage::TFRecipientsEditSmsText_TextChange(QLineEdit *control)
{
    // Disabling the box does not untick it; WriteRecipientsRecord clears the tick when the text is
    // empty at the write.
    CBRecipientsEditSmsTextInclude()->setEnabled(!control->text().isEmpty());
    MarkEditedWhileEnabled(control);
}

// No refusal on leaving: an empty SMS text is allowed, and a double quote is caught by the check
// before the write.
void RecipientsPage::TFRecipientsEditSmsText_LostFocus(QLineEdit *control)
{
    fields::CleanUp(control);
}

bool RecipientsPage::TFRecipientsEditSmsText_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return PlainMenu(control, base);
}

bool RecipientsPage::TFRecipientsEditSmsText_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return MenuAction(control, hitItem);
}

void RecipientsPage::CBRecipientsEditSmsTextInclude_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditRecipientSmsTextInclude(Lang()));
    control->setToolTip(K::KTooltipEditRecipientSmsTextInclude(Lang()));
}

// Reports the tick like a text change, so that switching the report option alone also counts as an
// edit of the record.
void RecipientsPage::CBRecipientsEditSmsTextInclude_Action(QCheckBox *control) { MarkEditedWhileEnabled(control); }
