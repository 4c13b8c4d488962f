#pragma once

#include <QString>
#include <QStringList>

// The Channels page module: the 24 fixed records H001 to H024, one row of
// ChannelsListbox each (column 0 the record ID, column 1 the record's label,
// which no form edits, the further columns the record's fields). The cell tag
// of column 0 is the row's change mark: red while the device refused the
// record in the last whole-configuration write and it was not written since.
namespace ModuleChannels {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The start-up value of SelectedRow.
void InitSelectedChannelsRow();

// The panels of PagePanelChannels, one per kind of record; panel 0 is
// empty.
enum ChannelKind {
    NoChannelKind = 0,
    DigitalInputsKind = 1,
    AnalogInputsKind = 2,
    CounterInputsKind = 3,
    TimeCountersKind = 4,
    PulseCountersKind = 5,
    DigitalOutputsKind = 6,
    BattTempKind = 7,
    GeofenceKind = 8,
};

// The panel of PagePanelChannels that shows a record: 1 digital inputs
// (H001 to H009), 2 analog inputs (H011, H012), 3 counter inputs (H014,
// H015), 4 time counters (H016, H017), 5 pulse counters (H018, H019),
// 6 digital outputs (H021 to H024), 7 battery and internal temperature
// (H010, H013), 8 geofence (H020); 0 for any other ID. Letter case aside.
int ChannelsFormOfRecord(const QString &recordId);

// The record line of the row: its ID, then exactly the record's further
// cells, escaped ("," as \2C, the double quote as \22). Tags play no part.
QString ChannelsRecordLineOfRow(int row);

// Empties the row's change mark; the page's mark bar takes the window's
// colour when no row of the page is marked any more.
void ClearChannelsRowMark(int row);

// Shows the record of the row SelectedRow on the form of its kind; clears
// RowEditPending. Nothing without such a row.
void ShowChannelsRecord();

// The confirm action: after "Are You Sure?" the record of the row
// SelectedRow is written from the form of its kind.
void WriteChannelsRecord();

// The write of one record, its cells the ID first: Local mode sends it to
// the device and wants its "#WRITE=" echo; Remote mode from firmware 5 sends
// it through the relay; otherwise nothing is sent. When it counts as
// accepted, the row SelectedRow named at the start takes the cells, loses its
// change mark, RowEditPending is cleared and the configuration marked
// modified. A refusal or a failed exchange leaves everything as it was.
void SendChannelsRecord(const QStringList &cells);

// The writers of the record kinds; each reads its form and the row
// SelectedRow and hands the record to SendChannelsRecord. A popup with no
// chosen row keeps the row's stored value.
void WriteChannelsDigitalInputs();
void WriteChannelsCounterInputs();
void WriteChannelsAnalogInputs();
void WriteChannelsTimeCounters();
void WriteChannelsPulseCounters();
void WriteChannelsDigitalOutputs();
// The battery and internal temperature (H010, H013) pass the row's
// hysteresis, zero and top on unchanged; the geofence (H020).
void WriteChannelsBattTemp();
void WriteChannelsGeofence();

// The digital inputs form (H001 to H009, panel 1): header, texts of the
// inputs or of the power-supply monitor, audio lists for the model, fields
// the model lacks hidden, every field from its cell. Clears RowEditPending.
void ShowChannelsDigitalInputs();

// The forms of the other kinds, each filling its panel from the row
// SelectedRow (which holds one of its record IDs) and clearing
// RowEditPending: the analog inputs H011, H012 (thresholds, hysteresis,
// zero, top, unit or temperature scale), the counter inputs H014, H015, the
// time counters H016, H017 (threshold, self reset), the pulse counters H018,
// H019 (three thresholds, pulse width, pulses per count, unit), the relay
// outputs H021 to H024 (with their local-control modes), the battery H010
// and internal temperature H013, and the geofence H020.
void ShowChannelsAnalogInputs();
void ShowChannelsCounterInputs();
void ShowChannelsTimeCounters();
void ShowChannelsPulseCounters();
void ShowChannelsDigitalOutputs();
void ShowChannelsBattTemp();
void ShowChannelsGeofence();

// Refills the local-control popup of the relay outputs for the output
// number "1" to "4" and the open model; the caller chooses the row.
void FillLocalControlModeList(const QString &outputNumber);

// Writes the factory record of the row's record ID: Local mode to the
// device (the "#WRITE=" echo wanted), Remote mode from firmware 5 as the bare
// record ID through the relay, otherwise nothing is sent; then the row takes
// it and loses its change mark. True when it stands in the row, and for a
// negative row or one without a Channels record ID; false when the write
// failed (already told to the user).
bool WriteDefaultChannelsRecord(int row);

// The checks of the forms before a write. Each refuses its first failing
// field (beep, text selected, focus).
bool ValidateEditChannelsDigitalInputs();
bool ValidateEditChannelsAnalogInputs();
bool ValidateEditChannelsCounterInputs();
bool ValidateEditChannelsTimeCounters();
bool ValidateEditChannelsPulseCounters();
bool ValidateEditChannelsDigitalOutputs();
bool ValidateEditChannelsBattTemp();

void resetForTests();

} // namespace ModuleChannels
