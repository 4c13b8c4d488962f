#pragma once

#include <QString>

// The Channels page module: the state and the record operations of the page.
namespace ModuleChannels {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The panel of PagePanelChannels that shows a record: 1 digital inputs
// (H001 to H009), 2 analog inputs (H011, H012), 3 counter inputs (H014,
// H015), 4 time counters (H016, H017), 5 pulse counters (H018, H019),
// 6 digital outputs (H021 to H024), 7 battery and internal temperature
// (H010, H013), 8 geofence (H020); 0 for any other ID.
int ChannelsFormOfRecord(const QString &recordId);

// Shows the record of the row SelectedRow on the form of its kind; clears
// RowEditPending.
void ShowChannelsRecord();

// Stores the record of the edit pane into the row SelectedRow after
// "Are You Sure?".
void WriteChannelsRecord();

// Puts the factory record of the row's record ID into the row; true when it
// stands there.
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
