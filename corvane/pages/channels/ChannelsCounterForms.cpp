// The counter forms of PagePanelChannels: the counter inputs C1 and C2
// (H014, H015, panel 3, digital inputs on the multifunction inputs), the
// time counters T1 and T2 (H016, H017, panel 4) and the pulse counters P1
// and P2 (H018, H019, panel 5).
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/pages/channels/ChannelsInputForm.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleChannels {

namespace {

using namespace ChannelsLists;
using namespace ChannelsForms;

// Must agree with RateHighest in ChannelsCounterEditor.cpp, which checks the same thresholds when
// they are edited.
constexpr int LargestCountRate = 3000;     // counts per minute
// One limit serves both the time counters' threshold and the pulse counters' T, where the editor
// has MinutesHighest and CountHighest.
constexpr int LargestThreshold = 999999;   // minutes, or counts
const QString PerMinute = QStringLiteral("/min");

// Guards the cell reads of each form: with 5 rows, 0 to 4 pass, while -1 and 5 are refused, and an
// empty list refuses every row.
bool IsShownRow(int row) { return row >= 0 && row < WindowMainInstance()->ChannelsListbox()->RowCount(); }

// Device model and language are read at the time of the call, so the lists match the present
// settings when a form turns to its panel. This has to come before the sounds are chosen, as a
// choice needs its row in the list.
void BringAudioLists(std::initializer_list<QComboBox *> popups)
{
    for (QComboBox *popup : popups)
        BringAudioList(popup, MainModule::DeviceModel, MainModule::Language);
}

// A threshold held within 0 to its largest value, in plain digits.
void ShowBoundedNumber(QLineEdit *field, const QString &cell, int largest)
{
    // Going through an int drops leading zeros and any other text in the cell. Setting the field
    // also sets off its text change, which for T and the time threshold can switch the self reset.
    field->setText(QString::number(BoundedNumber(cell, 0, largest)));
}

} // namespace

void ShowChannelsCounterInputs()
{
    // The selection is copied once, so all cells come from the same row even if setting a control
    // has side effects.
    const int row = SelectedRow;
    if (!IsShownRow(row))
        return;
    const platform::ListBox *list = WindowMainInstance()->ChannelsListbox();
    const InputFormControls form = CounterInputsForm();
    // Icon, sound lists, field marks and the turn of the panel are done only when another panel is
    // showing. Moving between two counter inputs skips them and refills just the values below.
    if (!PanelShown(CounterInputsKind)) {
        ShowSectionIcon(IconDigital());
        BringAudioLists({form.audioCls, form.audioOpn});
        // The number in each entry is a column of the record and must match the Cell calls below,
        // or a mark would land on the wrong field.
        ApplyFieldMarks(row, {
            {2, {form.disable, form.enable}},
            {3, {form.nameLabel, form.name}},
            {4, {form.timeLabel, form.time[0], form.time[1], form.time[2]}},
            {5, {form.audioClsLabel, form.audioCls}},
            {6, {form.audioOpnLabel, form.audioOpn}},
            {7, {form.traceLabel, form.trace}},
        });
        TurnToPanel(CounterInputsKind);
    }
    ShowRecordHeader(row);
    // Chosen first, so the time popups have the record's enabled state when
    // they are set (their " 00 s" row follows hours and minutes only while
    // enabled), and again at the end.
    ChooseEnable(form.disable, form.enable, list->Cell(row, 2), &ChannelsPage::RBChannelsCounterInputsEnable_Action);
    form.name->setText(list->Cell(row, 3));
    // The three popups are set together from one cell, after the enabled state has been applied
    // above.
    ShowActivationTime(form.time, list->Cell(row, 4));
    ChooseAudio(form.audioCls, list->Cell(row, 5));
    ChooseAudio(form.audioOpn, list->Cell(row, 6));
    form.trace->setText(list->Cell(row, 7));
    // Repeated because setting the fields in between may have run their handlers; here no action
    // is passed.
    ChooseEnable(form.disable, form.enable, list->Cell(row, 2));
    CloseForm(CounterInputsKind);
}

void ShowChannelsTimeCounters()
{
    const int row = SelectedRow;
    if (!IsShownRow(row))
        return;
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = w->ChannelsListbox();
    // Kept in the order 0, 1, 2 that the editor's handlers use for the same popups.
    const TimePopups time{w->ComboChannelsTimeCountersEditTime(0), w->ComboChannelsTimeCountersEditTime(1),
                          w->ComboChannelsTimeCountersEditTime(2)};
    QRadioButton *disable = w->RBChannelsTimeCountersEnable(0);
    QRadioButton *enable = w->RBChannelsTimeCountersEnable(1);
    if (!PanelShown(TimeCountersKind)) {
        ShowSectionIcon(IconCounter());
        BringAudioLists({w->ComboChannelsTimeCountersEditAudio()});
        // The sound and the self reset have no separate label to mark, so columns 5 and 7 list the
        // control alone.
        ApplyFieldMarks(row, {
            {2, {disable, enable}},
            {3, {w->LblChannelsTimeCountersEditName(), w->TFChannelsTimeCountersEditName()}},
            {4, {w->LblChannelsTimeCountersEditTime(), time[0], time[1], time[2]}},
            {5, {w->ComboChannelsTimeCountersEditAudio()}},
            {6, {w->LblChannelsTimeCountersEditThr(), w->TFChannelsTimeCountersEditThr()}},
            {7, {w->CBChannelsTimeCountersEditAuto()}},
            {8, {w->LblChannelsTimeCountersEditTrace(), w->TFChannelsTimeCountersEditTrace()}},
        });
        TurnToPanel(TimeCountersKind);
    }
    ShowRecordHeader(row);
    // First so the time popups and the threshold (which enables the self
    // reset) handle their setting as the record's state wants; again last.
    ChooseEnable(disable, enable, list->Cell(row, 2), &ChannelsPage::RBChannelsTimeCountersEnable_Action);
    w->TFChannelsTimeCountersEditName()->setText(list->Cell(row, 3));
    ShowActivationTime(time, list->Cell(row, 4));
    ChooseAudio(w->ComboChannelsTimeCountersEditAudio(), list->Cell(row, 5));
    // Must follow the enable step above: the threshold's handler ignores a disabled field and
    // otherwise sets the self reset from the new value. A cell of 15 on an enabled counter frees
    // the box, 0 greys it.
    ShowBoundedNumber(w->TFChannelsTimeCountersEditThr(), list->Cell(row, 6), LargestThreshold);
    // setChecked works on a grey box too, so the stored tick is shown even with a threshold of 0.
    w->CBChannelsTimeCountersEditAuto()->setChecked(IsOne(list->Cell(row, 7)));
    w->TFChannelsTimeCountersEditTrace()->setText(list->Cell(row, 8));
    ChooseEnable(disable, enable, list->Cell(row, 2));
    CloseForm(TimeCountersKind);
}

void ShowChannelsPulseCounters()
{
    const int row = SelectedRow;
    if (!IsShownRow(row))
        return;
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = w->ChannelsListbox();
    QComboBox *audioB = w->ComboChannelsPulseCountersEditAudioB();
    QComboBox *audioA = w->ComboChannelsPulseCountersEditAudioA();
    QComboBox *audioT = w->ComboChannelsPulseCountersEditAudioT();
    // As in the other forms, the set-up runs only on arriving from another panel; all the values
    // are set again for each record.
    if (!PanelShown(PulseCountersKind)) {
        ShowSectionIcon(IconCounter());
        BringAudioLists({audioB, audioA, audioT});
        // The unit labels beside the thresholds belong to no field.
        ApplyFieldMarks(row, {
            {2, {w->RBChannelsPulseCountersEnable(0), w->RBChannelsPulseCountersEnable(1)}},
            {3, {w->LblChannelsPulseCountersEditName(), w->TFChannelsPulseCountersEditName()}},
            {4, {audioB}},
            {5, {audioA}},
            {6, {audioT}},
            {7, {w->LblChannelsPulseCountersEditThrB(), w->TFChannelsPulseCountersEditThrB()}},
            {8, {w->LblChannelsPulseCountersEditThrA(), w->TFChannelsPulseCountersEditThrA()}},
            {9, {w->LblChannelsPulseCountersEditThrT(), w->TFChannelsPulseCountersEditThrT()}},
            {10, {w->LblChannelsPulseCountersEditPulse(), w->ComboChannelsPulseCountersEditPulse()}},
            {11, {w->LblChannelsPulseCountersEditPPM(), w->ComboChannelsPulseCountersEditPPM()}},
            {12, {w->CBChannelsPulseCountersEditAuto()}},
            {13, {w->LblChannelsPulseCountersEditUnit(), w->TFChannelsPulseCountersEditUnit()}},
            {14, {w->LblChannelsPulseCountersEditTrace(), w->TFChannelsPulseCountersEditTrace()}},
        });
        TurnToPanel(PulseCountersKind);
    }
    ShowRecordHeader(row);
    // No enable step comes first here, so the fields are filled while still in the state the
    // previous record left.
    w->TFChannelsPulseCountersEditName()->setText(list->Cell(row, 3));
    ChooseAudio(audioB, list->Cell(row, 4));
    ChooseAudio(audioA, list->Cell(row, 5));
    ChooseAudio(audioT, list->Cell(row, 6));
    ShowBoundedNumber(w->TFChannelsPulseCountersEditThrB(), list->Cell(row, 7), LargestCountRate);
    ShowBoundedNumber(w->TFChannelsPulseCountersEditThrA(), list->Cell(row, 8), LargestCountRate);
    // Under that earlier state the self reset may be set wrongly for a moment. Going from an
    // enabled record to a disabled one with T at 500 frees the box, and the enable step at the end
    // greys it again.
    ShowBoundedNumber(w->TFChannelsPulseCountersEditThrT(), list->Cell(row, 9), LargestThreshold);

    // The pulse width by its rows' tags (100 and 20 ms), the first row for
    // any other width; pulses per count 1 to 100 by row.
    QComboBox *pulse = w->ComboChannelsPulseCountersEditPulse();
    const int width = LeadingNumber(list->Cell(row, 10));
    // Starts at the first row, which therefore stands for any width not found: a stored 50 shows
    // as 100 ms.
    int pulseRow = 0;
    for (int i = 0; i < pulse->count(); ++i) {
        // Compares the row's tag, not its padded text: a stored 20 matches the second row although
        // that reads \"  20\".
        if (pulse->itemData(i).toInt() == width) {
            pulseRow = i;
            break;
        }
    }
    pulse->setCurrentIndex(pulseRow);
    QComboBox *perCount = w->ComboChannelsPulseCountersEditPPM();
    // Number less 1 gives the row: 5 picks row 4. A stored 0 gives -1 and 101 gives 100, both
    // outside the 100 rows, so the first row is taken.
    perCount->setCurrentIndex(RowOrFallback(LeadingNumber(list->Cell(row, 11)) - 1, perCount->count(), 0));
    w->CBChannelsPulseCountersEditAuto()->setChecked(IsOne(list->Cell(row, 12)));

    const QString unit = list->Cell(row, 13);
    // QLineEdit reports a text change only when the text differs, so the labels are set again
    // below and do not depend on the unit's handler having run.
    w->TFChannelsPulseCountersEditUnit()->setText(unit);
    // One result serves both rate labels, B and A, just as in the editor's handler for the unit.
    const QString rateUnit = w->GetStringUnitWidth(w->LblChannelsPulseCountersEditThrBunit(), unit, PerMinute);
    w->LblChannelsPulseCountersEditThrBunit()->setText(rateUnit);
    w->LblChannelsPulseCountersEditThrAunit()->setText(rateUnit);
    w->LblChannelsPulseCountersEditThrTunit()->setText(
        w->GetStringUnitWidth(w->LblChannelsPulseCountersEditThrTunit(), unit, QString()));
    w->TFChannelsPulseCountersEditTrace()->setText(list->Cell(row, 14));
    // Last: the radios' action enables or disables the fields.
    ChooseEnable(w->RBChannelsPulseCountersEnable(0), w->RBChannelsPulseCountersEnable(1), list->Cell(row, 2),
                 &ChannelsPage::RBChannelsPulseCountersEnable_Action);
    // Left to the end, after the enable step, so that the form is complete when it runs.
    CloseForm(PulseCountersKind);
}

} // namespace ModuleChannels
