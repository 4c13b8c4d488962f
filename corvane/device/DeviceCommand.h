#pragma once

#include "corvane/device/ReplyLines.h"

#include <QString>
#include <QStringList>

class QSerialPort;
class QTimer;

namespace MainModule {

// Sends one command line on the main window's serial port and waits for the
// answer, letting the program's events run meanwhile. Returns
//   0  the answer ended with `expected` (compared exactly), or the device
//      answered "CONNECT" (the port then stays open for the next call);
//   1  no complete answer within the time-out, after every retry;
//   2  the device answered with an error line (it stands in LastReply);
//  -1  no usable port, the user abandoned the exchange, the console-password
//      prompt was cancelled, or the command holds a character the device
//      cannot take (see IsDeviceText; refused before anything is written).
// The answer is left in LastReply, without CR or LF at either end.
// timeoutMs below 1 waits without limit and without retries; retries is how
// many times an unanswered command is written again; reportTimeout shows
// the time-out message after the last try.
//
// One exchange at a time: the wait lets events run, and a call started from
// one of them (a click, a timer) while another waits would take the other's
// answer and close its port. Such a call beeps and returns -1 at once,
// writing nothing and leaving LastReply alone. While an exchange waits, a
// request to close the main window is refused and the prompt line says why.
int SendDeviceCommand(const QString &command, const QString &expected, int timeoutMs, int retries,
                      bool reportTimeout);

// Whether a call of SendDeviceCommand is waiting for the device. Operations
// that prepare the window before their exchange ask first and stay away.
bool DeviceExchangeUnderWay();

// A termination signal ends the program, also during an exchange: the main
// window's serial port closes, the exchange under way gives up and nothing
// more is sent to the device.
void EndOnTerminationSignals();

// Action of the reply timer TimerCOM.
void TimerCOM_Action();

// Puts the keyed lock text in place of a console-lock answer in LastReply.
void LocalizeConsoleLockReply();

// The fixed settings of the serial port and its reply timer: 115200 baud,
// 8 data bits, no parity, 1 stop bit, CTS handshake, no XON/XOFF; the timer
// off, 1000 ms, with TimerCOM_Action as its action.
void ConfigureSerialControls(QSerialPort &port, QTimer &timer);

// Whether text can be written to the device as it stands: the device speaks
// one byte per character (ISO-8859-1), so any character above U+00FF cannot
// be sent. Editors check their fields with it before a record goes out.
bool IsDeviceText(const QString &text);

// The warning for a text that IsDeviceText refuses: the keyed text naming
// each character it cannot carry once, in the order they first appear.
QString UnsendableCharactersMessage(const QString &text);

} // namespace MainModule
