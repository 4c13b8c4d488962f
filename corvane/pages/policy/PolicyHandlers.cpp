// The handlers of the Policy page's controls: the popups' rows and their edit
// marks, the key filter and clean-up of the text fields, the rules that turn
// a form's controls on and off as its choices change, the Tamsel rule form,
// the captions and descriptions in the program's language and the hidden
// record-ID fields. The edit toolbar's handlers hand their member to the
// shared edit toolbar.
#include "corvane/pages/policy/PolicyPage.h"
#include "corvane/shell/WindowMain.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/PageControls.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/policy/PolicyEditorRules.h"
#include "corvane/pages/common/TextAreaMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

namespace K = ModuleDynamicConstant;
namespace R = PolicyEditorRules;

// The panel number under which PagePanelPolicy shows the Tamsel form. It has to stay equal to the
// number paired with ValidateEditPolicyTamsel in the table in EditToolbar, since the completeness
// test and the title change both compare the panel's value with it.
constexpr int TamselForm = 7;
// The longest AT command text of a Tamsel rule that the area takes by typing.
constexpr int AtCommandLimit = 150;

// Read afresh at each call, so a caption or word list takes the language that is set at the moment
// its Open handler runs. A text already put into a control does not follow a later change of
// MainModule::Language by itself.
const QString &Lang() { return MainModule::Language; }

// A Tamsel rule needs a name and at least one event past the first entry
// ("NONE") of its three event popups.
bool TamselRuleComplete(PolicyPage *page)
{
    // Only a wholly empty name fails here; the text is not trimmed first, so a name made of spaces
    // counts as present.
    if (page->TFPolicyTamselEditName()->text().isEmpty())
        return false;
    // The three popups count alike: an event in the second or third is enough, even if the first
    // stands on "NONE".
    for (QComboBox *events : {page->ComboPolicyTamselEditEvents(), page->ComboPolicyTamselEditEvents1(),
                              page->ComboPolicyTamselEditEvents2()}) {
        // Qt gives -1 for a popup without a chosen row, and "NONE" is row 0, so both fall below
        // the limit. With the rows 0, -1 and 4 the third popup makes the rule complete; with 0, 0
        // and 0 the rule stays incomplete.
        if (events->currentIndex() >= 1)
            return true;
    }
    return false;
}

// Describes this page to the shared toolbar code. The description is built anew for each mouse
// event and holds no state of its own: the two lambdas keep the page pointer, and the chosen row
// is passed as the address of ModulePolicy::SelectedRow, so the shared code works on the same
// variable as this page.
pages::EditToolbar EditToolbar(PolicyPage *page)
{
    // Tells the toolbar whether a member may act. This page puts limits on Confirm alone; for the
    // other roles the answer is true without a look at the row or the form.
    auto condition = [page](pages::EditRole role, bool onEntry) {
        if (role != pages::EditRole::Confirm)
            return true;
        // A negative SelectedRow means that no record is chosen, so there is nothing to confirm.
        // With onEntry set this test is skipped and the form alone decides.
        if (!onEntry && ModulePolicy::SelectedRow < 0)
            return false;
        // For a panel other than 7 the first half is already true and the Tamsel controls are not
        // looked at. On panel 7 a rule without a name, or with all three popups on "NONE", keeps
        // Confirm from acting.
        return page->PagePanelPolicy()->Value() != TamselForm || TamselRuleComplete(page);
    };
    // The pane's title follows the name of a Tamsel rule as its row now
    // holds it, whatever the write made of it.
    auto confirm = [page] {
        // Read once before the write, so the table lookup and the title test below both speak of
        // the form that was confirmed.
        const int form = page->PagePanelPolicy()->Value();
        // Pairs each panel number with the check for its form; the numbers must match the panel
        // order in the layout. Panel 0 has no entry because it holds no form. The Web link record
        // has two entries, 6 and 8, one for each of its forms. WritePolicyRecord is shared by all
        // eight.
        const bool wrote = pages::ConfirmShownForm(form,
                                                   {{1, ModulePolicy::ValidateEditPolicyUsers},
                                                    {2, ModulePolicy::ValidateEditPolicyCallsIn},
                                                    {3, ModulePolicy::ValidateEditPolicyCallsOut},
                                                    {4, ModulePolicy::ValidateEditPolicySmsIn},
                                                    {5, ModulePolicy::ValidateEditPolicySmsOut},
                                                    {6, ModulePolicy::ValidateEditPolicyWeb},
                                                    {7, ModulePolicy::ValidateEditPolicyTamsel},
                                                    {8, ModulePolicy::ValidateEditPolicyWebV500}},
                                                   ModulePolicy::WritePolicyRecord);
        // The name is read back from the list after the write and not from the name field, so the
        // order matters: read earlier, the cell would still hold the old name. A write that did
        // not take place leaves the title as it was.
        if (wrote && form == TamselForm)
            page->LblGroupPolicyPrompt1()->setText(page->PolicyListbox()->Cell(ModulePolicy::SelectedRow, 1));
    };
    return pages::FixedRecordsToolbar({imagebuttons::CanvasEditPolicyClass(), page->PolicyListbox(),
                                       &ModulePolicy::SelectedRow, condition, ModulePolicy::WriteDefaultPolicyRecord,
                                       ModulePolicy::ShowPolicyRecord, confirm, nullptr});
}

// Popups

using fields::MarkPopupChange;
using fields::RememberPopupText;

// A list of words in the program's language in place of the rows that the
// layout gave it; the first row chosen unless `choose` is false.
void FillWords(QComboBox *popup, const QStringList &rows, bool choose = true)
{
    // Cleared first, because addItems appends: without it the translated words would stand behind
    // the rows of the layout and every row number used by the enabling rules would be off.
    popup->clear();
    popup->addItems(rows);
    if (choose)
        popup->setCurrentIndex(0);
}

// Number rows added behind the popup's own, then the row `chosen`.
void AddNumbers(QComboBox *popup, const QStringList &rows, int chosen)
{
    // Nothing is cleared here, so this is meant to run once for a popup; a second run would append
    // the same numbers again.
    popup->addItems(rows);
    // `chosen` is a row and not the number shown in it. In a popup that starts out empty and is
    // filled with 1 to 60, row 14 shows 15.
    popup->setCurrentIndex(chosen);
}

// An hours and minutes pair: member 0 the hours from 00 (after a row " NO"
// when `noRow`), member 1 the minutes from 00; each then shows the row given.
void OpenHoursMinutes(QComboBox *member, int lastHour, int hoursChosen, int minutesChosen, bool noRow = false)
{
    // The handler is shared by both popups of a pair, and the member index tells them apart. An
    // index other than 0 or 1 leaves the popup untouched.
    switch (pages::IndexOf(member)) {
    case 0:
        // The extra row has to go in before the numbers, since the handlers of the V500 times take
        // row 0 as " NO". It moves the hours down by one: row 1 is then 00 hours and row 2 is 01
        // hours, and `hoursChosen` must allow for that.
        if (noRow)
            member->addItem(QStringLiteral(" NO"));
        AddNumbers(member, R::NumberRows(0, lastHour, QLatin1Char('h')), hoursChosen);
        break;
    case 1:
        AddNumbers(member, R::NumberRows(0, 59, QLatin1Char('m')), minutesChosen);
        break;
    default:
        break;
    }
}

// A minutes and seconds pair: member 0 the minutes from 00, member 1 the
// seconds from `firstSecond`.
void OpenMinutesSeconds(QComboBox *member, int firstSecond, int secondsChosen)
{
    // The minutes start on row 0, so the pair opens at 00 minutes. `secondsChosen` is a row
    // counted from `firstSecond`: with a first second of 5, row 10 shows 15 seconds.
    switch (pages::IndexOf(member)) {
    case 0:
        AddNumbers(member, R::NumberRows(0, 59, QLatin1Char('m')), 0);
        break;
    case 1:
        AddNumbers(member, R::NumberRows(firstSecond, 59, QLatin1Char('s')), secondsChosen);
        break;
    default:
        break;
    }
}

// Free text: the trace fields, the rule name and the AT command area

using fields::KeyCode;
using fields::MarkIfEnabled;

// True means that the key is refused, and the KeyDown handlers return it as it is. The second
// argument is false for the one-line fields, while the AT command area passes true to the same
// rule.
bool RefuseFieldKey(const QString &key) { return R::RefuseTextKey(KeyCode(key), false); }

// Run when a field loses the focus. It takes the field as a whole, so it also reaches text that
// came in by another way than the key filter, such as a paste.
void CleanField(QLineEdit *field) { fields::CleanUp(field); }

bool FieldMenu(QLineEdit *field, QMenu *base) { return fields::EditMenu(field, base); }

// The hidden record-ID fields: a Copy item only, captioned in the texts that
// an empty language code gives.
bool IdFieldMenu(QLineEdit *field, QMenu *base)
{
    // A field that is off gets no Copy item and answers false.
    if (!field->isEnabled())
        return false;
    // Without a selection there is nothing to copy, so the item is left out, yet the answer is
    // still true.
    if (field->hasSelectedText()) {
        QAction *copy = base->addAction(K::KPopupMenuCopy(QString()));
        // The item is known by this data and not by its caption. IdFieldAction compares the same
        // word, so the caption can change with the texts while the two strings here must stay
        // alike.
        copy->setData(QStringLiteral("Copy"));
    }
    return true;
}

bool IdFieldAction(QLineEdit *field, const QAction *chosen)
{
    // A null item is allowed and does nothing. The selection is tested again because an empty one
    // would replace the clipboard's contents with an empty text.
    if (chosen && chosen->data().toString() == QLatin1String("Copy") && field->hasSelectedText())
        QApplication::clipboard()->setText(field->selectedText());
    // True whatever was chosen, so an item other than Copy, or none, ends here as well without any
    // effect.
    return true;
}

// The descriptions have their line endings converted before they reach the label. The short
// captions are set directly and do not pass through here.
void Describe(QLabel *pane, const QString &text) { pane->setText(R::WithPlatformLineEndings(text)); }

} // namespace

// Record forms; panel 0 stays empty

void PolicyPage::PagePanelPolicy_Change(platform::PagePanel *)
{
    // The previous popup text is shared by the whole program. It is dropped when the panel
    // changes, so that a text from the form just left is not carried over to a popup of the new
    // form.
    MainModule::PreviousComboText.clear();
}

// Users form (P001 to P003, panel 1)

void PolicyPage::CBPolicyUsersEN_Action(QCheckBox *control)
{
    // The check box is the master switch of the Users form: weekdays, both times, Interactive SMS
    // and trace all follow it. They are only turned off and not cleared, so ticking the box again
    // brings back the choices that were there. The box itself stays as it is, or it could not be
    // ticked again.
    const bool allowed = control->isChecked();
    for (QCheckBox *day : m_CBPolicyUsersWeekday)
        day->setEnabled(allowed);
    for (QComboBox *popup : m_ComboPolicyUsersStartTime)
        popup->setEnabled(allowed);
    for (QComboBox *popup : m_ComboPolicyUsersStopTime)
        popup->setEnabled(allowed);
    ComboPolicyUsersInteractiveSms()->setEnabled(allowed);
    TFPolicyUsersEditTrace()->setEnabled(allowed);
    MarkIfEnabled(control);
}

void PolicyPage::CBPolicyUsersEN_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditPolicyUsersEnable(Lang()));
}

void PolicyPage::CBPolicyUsersWeekday_Action(QCheckBox *control)
{
    MarkIfEnabled(control);
}

void PolicyPage::CBPolicyUsersWeekday_Open(QCheckBox *control)
{
    using Day = QString (*)(const QString &);
    // Monday comes first, and the place in this table is the member index of the check box. A new
    // order of the boxes in the layout needs the same order here.
    static const Day days[] = {K::KDayMonday, K::KDayTuesday,  K::KDayWednesday, K::KDayThursday,
                               K::KDayFriday, K::KDaySaturday, K::KDaySunday};
    const int index = pages::IndexOf(control);
    // Keeps the lookup inside the table of seven. A box with another index, also a negative one,
    // keeps the caption that the layout gave it.
    if (index >= 0 && index < 7)
        control->setText(R::WeekdayCaption(days[index](Lang())));
}

void PolicyPage::LblPolicyUsersStartTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyUsersStartTime(Lang()));
}

void PolicyPage::ComboPolicyUsersStartTime_Change(QComboBox *control) { MarkPopupChange(control); }

// Rows 0 and 0 open the start at 00:00. With the stop time below, which opens at 23:59, the pair
// first spans the whole day.
void PolicyPage::ComboPolicyUsersStartTime_Open(QComboBox *control) { OpenHoursMinutes(control, 23, 0, 0); }

// The text has to be taken on focus, because by the time the Change handler runs the popup already
// shows the new row and the earlier text can no longer be read from it. The other popups' GotFocus
// handlers do the same for their own.
void PolicyPage::ComboPolicyUsersStartTime_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyUsersStopTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyUsersStopTime(Lang()));
}

void PolicyPage::ComboPolicyUsersStopTime_Change(QComboBox *control) { MarkPopupChange(control); }

// The rows start at 00, so here row and number are the same: row 23 is 23 hours and row 59 is 59
// minutes.
void PolicyPage::ComboPolicyUsersStopTime_Open(QComboBox *control) { OpenHoursMinutes(control, 23, 23, 59); }

void PolicyPage::ComboPolicyUsersStopTime_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyUsersInteractiveSms_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyUsersInteractiveSms(Lang()));
}

void PolicyPage::ComboPolicyUsersInteractiveSms_Open(QComboBox *control)
{
    // The page module puts the Interactive SMS texts behind "NONE" when it
    // shows a Users record.
    FillWords(control, {K::KNone(Lang())}, false);
    // Qt chooses the first row by itself when rows are added to an empty popup, so passing false
    // to FillWords is not enough. This line takes that choice back and leaves the popup blank
    // until a record is shown.
    control->setCurrentIndex(-1);
}

void PolicyPage::ComboPolicyUsersInteractiveSms_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicyUsersInteractiveSms_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyUsersEditTrace_Open(QLabel *control) { control->setText(K::KTooltipEditPolicyTrace(Lang())); }

void PolicyPage::LblPolicyUsersDescription_Open(QLabel *control)
{
    // The model name is compared exactly, capital letter included. Any other model gets the common
    // description.
    const bool fenna = MainModule::DeviceModel == QLatin1String("Fenna");
    Describe(control, fenna ? K::KDescriptionPolicyUsers1v500(Lang()) : K::KDescriptionPolicyUsers1(Lang()));
}

bool PolicyPage::TFPolicyUsersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

bool PolicyPage::TFPolicyUsersEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

// False lets the key through: this field has no key filter, unlike the trace field of the same
// form.
bool PolicyPage::TFPolicyUsersEditID_KeyDown(QLineEdit *, const QString &) { return false; }

void PolicyPage::TFPolicyUsersEditID_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyUsersEditTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyUsersEditTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicyUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicyUsersEditTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyUsersEditTrace_LostFocus(QLineEdit *control) { CleanField(control); }

// Incoming calls form (P004, panel 2)

void PolicyPage::LblPolicyCallsInMode_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyCallsInMode(Lang()));
}

void PolicyPage::ComboPolicyCallsInMode_Open(QComboBox *control)
{
    const QString &l = Lang();
    // The order is part of the rules: ComboPolicyCallsInMode_Change hands the row number, not the
    // word, to CallsInEnables. NONE is 0, Pulse 1, Toggle 2, Reverse 3 and the DTMF answer 4, so a
    // row put in or moved here needs the same change there.
    FillWords(control, {K::KNone(l), K::KPulse(l), K::KToggle(l), K::KReverse(l), K::KAnswerDTMF(l)});
}

void PolicyPage::ComboPolicyCallsInMode_Change(QComboBox *control)
{
    // The rule may give no answer for a row; the six controls then keep the state they had, and
    // only the mark below is handled.
    if (const auto on = R::CallsInEnables(control->currentIndex())) {
        // The order must match the six flags of the rule: the three times, then TTA, feedback and
        // trace. The time popups are numbered from 1 and not from 0, so flag 0 belongs to
        // ComboPolicyCallsInTime(1).
        QWidget *const controls[] = {ComboPolicyCallsInTime(1), ComboPolicyCallsInTime(2), ComboPolicyCallsInTime(3),
                                     ComboPolicyCallsInTTA(),   ComboPolicyCallsInFeedback(),
                                     TFPolicyCallsInEditTrace()};
        for (int i = 0; i < 6; ++i)
            controls[i]->setEnabled((*on)[i]);
    }
    MarkPopupChange(control);
}

void PolicyPage::ComboPolicyCallsInMode_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsInTime_Open(QLabel *control)
{
    using Key = QString (*)(const QString &);
    static const Key keys[] = {K::KTooltipEditPolicyCallsInTime1, K::KTooltipEditPolicyCallsInTime2,
                               K::KTooltipEditPolicyCallsInTime3};
    const int index = pages::IndexOf(control);
    // The members are numbered 1 to 3 while the table starts at 0, hence the minus one below:
    // member 1 takes keys[0] and member 3 takes keys[2]. Any other index would read past the table
    // and is turned away.
    if (index < 1 || index > 3)
        return;
    // The label is looked up again through the page by its index, and a member that the page does
    // not have is skipped.
    if (QLabel *member = LblPolicyCallsInTime(index))
        member->setText(keys[index - 1](Lang()));
}

void PolicyPage::ComboPolicyCallsInTime_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicyCallsInTime_Open(QComboBox *control)
{
    const int index = pages::IndexOf(control);
    // The three time popups get the same rows, from 1 to 300 seconds, and open on the third of
    // them. A popup with an index outside 1 to 3 stays as the layout left it.
    if (index >= 1 && index <= 3)
        AddNumbers(control, R::NumberRows(1, 300, QLatin1Char('s'), 3), 2);
}

void PolicyPage::ComboPolicyCallsInTime_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsInTTA_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyCallsInTTA(Lang()));
}

void PolicyPage::ComboPolicyCallsInTTA_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicyCallsInTTA_Open(QComboBox *control)
{
    // The rows begin at 1, so the row lies one below the number: row 14 opens the popup at 15
    // seconds.
    AddNumbers(control, R::NumberRows(1, 60, QLatin1Char('s')), 14);
}

void PolicyPage::ComboPolicyCallsInTTA_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsInFeedback_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyCallsInFeedback(Lang()));
}

void PolicyPage::ComboPolicyCallsInFeedback_Open(QComboBox *control)
{
    const QString &l = Lang();
    // The first word comes from KNoneF here, while the feedback popup of the incoming SMS form
    // takes KNone. The other three words are the same in both.
    FillWords(control, {K::KNoneF(l), K::KCall(l), K::KCallToggleOn(l), K::KStatusSms(l)});
}

void PolicyPage::ComboPolicyCallsInFeedback_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicyCallsInFeedback_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsInEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyTrace(Lang()));
}

void PolicyPage::TFPolicyCallsInEditTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyCallsInEditTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicyCallsInEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyCallsInEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicyCallsInEditTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyCallsInEditTrace_LostFocus(QLineEdit *control) { CleanField(control); }

void PolicyPage::LblPolicyCallsInDescription_Open(QLabel *control)
{
    Describe(control, K::KDescriptionPolicyCallsIn(Lang()));
}

bool PolicyPage::TFPolicyCallsInEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

void PolicyPage::TFPolicyCallsInEditID_Open(QLineEdit *control) { control->clear(); }

bool PolicyPage::TFPolicyCallsInEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

// Originated calls form (P005, panel 3)

void PolicyPage::LblPolicyCallsOutMode_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyCallsOutMode(Lang()));
}

void PolicyPage::ComboPolicyCallsOutMode_Open(QComboBox *control)
{
    FillWords(control, {K::KAllCallsOut(Lang()), K::KCallsUntilAcknowledge(Lang())});
}

void PolicyPage::ComboPolicyCallsOutMode_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicyCallsOutMode_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsOutTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyCallsOutTime(Lang()));
}

// The seconds hold 05 to 59 while the minutes are 00, and 00 to 59 otherwise;
// a change of the minutes keeps the number of seconds where it can.
void PolicyPage::ComboPolicyCallsOutTime_Change(QComboBox *control)
{
    // A row set while the popup is off neither changes the seconds' rows nor marks an edit. Code
    // that fills the popup in that state has to see to the rows of the seconds itself.
    if (!control->isEnabled())
        return;
    if (pages::IndexOf(control) == 0) {
        QComboBox *seconds = ComboPolicyCallsOutTime(1);
        // Taken before any row is added or removed, because Qt moves the current row along with
        // such changes and the sums below need the old one.
        const int chosen = seconds->currentIndex();
        if (control->currentIndex() != 0) {
            // The number of rows tells which form the seconds are in: 55 rows are 05 to 59, 60
            // rows are 00 to 59. On a step from 1 to 2 minutes there are 60 already, and nothing
            // is added twice.
            if (seconds->count() == 55) {
                // Each row goes in at its own number, so 00 to 04 end up in rising order in front
                // of 05.
                for (int i = 0; i < 5; ++i)
                    seconds->insertItem(i, R::NumberRow(i, QLatin1Char('s')));
                // Five new rows in front move every number down by five. Row 10 showed 15 seconds
                // in the short list; row 15 shows 15 seconds in the full one.
                seconds->setCurrentIndex(chosen + 5);
            }
        } else if (seconds->count() == 60) {
            // The first row is removed five times, as the next one moves up each time. That takes
            // away 00 to 04 and leaves 05 on top.
            for (int i = 0; i < 5; ++i)
                seconds->removeItem(0);
            // Row 15 (15 seconds) becomes row 10, still 15 seconds. Row 3 (03 seconds) no longer
            // exists and goes to row 0, which is 05, so a total time below five seconds cannot
            // remain.
            seconds->setCurrentIndex(chosen > 5 ? chosen - 5 : 0);
        }
    }
    MarkPopupChange(control);
}

// Starts the seconds at 05, which fits minutes that open on 00, and gives the 55 rows that the
// Change handler looks for. Row 10 shows 15 seconds. Another first second here would need new
// counts and offsets there.
void PolicyPage::ComboPolicyCallsOutTime_Open(QComboBox *control) { OpenMinutesSeconds(control, 5, 10); }

void PolicyPage::ComboPolicyCallsOutTime_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsOutDelay_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyCallsOutDelay(Lang()));
}

void PolicyPage::ComboPolicyCallsOutDelay_Change(QComboBox *control) { MarkPopupChange(control); }

// The delay may be zero: its seconds start at 00 whatever the minutes are, so its Change handler
// has no rows to swap.
void PolicyPage::ComboPolicyCallsOutDelay_Open(QComboBox *control) { OpenMinutesSeconds(control, 0, 0); }

void PolicyPage::ComboPolicyCallsOutDelay_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyCallsOutEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyTrace(Lang()));
}

void PolicyPage::TFPolicyCallsOutEditTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyCallsOutEditTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicyCallsOutEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyCallsOutEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicyCallsOutEditTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyCallsOutEditTrace_LostFocus(QLineEdit *control) { CleanField(control); }

void PolicyPage::LblPolicyCallsOutDescription_Open(QLabel *control)
{
    Describe(control, K::KDescriptionPolicyCallsOut(Lang()));
}

bool PolicyPage::TFPolicyCallsOutEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

bool PolicyPage::TFPolicyCallsOutEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

bool PolicyPage::TFPolicyCallsOutEditID_KeyDown(QLineEdit *, const QString &) { return false; }

void PolicyPage::TFPolicyCallsOutEditID_Open(QLineEdit *control) { control->clear(); }

// Incoming SMS form (P006, panel 4)

void PolicyPage::LblPolicySmsInFeedback_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicySmsInFeedback(Lang()));
}

void PolicyPage::ComboPolicySmsInFeedback_Open(QComboBox *control)
{
    const QString &l = Lang();
    FillWords(control, {K::KNone(l), K::KCall(l), K::KCallToggleOn(l), K::KStatusSms(l)});
}

void PolicyPage::ComboPolicySmsInFeedback_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicySmsInFeedback_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicySmsInEditTrace_Open(QLabel *control) { control->setText(K::KTooltipEditPolicyTrace(Lang())); }

void PolicyPage::TFPolicySmsInEditTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicySmsInEditTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicySmsInEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicySmsInEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicySmsInEditTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicySmsInEditTrace_LostFocus(QLineEdit *control) { CleanField(control); }

void PolicyPage::LblPolicySmsInDescription_Open(QLabel *control)
{
    Describe(control, K::KDescriptionPolicySmsIn(Lang()));
}

bool PolicyPage::TFPolicySmsInEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

bool PolicyPage::TFPolicySmsInEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

bool PolicyPage::TFPolicySmsInEditID_KeyDown(QLineEdit *, const QString &) { return false; }

void PolicyPage::TFPolicySmsInEditID_Open(QLineEdit *control) { control->clear(); }

// Originated SMS form (P007, panel 5)

void PolicyPage::LblPolicySmsOutMode_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicySmsOutMode(Lang()));
}

void PolicyPage::ComboPolicySmsOutMode_Open(QComboBox *control)
{
    FillWords(control, {K::KAllSmsOut(Lang()), K::KSmsUntilAcknowledge(Lang())});
}

void PolicyPage::ComboPolicySmsOutMode_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicySmsOutMode_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicySmsOutDelay_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicySmsOutDelay(Lang()));
}

void PolicyPage::ComboPolicySmsOutDelay_Change(QComboBox *control) { MarkPopupChange(control); }

void PolicyPage::ComboPolicySmsOutDelay_Open(QComboBox *control) { OpenMinutesSeconds(control, 0, 0); }

void PolicyPage::ComboPolicySmsOutDelay_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicySmsOutEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyTrace(Lang()));
}

void PolicyPage::TFPolicySmsOutEditTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicySmsOutEditTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicySmsOutEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicySmsOutEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicySmsOutEditTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicySmsOutEditTrace_LostFocus(QLineEdit *control) { CleanField(control); }

void PolicyPage::LblPolicySmsOutDescription_Open(QLabel *control)
{
    Describe(control, K::KDescriptionPolicySmsOut(Lang()));
}

bool PolicyPage::TFPolicySmsOutEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

bool PolicyPage::TFPolicySmsOutEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

bool PolicyPage::TFPolicySmsOutEditID_KeyDown(QLineEdit *, const QString &) { return false; }

void PolicyPage::TFPolicySmsOutEditID_Open(QLineEdit *control) { control->clear(); }

// Web link form below firmware 5 (P008, panel 6)

void PolicyPage::LblPolicyWebTrigger_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyWebTrigger(Lang()));
}

void PolicyPage::ComboPolicyWebTrigger_Open(QComboBox *control)
{
    const QString &l = Lang();
    // WebEnables gets the row number of this list: Never is 0, any incoming call 1, any local
    // event 2 and the interval 3. The order here and the rule's cases must stay in step.
    FillWords(control,
              {K::KNever(l), K::KPolicyAnyIcomingCall(l), K::KPolicyAnyLocalEvent(l), K::KPolicyAtInterval(l)});
}

void PolicyPage::ComboPolicyWebTrigger_Change(QComboBox *control)
{
    // The three flags stand for the hours, the minutes and the trace, in this order. If the rule
    // has no answer for the row, the controls are left as they are.
    if (const auto on = R::WebEnables(control->currentIndex())) {
        ComboPolicyWebTime(0)->setEnabled((*on)[0]);
        ComboPolicyWebTime(1)->setEnabled((*on)[1]);
        TFPolicyWebEditTrace()->setEnabled((*on)[2]);
    }
    MarkPopupChange(control);
}

void PolicyPage::ComboPolicyWebTrigger_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyWebTime_Open(QLabel *control) { control->setText(K::KTooltipEditPolicyWebTime(Lang())); }

void PolicyPage::ComboPolicyWebTime_Change(QComboBox *control) { MarkPopupChange(control); }

// Without a " NO" row the hours' row equals the hour, so the interval opens at 01 hour and 00
// minutes.
void PolicyPage::ComboPolicyWebTime_Open(QComboBox *control) { OpenHoursMinutes(control, 23, 1, 0); }

void PolicyPage::ComboPolicyWebTime_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyWebEditTrace_Open(QLabel *control) { control->setText(K::KTooltipEditPolicyTrace(Lang())); }

void PolicyPage::TFPolicyWebEditTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyWebEditTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicyWebEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyWebEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicyWebEditTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyWebEditTrace_LostFocus(QLineEdit *control) { CleanField(control); }

void PolicyPage::LblPolicyWebDescription_Open(QLabel *control) { Describe(control, K::KDescriptionPolicyWeb(Lang())); }

bool PolicyPage::TFPolicyWebEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

bool PolicyPage::TFPolicyWebEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

bool PolicyPage::TFPolicyWebEditID_KeyDown(QLineEdit *, const QString &) { return false; }

void PolicyPage::TFPolicyWebEditID_Open(QLineEdit *control) { control->clear(); }

// Tamsel logic rules form (P011 to P020, panel 7)

namespace {

// Whether any event popup has a row chosen; "NONE" counts.
bool AnyEventChosen(PolicyPage *page)
{
    for (QComboBox *events : {page->ComboPolicyTamselEditEvents(), page->ComboPolicyTamselEditEvents1(),
                              page->ComboPolicyTamselEditEvents2()}) {
        // A looser test than the one in TamselRuleComplete, which asks for row 1 or higher. With
        // all three popups on "NONE" the trace and AT text can therefore be edited, but the rule
        // cannot be confirmed yet.
        if (events->currentIndex() >= 0)
            return true;
    }
    return false;
}

// The trace, the ready-made commands (while the catalog gave any) and the AT
// text, in this order.
void EnableRuleBody(PolicyPage *page, bool on)
{
    page->TFPolicyEditTamselTrace()->setEnabled(on);
    // With an empty list there is nothing to pick, so this popup stays off even when the rest of
    // the rule body goes on. The AT text does not depend on it and can still be typed by hand.
    page->ComboPolicyCommandAT()->setEnabled(on && page->ComboPolicyCommandAT()->count() > 0);
    page->TextAreaPolicyEditTamselATCommand()->setEnabled(on);
}

} // namespace

void PolicyPage::LblPolicyTamselEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyName(Lang()));
}

bool PolicyPage::TFPolicyTamselEditName_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyTamselEditName_TextChange(QLineEdit *control)
{
    // The form opens in steps: a name turns on the event popups, and a chosen event row turns on
    // the trace, the commands and the AT text. Emptying the name turns all six off at once, but
    // their contents stay.
    if (control->text().isEmpty()) {
        ComboPolicyTamselEditEvents()->setEnabled(false);
        ComboPolicyTamselEditEvents1()->setEnabled(false);
        ComboPolicyTamselEditEvents2()->setEnabled(false);
        TFPolicyEditTamselTrace()->setEnabled(false);
        ComboPolicyCommandAT()->setEnabled(false);
        TextAreaPolicyEditTamselATCommand()->setEnabled(false);
    } else {
        ComboPolicyTamselEditEvents()->setEnabled(true);
        ComboPolicyTamselEditEvents1()->setEnabled(true);
        ComboPolicyTamselEditEvents2()->setEnabled(true);
        // Without a chosen row the body is left as it stands and not turned off here. It goes on
        // later, when one of the event popups changes.
        if (AnyEventChosen(this))
            EnableRuleBody(this, true);
    }
    MarkIfEnabled(control);
}

bool PolicyPage::TFPolicyTamselEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyTamselEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void PolicyPage::TFPolicyTamselEditName_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyTamselEditName_LostFocus(QLineEdit *control) { CleanField(control); }

void PolicyPage::LblPolicyTamselEditEvents_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyEvents(Lang()));
}

void PolicyPage::ComboPolicyTamselEditEvents_Change(QComboBox *control)
{
    MarkPopupChange(control);
    // Asks all three popups and not just the one that changed, so the body stays on as long as any
    // of them has a row. Setting one back to "NONE" does not turn it off, as row 0 still counts.
    EnableRuleBody(this, AnyEventChosen(this));
}

// The event rows come with the first Tamsel rule shown.
void PolicyPage::ComboPolicyTamselEditEvents_Open(QComboBox *) {}

void PolicyPage::ComboPolicyTamselEditEvents_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyTamselEditEvents1_Open(QLabel *control)
{
    control->setText(QLatin1Char('&') + K::KTooltipEditPolicyEventsAND(Lang()));
}

void PolicyPage::LblPolicyTamselEditEvents2_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyEventsAND(Lang()));
}

// Hands its own popup on, so the edit mark is worked out for this one while the state of the rule
// body again comes from all three. The third popup does the same.
void PolicyPage::ComboPolicyTamselEditEvents1_Change(QComboBox *control) { ComboPolicyTamselEditEvents_Change(control); }

void PolicyPage::ComboPolicyTamselEditEvents1_Open(QComboBox *) {}

void PolicyPage::ComboPolicyTamselEditEvents1_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::ComboPolicyTamselEditEvents2_Change(QComboBox *control) { ComboPolicyTamselEditEvents_Change(control); }

void PolicyPage::ComboPolicyTamselEditEvents2_Open(QComboBox *) {}

void PolicyPage::ComboPolicyTamselEditEvents2_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyEditTamselATCommand_Open(QLabel *control)
{
    control->setText(K::KTooltipEditCommandsActivity(Lang()));
}

bool PolicyPage::TextAreaPolicyEditTamselATCommand_ConstructContextualMenu(QPlainTextEdit *control, QMenu *base, int,
                                                                           int)
{
    return fields::EditMenu(control, base);
}

bool PolicyPage::TextAreaPolicyEditTamselATCommand_ContextualMenuAction(QPlainTextEdit *control, QAction *hitItem)
{
    // The menu's actions get the same limit of 150 as the key filter below, so both ways into the
    // area work with one number.
    return TextAreaMenu::Act(control, hitItem, AtCommandLimit);
}

bool PolicyPage::TextAreaPolicyEditTamselATCommand_KeyDown(QPlainTextEdit *control, const QString &key)
{
    const int code = fields::KeyCode(key);
    // The key code is used twice: the text rule judges the key by itself, and RefuseAreaKey weighs
    // that verdict together with the area and its limit.
    return fields::RefuseAreaKey(control, code, R::RefuseTextKey(code, true), AtCommandLimit);
}

void PolicyPage::TextAreaPolicyEditTamselATCommand_TextChange(QPlainTextEdit *control) { MarkIfEnabled(control); }

void PolicyPage::TextAreaPolicyEditTamselATCommand_Open(QPlainTextEdit *control) { control->clear(); }

// An area set to its own text would count as edited and lose its caret: only
// a text that had control characters is written back.
void PolicyPage::TextAreaPolicyEditTamselATCommand_LostFocus(QPlainTextEdit *control) { fields::CleanUp(control); }

void PolicyPage::LblPolicyEditTamselTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyTrace(Lang()));
}

bool PolicyPage::TFPolicyEditTamselTrace_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyEditTamselTrace_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicyEditTamselTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyEditTamselTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void PolicyPage::TFPolicyEditTamselTrace_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyEditTamselTrace_LostFocus(QLineEdit *control) { CleanField(control); }

// A ready-made command goes into the AT text in place of what it held.
void PolicyPage::ComboPolicyCommandAT_Change(QComboBox *control)
{
    // A row set while the popup is off must not replace the AT text, which may hold a command that
    // was typed by hand.
    if (!control->isEnabled())
        return;
    QPlainTextEdit *area = TextAreaPolicyEditTamselATCommand();
    // The command is the data behind the row; the row's visible text is not used. Without a chosen
    // row the data is empty, and the area would be emptied too.
    const QString command = control->currentData().toString();
    // Setting the text of a QPlainTextEdit resets its caret and its undo history, even when the
    // text is the same, so an equal text is left alone.
    if (area->toPlainText() != command)
        area->setPlainText(command);
    MarkPopupChange(control);
}

void PolicyPage::ComboPolicyCommandAT_GotFocus(QComboBox *control) { RememberPopupText(control); }

bool PolicyPage::CanvasPolicyHelp_MouseDown(platform::ImageCanvas *control, int, int) { return control->isEnabled(); }

void PolicyPage::CanvasPolicyHelp_MouseEnter(platform::ImageCanvas *control)
{
    if (!control->isEnabled())
        return;
    control->setCursor(Qt::PointingHandCursor);
    control->SetBackdrop(R_help_O());
}

void PolicyPage::CanvasPolicyHelp_MouseExit(platform::ImageCanvas *control)
{
    // Unlike the enter handler this one does not ask whether the button is on. If it was turned
    // off while the pointer was over it, the cursor and the normal picture still come back.
    control->unsetCursor();
    control->SetBackdrop(R_help_N());
}

void PolicyPage::CanvasPolicyHelp_MouseUp(platform::ImageCanvas *, int, int)
{
    WindowMainInstance()->ShowCommandHelp();
}

void PolicyPage::LblPolicyTamselDescription_Open(QLabel *control)
{
    Describe(control, K::KDescriptionPolicyTamsel(Lang()));
}

// Web link form for firmware 5 and later (P008, panel 8)

void PolicyPage::LblPolicyWebMaxTimeV500_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyWebMaxTimeV500(Lang()));
}

void PolicyPage::LblPolicyWebMinTimeV500_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyWebMinTimeV500(Lang()));
}

void PolicyPage::LblPolicyWebEditTraceV500_Open(QLabel *control)
{
    control->setText(K::KTooltipEditPolicyTrace(Lang()));
}

void PolicyPage::TFPolicyWebEditTraceV500_Open(QLineEdit *control) { control->clear(); }

void PolicyPage::TFPolicyWebEditTraceV500_TextChange(QLineEdit *control) { MarkIfEnabled(control); }

bool PolicyPage::TFPolicyWebEditTraceV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return FieldMenu(control, base);
}

bool PolicyPage::TFPolicyWebEditTraceV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool PolicyPage::TFPolicyWebEditTraceV500_KeyDown(QLineEdit *, const QString &key) { return RefuseFieldKey(key); }

void PolicyPage::TFPolicyWebEditTraceV500_LostFocus(QLineEdit *control) { CleanField(control); }

// Row 0 of the hours, " NO", stands for no minimum: the minutes go off.
void PolicyPage::ComboPolicyWebMinTimeV500_Change(QComboBox *control)
{
    // A row set while the hours are off leaves the minutes' state alone as well, so code that does
    // this must set that state itself.
    if (!control->isEnabled())
        return;
    if (pages::IndexOf(control) == 0)
        ComboPolicyWebMinTimeV500(1)->setEnabled(control->currentIndex() != 0);
    MarkPopupChange(control);
}

// Because of the " NO" row in front, row 2 is 01 hour; the minutes open at 00.
void PolicyPage::ComboPolicyWebMinTimeV500_Open(QComboBox *control) { OpenHoursMinutes(control, 23, 2, 0, true); }

void PolicyPage::ComboPolicyWebMinTimeV500_GotFocus(QComboBox *control) { RememberPopupText(control); }

// The maximum keeps the form in which the shown record stores it: a record
// in whole hours keeps its minutes off, one in minutes or without a maximum
// gets them back with an hour.
void PolicyPage::ComboPolicyWebMaxTimeV500_Change(QComboBox *control)
{
    if (!control->isEnabled())
        return;
    if (pages::IndexOf(control) == 0) {
        QComboBox *minutes = ComboPolicyWebMaxTimeV500(1);
        if (control->currentIndex() == 0) {
            // Row 0 is " NO": without a maximum there are no minutes to choose, whatever form the
            // record is stored in.
            minutes->setEnabled(false);
        } else {
            // The stored text decides and not what the popups show, so until the record is written
            // each further change of the hours gets the same answer.
            const int row = ModulePolicy::SelectedRow;
            platform::ListBox *list = PolicyListbox();
            // The row is checked at both ends, since no record may be chosen or the list may be
            // shorter. In these cases the text is empty and is treated like a record without a
            // maximum.
            const QString stored = row >= 0 && row < list->RowCount() ? list->Cell(row, 3) : QString();
            // Five characters are the form in minutes. For any other length the minutes are not
            // touched: they stay off if " NO" had turned them off before, also when an hour is
            // chosen again.
            if (stored.isEmpty() || stored.size() == 5)
                minutes->setEnabled(true);
        }
    }
    MarkPopupChange(control);
}

// With " NO" in front of 0 to 167 the hours have 169 rows, and each row lies one above its hour:
// row 48 is 47 hours. Two digits of hours are not enough here, unlike for the minimum, which ends
// at 23.
void PolicyPage::ComboPolicyWebMaxTimeV500_Open(QComboBox *control) { OpenHoursMinutes(control, 167, 48, 0, true); }

void PolicyPage::ComboPolicyWebMaxTimeV500_GotFocus(QComboBox *control) { RememberPopupText(control); }

void PolicyPage::LblPolicyWebDescription1_Open(QLabel *control)
{
    Describe(control, K::KDescriptionPolicyWebV500(Lang()));
}

bool PolicyPage::TFPolicyWebEditID1_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return IdFieldMenu(control, base);
}

bool PolicyPage::TFPolicyWebEditID1_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return IdFieldAction(control, hitItem);
}

bool PolicyPage::TFPolicyWebEditID1_KeyDown(QLineEdit *, const QString &) { return false; }

void PolicyPage::TFPolicyWebEditID1_Open(QLineEdit *control) { control->clear(); }

// Heading

void PolicyPage::LblGroupPolicyPrompt1_Open(QLabel *control) { control->setText(K::KTooltipPolicy(Lang())); }

// List pane

void PolicyPage::CanvasEditPolicy_MouseUp(platform::ImageCanvas *control, int, int)
{
    // The four mouse handlers each build the same description and differ only in the shared
    // function they call. `control` tells that function which member of the toolbar was hit.
    pages::EditToolbarUp(control, EditToolbar(this));
}

void PolicyPage::CanvasEditPolicy_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void PolicyPage::CanvasEditPolicy_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool PolicyPage::CanvasEditPolicy_MouseDown(platform::ImageCanvas *control, int, int)
{
    // The shared code's answer is returned unchanged, so whether a press is taken is decided
    // there, with the condition that EditToolbar supplies.
    return pages::EditToolbarDown(control, EditToolbar(this));
}
