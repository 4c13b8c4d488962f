#pragma once

#include <QStringList>

class QSerialPort;

namespace platform {

// The serial ports to offer: the system's, then those named in the
// environment variable EXTRA_SERIAL_PORTS (separated by ":"), so that a
// pseudo-terminal can be chosen.
QStringList SerialPortNames();

// Clear-to-send of an open port. A port that cannot report its modem lines
// (a pseudo-terminal) counts as clear to send; a port with a fatal error
// (see below) does not, and keeps its error.
bool IsClearToSend(QSerialPort &port);

// Whether an error reported by a port ends the session: only a failed open
// and a lost device do; unsupported modem-line operations do not.
bool IsFatalSerialError(int error);

// Opens a port at the devices' line settings: 115200 baud, 8 data bits, no
// parity, 1 stop bit, hardware (CTS) handshake, DTR raised.
bool OpenDevicePort(QSerialPort &port, const QString &name);

} // namespace platform
