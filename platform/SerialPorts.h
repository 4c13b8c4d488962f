#pragma once

#include <QStringList>

class QSerialPort;

namespace platform {

// The serial ports to offer: the system's, then those named in the
// environment variable EXTRA_SERIAL_PORTS (separated by ":"), so that a
// pseudo-terminal can be chosen.
QStringList SerialPortNames();

// Clear-to-send of an open port. A port that cannot report its modem lines
// (a pseudo-terminal) counts as clear to send; a failed port (see below)
// does not, and keeps its error.
bool IsClearToSend(QSerialPort &port);

// Whether an error reported by a port ends the session: only a failed open
// and a lost device do; unsupported modem-line operations do not.
bool IsFatalSerialError(int error);

// Whether the device behind an opened port has gone: the port reported a
// fatal error, or it failed while open (see OpenDevicePort). Stays so until
// the port is opened again.
bool HasPortFailed(const QSerialPort &port);

// Opens a port at the devices' line settings: 115200 baud, 8 data bits, no
// parity, 1 stop bit, hardware (CTS) handshake, DTR raised.
//
// A port opened here stops watching its line as soon as it fails while open
// (the line hung up, as a pulled cable does, or a resource error): a hung-up
// line stays readable for good, and watching it would keep the program busy
// for as long as anything lets events run, a message box above all. The
// port stays open with what it had received, and HasPortFailed tells the
// loss to whoever looks next.
bool OpenDevicePort(QSerialPort &port, const QString &name);

} // namespace platform
