// The show and write operations of the Policy records with fixed fields:
// users and recipients, incoming and originated calls, incoming and
// originated SMS, and the two forms of the web link.
#include "corvane/pages/policy/ModulePolicy.h"

#include "corvane/pages/policy/PolicyFormSupport.h"
#include "corvane/pages/policy/PolicyRecords.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ModulePolicy {

namespace {

namespace K = ModuleDynamicConstant;
using namespace PolicyForm;
using PolicyRecords::RowOrFallback;

// The panel values of the forms. They have to agree with the cases of KindOfForm, which picks the
// operations by the same numbers; a change on one side alone would bring a record onto the wrong
// form.
constexpr int UsersForm = 1;
constexpr int CallsInForm = 2;
constexpr int CallsOutForm = 3;
constexpr int SmsInForm = 4;
constexpr int SmsOutForm = 5;
constexpr int WebForm = 6;
constexpr int WebV500Form = 8;
constexpr int Weekdays = 7;

WindowMain *W() { return WindowMainInstance(); }

QString Decimal(int value) { return QString::number(value); }

// On this model the users form takes other descriptions and does not offer the Interactive SMS
// choice.
bool IsFenna() { return MainModule::DeviceModel.compare(QLatin1String("Fenna"), Qt::CaseInsensitive) == 0; }

// The users form's choice of Interactive SMS: NONE (0), then the ID of every
// Interactive SMS record that has a text, its tag the record's number.
void FillInteractiveSmsChoice(QComboBox *popup)
{
    popup->clear();
    // NONE has to stay at row 0, because SelectByTag falls back to that row.
    popup->addItem(K::KNone(MainModule::Language), 0);
    const platform::ListBox *texts = W()->InteractiveSmsListbox();
    for (int row = 0; row < texts->RowCount(); ++row) {
        const QString id = texts->Cell(row, 0);
        // Leaving out records without a text means that a popup row is not a record number. With
        // texts in records 2 and 5 alone, record 5 stands at row 2 and is found by its tag.
        if (!texts->Cell(row, 1).trimmed().isEmpty())
            popup->addItem(id, PolicyRecords::InteractiveSmsNumberOfId(id));
    }
}

void SelectByTag(QComboBox *popup, int tag)
{
    for (int row = 0; row < popup->count(); ++row) {
        if (popup->itemData(row).toInt() == tag) {
            popup->setCurrentIndex(row);
            return;
        }
    }
    // A record number that is no longer offered, for instance because its text was emptied, ends
    // up on NONE.
    Select(popup, 0);
}

void SelectPair(QComboBox *first, QComboBox *second, const PolicyRecords::RowPair &rows)
{
    Select(first, rows.first);
    Select(second, rows.second);
}

void SetTextIfOther(QAbstractButton *control, const QString &text)
{
    if (control->text() != text)
        control->setText(text);
}

void SetTextIfOther(QLabel *control, const QString &text)
{
    if (control->text() != text)
        control->setText(text);
}

// QLabel breaks plain text at LF. Converting before SetTextIfOther also makes the comparison work
// on the text that the label really holds.
QString LineEnds(QString text) { return text.replace(QChar(13), QChar(10)); }

// The firmware-5 web link's time: its popups and the minutes popup's state.
void ShowWebTime(QComboBox *hours, QComboBox *minutes, const PolicyRecords::WebTimeRows &rows)
{
    // The enabled state set here is more than looks: WritePolicyWebV500 reads it back from the
    // maximum's minutes popup and passes it to WebMaximumCell.
    if (rows.minutesEnabled) {
        minutes->setEnabled(true);
        Select(hours, rows.hourRow);
        Select(minutes, rows.minuteRow);
    } else {
        minutes->setEnabled(false);
        Select(minutes, 0);
        Select(hours, rows.hourRow);
    }
}

} // namespace

// Serves three records on one form: P001 and P002 for users, P003 for recipients. It therefore
// handles its header and layout itself instead of calling Arrives, which would report nothing to
// do when moving between records of the same form.
void ShowPolicyUsers()
{
    using namespace MainModule;
    WindowMain *w = W();
    const QString id = Cell(0).toUpper();
    const bool recipients = id == QLatin1String("P003");
    // A users record has the Interactive SMS number in column 12 and the trace in 13; the
    // recipients record has no such number, so its trace moves up to 12.
    const int traceColumn = recipients ? 12 : 13;

    // The header: caption, description and picture only when they differ.
    QString description;
    const QPixmap *icon = nullptr;
    if (recipients) {
        description = K::KDescriptionPolicyRecipients(Language);
        icon = IconRecipients();
    } else if (id == QLatin1String("P002")) {
        description = IsFenna() ? K::KDescriptionPolicyUsers2v500(Language) : K::KDescriptionPolicyUsers2(Language);
        icon = IconUsers2();
    } else {
        description = IsFenna() ? K::KDescriptionPolicyUsers1v500(Language) : K::KDescriptionPolicyUsers1(Language);
        icon = IconUsers1();
    }
    SetTextIfOther(w->CBPolicyUsersEN(), recipients ? K::KTooltipEditPolicyRecipientsEnable(Language)
                                                    : K::KTooltipEditPolicyUsersEnable(Language));
    SetTextIfOther(w->LblPolicyUsersDescription(), LineEnds(description));
    // Compared on every show, since the picture can change from P001 to P002 while the form stays.
    if (w->CanvasPolicyIcon(1)->Backdrop() != icon)
        w->CanvasPolicyIcon(1)->SetBackdrop(icon);
    w->LblGroupPolicyPrompt1()->setText(Cell(1));

    // The layout between the users and the recipients, and on arrival.
    const bool shownRecipients = w->LblPolicyIndex()->text().toUpper() == QLatin1String("P003");
    if (recipients != shownRecipients || w->PagePanelPolicy()->Value() != UsersForm) {
        ShowByTags({{2, {w->CBPolicyUsersEN()}},
                    {10,
                     {w->LblPolicyUsersStartTime(), w->ComboPolicyUsersStartTime(0), w->ComboPolicyUsersStartTime(1)}},
                    {11, {w->LblPolicyUsersStopTime(), w->ComboPolicyUsersStopTime(0), w->ComboPolicyUsersStopTime(1)}},
                    {traceColumn, {w->LblPolicyUsersEditTrace(), w->TFPolicyUsersEditTrace()}}});
        // The weekdays take columns 3 to 9, so day 0 is column 3 and day 6 is column 9.
        for (int day = 0; day < Weekdays; ++day)
            w->CBPolicyUsersWeekday(day)->setVisible(Applies(3 + day));
        // The recipients record has no column for this choice. For users the visibility is set
        // further down, at each show.
        if (recipients) {
            w->LblPolicyUsersInteractiveSms()->hide();
            w->ComboPolicyUsersInteractiveSms()->hide();
        }
        // Filled before the selection below, which looks for the record's number among these rows.
        FillInteractiveSmsChoice(w->ComboPolicyUsersInteractiveSms());
        // The panel turns to the form after the controls have been laid out, so that it does not
        // appear with the layout of the other kind.
        w->PagePanelPolicy()->SetValue(UsersForm);
    }

    w->LblPolicyIndex()->setText(Cell(0));
    for (int day = 0; day < Weekdays; ++day)
        w->CBPolicyUsersWeekday(day)->setChecked(PolicyRecords::IsOnCell(Cell(3 + day)));
    SelectPair(w->ComboPolicyUsersStartTime(0), w->ComboPolicyUsersStartTime(1),
               PolicyRecords::StartTimeOfCell(Cell(10)));
    SelectPair(w->ComboPolicyUsersStopTime(0), w->ComboPolicyUsersStopTime(1), PolicyRecords::StopTimeOfCell(Cell(11)));
    if (!recipients) {
        QComboBox *choice = w->ComboPolicyUsersInteractiveSms();
        // Where the choice is not offered it is hidden and put on NONE, so a later write gives "0"
        // in column 12 whatever the cell held before.
        const bool offered = !IsFenna();
        w->LblPolicyUsersInteractiveSms()->setVisible(offered);
        choice->setVisible(offered);
        if (!offered || Cell(12).isEmpty())
            Select(choice, 0);
        else
            SelectByTag(choice, Number(12));
    }
    w->TFPolicyUsersEditTrace()->setText(Cell(traceColumn));
    w->CBPolicyUsersEN()->setChecked(PolicyRecords::IsOnCell(Cell(2)));
    Finish(UsersForm);
}

// Builds the fields in column order, because WritePolicyFields puts field n into cell n: ID,
// label, enable, seven weekdays, start, stop, the Interactive SMS number for users, trace. That
// makes 14 fields for P001 and P002 and 13 for P003.
void WritePolicyUsers()
{
    WindowMain *w = W();
    const auto on = [](const QCheckBox *box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList fields{Cell(0), Cell(1), on(w->CBPolicyUsersEN())};
    for (int day = 0; day < Weekdays; ++day)
        fields << on(w->CBPolicyUsersWeekday(day));
    fields << PolicyRecords::TimeCell(Row(w->ComboPolicyUsersStartTime(0)), Row(w->ComboPolicyUsersStartTime(1)))
           << PolicyRecords::TimeCell(Row(w->ComboPolicyUsersStopTime(0)), Row(w->ComboPolicyUsersStopTime(1)));
    if (Cell(0).toUpper() != QLatin1String("P003")) {
        QComboBox *choice = w->ComboPolicyUsersInteractiveSms();
        // Writes the tag, which is the record's number, and not the popup row; a popup without a
        // selection gives 0.
        fields << Decimal(choice->currentIndex() < 0 ? 0 : choice->currentData().toInt());
    }
    fields << w->TFPolicyUsersEditTrace()->text();
    WritePolicyFields(fields);
}

void ShowPolicyCallsIn()
{
    WindowMain *w = W();
    // A single record, P004, uses this form, so the field tags are applied on arrival and not at
    // each show.
    if (Arrives(CallsInForm, IconIncomingCall())) {
        ShowByTags({{2, {w->LblPolicyCallsInMode(), w->ComboPolicyCallsInMode()}},
                    {3, {w->LblPolicyCallsInTime(1), w->ComboPolicyCallsInTime(1)}},
                    {4, {w->LblPolicyCallsInTime(2), w->ComboPolicyCallsInTime(2)}},
                    {5, {w->LblPolicyCallsInTime(3), w->ComboPolicyCallsInTime(3)}},
                    {6, {w->LblPolicyCallsInTTA(), w->ComboPolicyCallsInTTA()}},
                    {7, {w->LblPolicyCallsInFeedback(), w->ComboPolicyCallsInFeedback()}},
                    {8, {w->LblPolicyCallsInEditTrace(), w->TFPolicyCallsInEditTrace()}}});
        w->PagePanelPolicy()->SetValue(CallsInForm);
    }
    ShowHeader();
    for (int k = 1; k <= 3; ++k) {
        QComboBox *time = w->ComboPolicyCallsInTime(k);
        // The cells count from 1 and the popup rows from 0, so "5" asks for row 4. Time k stands
        // in column 2 + k. An empty cell reads as 0 and asks for row -1, which no popup has; row 2
        // is given as the fallback.
        Select(time, RowOrFallback(Number(2 + k) - 1, time->count(), 2));
    }
    QComboBox *answer = w->ComboPolicyCallsInTTA();
    // Counted from 1 as well; the fallback row 14 stands for the cell value "15".
    Select(answer, RowOrFallback(Number(6) - 1, answer->count(), 14));
    QComboBox *feedback = w->ComboPolicyCallsInFeedback();
    // Unlike the times, the feedback cell is the popup row itself, without an offset.
    Select(feedback, RowOrFallback(Number(7), feedback->count(), 0));
    w->TFPolicyCallsInEditTrace()->setText(Cell(8));
    // The mode last: its change enables the fields it uses.
    QComboBox *mode = w->ComboPolicyCallsInMode();
    Select(mode, RowOrFallback(Number(2), mode->count(), 1));
    Finish(CallsInForm);
}

void WritePolicyCallsIn()
{
    WindowMain *w = W();
    QStringList fields{Cell(0), Cell(1), Decimal(Row(w->ComboPolicyCallsInMode()))};
    // Adds back the 1 that ShowPolicyCallsIn takes off. A popup without a selection counts as row
    // 0 and so writes "1".
    for (int k = 1; k <= 3; ++k)
        fields << Decimal(Row(w->ComboPolicyCallsInTime(k)) + 1);
    fields << Decimal(Row(w->ComboPolicyCallsInTTA()) + 1) << Decimal(Row(w->ComboPolicyCallsInFeedback()))
           << w->TFPolicyCallsInEditTrace()->text();
    WritePolicyFields(fields);
}

// Fills the call time in two steps, since the rows of the seconds popup depend on the minute
// chosen, while the delay's two popups can be set as a pair.
void ShowPolicyCallsOut()
{
    WindowMain *w = W();
    QComboBox *minutes = w->ComboPolicyCallsOutTime(0);
    QComboBox *seconds = w->ComboPolicyCallsOutTime(1);
    QComboBox *delayMinutes = w->ComboPolicyCallsOutDelay(0);
    QComboBox *delaySeconds = w->ComboPolicyCallsOutDelay(1);
    if (Arrives(CallsOutForm, IconOriginatedCall())) {
        ShowByTags({{2, {w->LblPolicyCallsOutMode(), w->ComboPolicyCallsOutMode()}},
                    {3, {w->LblPolicyCallsOutTime(), minutes, seconds}},
                    {4, {w->LblPolicyCallsOutDelay(), delayMinutes, delaySeconds}},
                    {5, {w->LblPolicyCallsOutEditTrace(), w->TFPolicyCallsOutEditTrace()}}});
        w->PagePanelPolicy()->SetValue(CallsOutForm);
    }
    ShowHeader();
    // The minute first: the editor gives the seconds popup the form of that
    // minute (from 05 s at minute 0), and the second is chosen in it.
    const PolicyRecords::RowPair call = PolicyRecords::CallTimeOfCell(Cell(3), minutes->count());
    Select(minutes, call.first);
    // The count has to be read after the minute is selected, because that selection may have
    // changed the rows of the seconds popup. Taking it earlier would fit the second to the old
    // rows.
    Select(seconds, PolicyRecords::CallSecondRow(call.second, seconds->count()));
    SelectPair(delayMinutes, delaySeconds,
               PolicyRecords::DelayOfCell(Cell(4), delayMinutes->count(), delaySeconds->count()));
    w->TFPolicyCallsOutEditTrace()->setText(Cell(5));
    QComboBox *mode = w->ComboPolicyCallsOutMode();
    Select(mode, RowOrFallback(Number(2), mode->count(), 1));
    Finish(CallsOutForm);
}

void WritePolicyCallsOut()
{
    WindowMain *w = W();
    QComboBox *seconds = w->ComboPolicyCallsOutTime(1);
    // The call time needs the seconds popup's row count besides its row, as the same row means
    // another second in the popup's other form: at minute 0, row 0 is 05 s. The delay is plain
    // seconds, so minute row 2 and second row 30 give "150".
    WritePolicyFields({Cell(0), Cell(1), Decimal(Row(w->ComboPolicyCallsOutMode())),
                       Decimal(PolicyRecords::CallTimeOfRows(Row(w->ComboPolicyCallsOutTime(0)), Row(seconds),
                                                             seconds->count())),
                       Decimal(Row(w->ComboPolicyCallsOutDelay(0)) * 60 + Row(w->ComboPolicyCallsOutDelay(1))),
                       w->TFPolicyCallsOutEditTrace()->text()});
}

void ShowPolicySmsIn()
{
    WindowMain *w = W();
    if (Arrives(SmsInForm, IconIncomingSms())) {
        ShowByTags({{2, {w->LblPolicySmsInFeedback(), w->ComboPolicySmsInFeedback()}},
                    {3, {w->LblPolicySmsInEditTrace(), w->TFPolicySmsInEditTrace()}}});
        w->PagePanelPolicy()->SetValue(SmsInForm);
    }
    ShowHeader();
    w->TFPolicySmsInEditTrace()->setText(Cell(3));
    QComboBox *feedback = w->ComboPolicySmsInFeedback();
    // The cell is the popup row itself; row 0 is given as the fallback.
    Select(feedback, RowOrFallback(Number(2), feedback->count(), 0));
    Finish(SmsInForm);
}

// Fields 2 and 3 are the feedback row and the trace, the same columns that ShowPolicySmsIn reads.
void WritePolicySmsIn()
{
    WindowMain *w = W();
    WritePolicyFields(
        {Cell(0), Cell(1), Decimal(Row(w->ComboPolicySmsInFeedback())), w->TFPolicySmsInEditTrace()->text()});
}

void ShowPolicySmsOut()
{
    WindowMain *w = W();
    QComboBox *minutes = w->ComboPolicySmsOutDelay(0);
    QComboBox *seconds = w->ComboPolicySmsOutDelay(1);
    if (Arrives(SmsOutForm, IconOriginatedSms())) {
        ShowByTags({{2, {w->LblPolicySmsOutMode(), w->ComboPolicySmsOutMode()}},
                    {3, {w->LblPolicySmsOutDelay(), minutes, seconds}},
                    {4, {w->LblPolicySmsOutEditTrace(), w->TFPolicySmsOutEditTrace()}}});
        w->PagePanelPolicy()->SetValue(SmsOutForm);
    }
    ShowHeader();
    QComboBox *mode = w->ComboPolicySmsOutMode();
    Select(mode, RowOrFallback(Number(2), mode->count(), 0));
    // Below firmware 4 the device waits at most 9 minutes 59 seconds.
    const int minuteRows = MainModule::FirmwareAtLeast(4) ? 60 : 10;
    // Rebuilt only when the firmware calls for another number of rows, so the usual show leaves
    // the popup's rows alone. Clearing drops the selection, which the pair selected below sets
    // again.
    if (minutes->count() != minuteRows) {
        minutes->clear();
        for (int minute = 0; minute < minuteRows; ++minute)
            minutes->addItem(QStringLiteral(" %1 m").arg(minute, 2, 10, QLatin1Char('0')));
    }
    // Has to follow the rebuild, since the minutes popup's row count goes into the conversion and
    // must be that of the current firmware.
    SelectPair(minutes, seconds, PolicyRecords::DelayOfCell(Cell(3), minutes->count(), seconds->count()));
    w->TFPolicySmsOutEditTrace()->setText(Cell(4));
    Finish(SmsOutForm);
}

void WritePolicySmsOut()
{
    WindowMain *w = W();
    // The delay is written as total seconds: minute row 9 and second row 59 give 9 * 60 + 59 =
    // "599", the longest delay that the ten-row popup allows.
    WritePolicyFields({Cell(0), Cell(1), Decimal(Row(w->ComboPolicySmsOutMode())),
                       Decimal(Row(w->ComboPolicySmsOutDelay(0)) * 60 + Row(w->ComboPolicySmsOutDelay(1))),
                       w->TFPolicySmsOutEditTrace()->text()});
}

void ShowPolicyWeb()
{
    WindowMain *w = W();
    QComboBox *hours = w->ComboPolicyWebTime(0);
    QComboBox *minutes = w->ComboPolicyWebTime(1);
    if (Arrives(WebForm, IconWebServices())) {
        ShowByTags({{2, {w->LblPolicyWebTrigger(), w->ComboPolicyWebTrigger()}},
                    {3, {w->LblPolicyWebTime(), hours, minutes}},
                    {4, {w->LblPolicyWebEditTrace(), w->TFPolicyWebEditTrace()}}});
        w->PagePanelPolicy()->SetValue(WebForm);
    }
    ShowHeader();
    // The interval cell is one number for both popups, which WritePolicyWeb puts together as hours
    // times 60 plus minutes.
    SelectPair(hours, minutes, PolicyRecords::WebIntervalOfCell(Cell(3), hours->count(), minutes->count()));
    w->TFPolicyWebEditTrace()->setText(Cell(4));
    // The trigger last: its change enables the interval and the trace.
    QComboBox *trigger = w->ComboPolicyWebTrigger();
    Select(trigger, RowOrFallback(Number(2), trigger->count(), 1));
    Finish(WebForm);
}

// Writes the interval in minutes, so hour row 1 and minute row 30 give "90". The last argument
// keeps the record off the relay: outside Local mode nothing is sent, yet the row takes the
// fields.
void WritePolicyWeb()
{
    WindowMain *w = W();
    // This form belongs to devices below firmware 5, which take single
    // records on the serial port only.
    WritePolicyFields({Cell(0), Cell(1), Decimal(Row(w->ComboPolicyWebTrigger())),
                       Decimal(Row(w->ComboPolicyWebTime(0)) * 60 + Row(w->ComboPolicyWebTime(1))),
                       w->TFPolicyWebEditTrace()->text()},
                      true);
}

// Shows the minimum and maximum times of P008 from firmware 5 on. Unlike the older web form it has
// no trigger; whether a minutes popup can be used comes from the converted cell, through
// ShowWebTime.
void ShowPolicyWebV500()
{
    WindowMain *w = W();
    QComboBox *minimumHours = w->ComboPolicyWebMinTimeV500(0);
    QComboBox *minimumMinutes = w->ComboPolicyWebMinTimeV500(1);
    QComboBox *maximumHours = w->ComboPolicyWebMaxTimeV500(0);
    QComboBox *maximumMinutes = w->ComboPolicyWebMaxTimeV500(1);
    // Both web forms use the same picture, but Arrives goes by the panel's value, so coming from
    // the older form still lays out this one.
    if (Arrives(WebV500Form, IconWebServices())) {
        ShowByTags({{2, {w->LblPolicyWebMinTimeV500(), minimumHours, minimumMinutes}},
                    {3, {w->LblPolicyWebMaxTimeV500(), maximumHours, maximumMinutes}},
                    {4, {w->LblPolicyWebEditTraceV500(), w->TFPolicyWebEditTraceV500()}}});
        w->PagePanelPolicy()->SetValue(WebV500Form);
    }
    ShowHeader();
    ShowWebTime(minimumHours, minimumMinutes,
                PolicyRecords::WebMinimumOfCell(Cell(2), minimumHours->count(), minimumMinutes->count()));
    ShowWebTime(maximumHours, maximumMinutes,
                PolicyRecords::WebMaximumOfCell(Cell(3), maximumHours->count(), maximumMinutes->count()));
    w->TFPolicyWebEditTraceV500()->setText(Cell(4));
    Finish(WebV500Form);
}

// The hour popups hand over currentIndex as it is, so that the conversions can see -1 when no hour
// is chosen; the minutes go through Row, which turns -1 into 0. OwnEnabled asks the maximum's
// minutes popup for its own state, so a disabled container does not change what is written.
void WritePolicyWebV500()
{
    WindowMain *w = W();
    QComboBox *maximumMinutes = w->ComboPolicyWebMaxTimeV500(1);
    WritePolicyFields({Cell(0), Cell(1),
                       PolicyRecords::WebMinimumCell(w->ComboPolicyWebMinTimeV500(0)->currentIndex(),
                                                     Row(w->ComboPolicyWebMinTimeV500(1))),
                       PolicyRecords::WebMaximumCell(w->ComboPolicyWebMaxTimeV500(0)->currentIndex(),
                                                     Row(maximumMinutes), OwnEnabled(maximumMinutes)),
                       w->TFPolicyWebEditTraceV500()->text()});
}

} // namespace ModulePolicy
