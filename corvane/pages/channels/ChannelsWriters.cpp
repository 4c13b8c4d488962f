// The writers of the Channels record kinds: each gathers its record from the
// row SelectedRow (ID and label) and from its form, and hands it to the write
// protocol. They neither trim nor check the text fields, read hidden fields
// too, and let the enable state change no other cell.
#include "corvane/pages/channels/ChannelsInputForm.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleChannels {

namespace {

using namespace ChannelsLists;

// The record as the row holds it, its cells as the writer fills them: the
// ID and the label stay, a popup without a chosen row keeps the stored cell.
class RecordCells {
public:
    // Takes over the ID and label at once, so the next cell appended belongs to column 2. A row
    // outside the list, such as -1 when nothing is selected, leaves the record empty.
    explicit RecordCells(int row) : m_list(WindowMainInstance()->ChannelsListbox()), m_row(row)
    {
        if (row >= 0 && row < m_list->RowCount())
            m_cells << m_list->Cell(row, 0) << m_list->Cell(row, 1);
    }
    // Tells a usable row from an unusable one only before the first cell is appended, since any
    // append makes the list non-empty. The writers therefore ask right after construction and send
    // nothing when it fails.
    bool valid() const { return !m_cells.isEmpty(); }
    // The number of cells gathered so far is the column about to be filled: with ID, label, enable
    // and name in place the size is 4, so this reads column 4 of the row. It holds only while
    // every writer appends exactly one cell per column, in column order. A skipped or extra append
    // would make all later fallbacks read the wrong column.
    QString stored() const { return m_list->Cell(m_row, int(m_cells.size())); }
    // The writers append one cell per statement, so the argument's stored() is worked out before
    // the list grows. In a single chained expression that order is guaranteed only from C++17 on.
    RecordCells &operator<<(const QString &cell)
    {
        m_cells << cell;
        return *this;
    }
    const QStringList &cells() const { return m_cells; }

private:
    platform::ListBox *m_list;
    // Fixed at construction, while stored() goes back to the list each time; the row has to stay
    // in place until the record is complete.
    int m_row;
    QStringList m_cells;
};

// Shared by digital and counter inputs, whose records have the same eight columns: ID, label,
// enable, name, time, the two audio cells and trace. A change of order here affects both kinds.
void WriteInputRecord(const InputFormControls &form)
{
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    record << EnableCell(form.disable);
    record << form.name->text();
    record << ActivationTimeCell(form.time, record.stored());
    record << AudioCell(form.audioCls, record.stored());
    record << AudioCell(form.audioOpn, record.stored());
    record << form.trace->text();
    SendChannelsRecord(record.cells());
}

// Takes a pointer to the accessor, so one helper can collect popups 0, 1 and 2 of any form that
// has an activation time.
ChannelsLists::TimePopups TimeSet(QComboBox *(WindowMain::*popup)(int) const)
{
    WindowMain *w = WindowMainInstance();
    return {(w->*popup)(0), (w->*popup)(1), (w->*popup)(2)};
}

} // namespace

// The values are matched to the form's members by position alone. Two neighbouring controls of the
// same type, such as the two audio popups, could be swapped without a compile error, and their
// cells would then be written to each other's columns.
InputFormControls DigitalInputsForm()
{
    WindowMain *w = WindowMainInstance();
    return {w->RBChannelsDigitalInputsEnable(0),
            w->RBChannelsDigitalInputsEnable(1),
            w->LblChannelsDigitalInputsEditName(),
            w->TFChannelsDigitalInputsEditName(),
            w->LblChannelsDigitalInputsEditTime(),
            TimeSet(&WindowMain::ComboChannelsDigitalInputsEditTime),
            w->LblChannelsDigitalInputsEditAudioCls(),
            w->ComboChannelsDigitalInputsEditAudioCls(),
            w->LblChannelsDigitalInputsEditAudioOpn(),
            w->ComboChannelsDigitalInputsEditAudioOpn(),
            w->LblChannelsDigitalInputsUsersEditTrace(),
            w->TFChannelsDigitalInputsUsersEditTrace()};
}

// Must keep the same order as DigitalInputsForm, because WriteInputRecord reads both through the
// same members.
InputFormControls CounterInputsForm()
{
    WindowMain *w = WindowMainInstance();
    return {w->RBChannelsCounterInputsEnable(0),
            w->RBChannelsCounterInputsEnable(1),
            w->LblChannelsCounterInputsEditName(),
            w->TFChannelsCounterInputsEditName(),
            w->LblChannelsCounterInputsEditTime(),
            TimeSet(&WindowMain::ComboChannelsCounterInputsEditTime),
            w->LblChannelsCounterInputsEditAudioCls(),
            w->ComboChannelsCounterInputsEditAudioCls(),
            w->LblChannelsCounterInputsEditAudioOpn(),
            w->ComboChannelsCounterInputsEditAudioOpn(),
            w->LblChannelsCounterInputsUsersEditTrace(),
            w->TFChannelsCounterInputsUsersEditTrace()};
}

void WriteChannelsDigitalInputs() { WriteInputRecord(DigitalInputsForm()); }

void WriteChannelsCounterInputs() { WriteInputRecord(CounterInputsForm()); }

// Builds 14 cells, columns 0 to 13. The mode chosen in column 2 also decides where the unit in
// column 12 comes from.
void WriteChannelsAnalogInputs()
{
    WindowMain *w = WindowMainInstance();
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    const bool ntc = w->RBChannelsAnalogInputsEnable(2)->isChecked();
    // Button 0 is tested first and gives "0", button 2 gives "2"; everything else, even no button
    // checked, ends as "1".
    record << (w->RBChannelsAnalogInputsEnable(0)->isChecked() ? QStringLiteral("0")
               : ntc                                             ? QStringLiteral("2")
                                                                 : QStringLiteral("1"));
    record << w->TFChannelsAnalogInputsEditName()->text();
    record << ActivationTimeCell(TimeSet(&WindowMain::ComboChannelsAnalogInputsEditTime), record.stored());
    record << AudioCell(w->ComboChannelsAnalogInputsEditAudioB(), record.stored());
    record << AudioCell(w->ComboChannelsAnalogInputsEditAudioA(), record.stored());
    record << w->TFChannelsAnalogInputsEditThrB()->text();
    record << w->TFChannelsAnalogInputsEditThrA()->text();
    record << RowCell(w->ComboChannelsAnalogInputsEditHyst(), 1, record.stored());
    record << RowCell(w->ComboChannelsAnalogInputsEditZero(), 0, record.stored());
    // Taken as it stands: ValidateEditChannelsAnalogInputs puts "10" into an empty top field, so
    // that check has to run before this for the default to reach the record.
    record << w->TFChannelsAnalogInputsEditTop()->text();
    // In mode "2" the unit cell carries the scale letter and the unit field is ignored. Either
    // branch appends exactly one cell, which keeps the trace in column 13.
    if (ntc)
        record << (w->RBChannelsAnalogInputsNTC(1)->isChecked() ? QStringLiteral("F") : QStringLiteral("C"));
    else
        record << w->TFChannelsAnalogInputsEditUnit()->text();
    record << w->TFChannelsAnalogInputsEditTrace()->text();
    SendChannelsRecord(record.cells());
}

void WriteChannelsTimeCounters()
{
    WindowMain *w = WindowMainInstance();
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    record << EnableCell(w->RBChannelsTimeCountersEnable(0));
    record << w->TFChannelsTimeCountersEditName()->text();
    record << ActivationTimeCell(TimeSet(&WindowMain::ComboChannelsTimeCountersEditTime), record.stored());
    record << AudioCell(w->ComboChannelsTimeCountersEditAudio(), record.stored());
    // NumberPasses may have rewritten this field to its plain form, so the text is read after the
    // check, not kept from before it.
    record << w->TFChannelsTimeCountersEditThr()->text();
    record << CheckCell(w->CBChannelsTimeCountersEditAuto()->isChecked());
    record << w->TFChannelsTimeCountersEditTrace()->text();
    SendChannelsRecord(record.cells());
}

// There is no activation time here, so the audio cells start at column 4 and the record runs to
// column 14.
void WriteChannelsPulseCounters()
{
    WindowMain *w = WindowMainInstance();
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    record << EnableCell(w->RBChannelsPulseCountersEnable(0));
    record << w->TFChannelsPulseCountersEditName()->text();
    record << AudioCell(w->ComboChannelsPulseCountersEditAudioB(), record.stored());
    record << AudioCell(w->ComboChannelsPulseCountersEditAudioA(), record.stored());
    record << AudioCell(w->ComboChannelsPulseCountersEditAudioT(), record.stored());
    record << w->TFChannelsPulseCountersEditThrB()->text();
    record << w->TFChannelsPulseCountersEditThrA()->text();
    record << w->TFChannelsPulseCountersEditThrT()->text();
    QComboBox *pulse = w->ComboChannelsPulseCountersEditPulse();
    // Writes the number attached to the chosen entry, not its position in the popup. With no entry
    // chosen, column 10 of the row is kept.
    record << (pulse->currentIndex() < 0 ? record.stored() : QString::number(pulse->currentData().toInt()));
    record << RowCell(w->ComboChannelsPulseCountersEditPPM(), 1, record.stored());
    record << CheckCell(w->CBChannelsPulseCountersEditAuto()->isChecked());
    record << w->TFChannelsPulseCountersEditUnit()->text();
    record << w->TFChannelsPulseCountersEditTrace()->text();
    SendChannelsRecord(record.cells());
}

void WriteChannelsDigitalOutputs()
{
    WindowMain *w = WindowMainInstance();
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    record << EnableCell(w->RBChannelsDigitalOutputsEnable(0));
    record << w->TFChannelsDigitalOutputsEditName()->text();
    record << AudioCell(w->ComboChannelsDigitalOutputsEditAudioCls(), record.stored());
    record << AudioCell(w->ComboChannelsDigitalOutputsEditAudioOpn(), record.stored());
    record << CheckCell(w->CBChannelsDigitalOutputsEditRitentive()->isChecked());
    record << CheckCell(w->CBChannelsDigitalOutputsEditRemote()->isChecked());
    record << RowCell(w->ComboChannelsDigitalOutputsLocal(), 0, record.stored());
    record << w->TFChannelsDigitalOutputsEditTrace()->text();
    SendChannelsRecord(record.cells());
}

// Follows the column layout of the analog inputs, 14 cells in all, though its column 2 comes from
// EnableCell.
void WriteChannelsBattTemp()
{
    WindowMain *w = WindowMainInstance();
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    record << EnableCell(w->RBChannelsBattTempEnable(0));
    record << w->TFChannelsBattTempEditName()->text();
    record << ActivationTimeCell(TimeSet(&WindowMain::ComboChannelsBattTempEditTime), record.stored());
    record << AudioCell(w->ComboChannelsBattTempEditAudioB(), record.stored());
    record << AudioCell(w->ComboChannelsBattTempEditAudioA(), record.stored());
    record << w->TFChannelsBattTempEditThrB()->text();
    record << w->TFChannelsBattTempEditThrA()->text();
    // The form has no hysteresis, zero and top.
    for (int i = 0; i < 3; ++i)
        record << record.stored();
    // The loop before this copied columns 9, 10 and 11, each pass reading one column further
    // because the previous append had raised the count. The unit thus lands in column 12; without
    // those cells it would slide to 9.
    record << w->TFChannelsBattTempEditUnit()->text();
    record << w->TFChannelsBattTempUsersEditTrace()->text();
    SendChannelsRecord(record.cells());
}

// Four flags take columns 2 to 5 in place of a single enable cell, which puts the name in column
// 6, the audio in 7 and the trace in 8.
void WriteChannelsGeofence()
{
    WindowMain *w = WindowMainInstance();
    RecordCells record(SelectedRow);
    if (!record.valid())
        return;
    for (QCheckBox *box : {w->CBChannelsGeofenceEditMCC(), w->CBChannelsGeofenceEditMNC(),
                           w->CBChannelsGeofenceEditLAC(), w->CBChannelsGeofenceEditCI()})
        record << (box->checkState() == Qt::Unchecked ? QStringLiteral("0") : QStringLiteral("1"));
    record << w->TFChannelsGeofenceEditName()->text();
    record << AudioCell(w->ComboChannelsGeofenceEditAudio(), record.stored());
    record << w->TFChannelsGeofenceEditTrace()->text();
    SendChannelsRecord(record.cells());
}

} // namespace ModuleChannels
