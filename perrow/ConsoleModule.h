#pragma once

#include "perrow/ReplyText.h"

#include <QString>
#include <QStringList>

#include <functional>

// The console program's module-wide state, shared by its window, dialogs,
// timers and device operations, and the module functions that open console
// access on the device and switch its trace output.
namespace ConsoleModule {

// Program, language and paths
extern QStringList SupportedLanguages;
extern QString LineEnd;
extern QString PathSeparator;
extern QString BaseFolderPath;
extern QString Language;
extern QString AppTitle;

// Serial connection with the device
extern QString CurrentComPort;
extern QString ConsolePassword; // held in memory only, never shown or written
extern QString DeviceTypeReply;
extern QString LastReply;

// Coordination flags
extern bool TransferAbort;
extern bool CommandBusy;
extern bool OperationRunning;
extern bool TraceOutputOn;
extern int LostCtsTicks;
// Console access on the device in use may be open: UnlockConsole opened it
// or sent it a password, and no "at#kend" has ended it since.
extern bool ConsoleAccessOpen;

// Settings: the devices' factory default console password, the password
// prompt's starting text; the preferences file may name another one
// ("FactoryDefaultPassword=", letters and digits, at most 10).
extern QString FactoryDefaultPassword;
// How the genuineness check judges the device's answer ("DeviceCheck=" in
// the preferences file; form by default).
extern ReplyText::DeviceCheck DeviceCheckSetting;

// SIM and PIN/PUK hand-over
extern bool SimPinLockOn;
extern QString PinPukRequest;
extern QString PinPukMessage;
extern QString PinPukCommand;

// Weekday names of the device clock, indexes 0 to 8 (1 Monday ... 7 Sunday)
extern QStringList DayNames;

// Stored by the window's HTTP socket handlers; read by nothing.
extern QString HttpPage;
extern int HttpStatus;

// How the modal device dialogs are shown. Each defaults to the real dialog;
// tests replace them with scripted answers.
struct Dialogs {
    std::function<QString()> consolePassword;  // the typed password, empty when cancelled
    std::function<void()> pinPuk;              // leaves PinPukCommand
    std::function<QString()> simPin;           // the dialog's WindowSimResult
    std::function<void()> band;
    std::function<void()> audioTest;
};
Dialogs &DeviceDialogs();

// Opens console access on the device (cached or prompted password, busy
// answers, SIM PIN/PUK). False: the caller skips its commands.
bool UnlockConsole();
void TraceOff(bool echo);
void TraceOn(bool echo);
QString GetDeviceCode();
// 0 genuine, 1 no answer, 3 not genuine or no usable port, -1 abandoned.
int CheckDeviceGenuine();
// A TerminalCommandResult; sets SimPinLockOn from the device's answer.
int GetSimLockState();
void ScanComPorts();

// Start values of every variable above, as at program start.
void resetForTests();

} // namespace ConsoleModule
