#pragma once

class QComboBox;

namespace MainModule {

// Appends the system's serial ports (then those named in EXTRA_SERIAL_PORTS)
// and a last row "None" to the local transfer window's port popup, then
// selects the row named by CurrentComPort, or by PreferredComPort while that
// is empty (letter case ignored; the last matching row counts), or else the
// "None" row. The selection raises the popup's change signal as a user's
// choice does.
void FillSerialPortList(QComboBox *comboCOM);

} // namespace MainModule
