/*
 * Holds the console's shared state in one place: each variable starts here with a fixed value, and
 * the window, its timers and the device operations read and change it directly. The modal dialogs
 * are reached through one replaceable set of callables, so the code that opens them need not know
 * whether a real dialog or a scripted answer is behind it. Filling the port list reads the
 * remembered port and the language from this state, so both should be set before it is called.
 */
#include "perrow/ConsoleModule.h"

#include "perrow/ConsoleDialogs.h"
#include "perrow/WindowTerminal.h"

#include "platform/SerialPorts.h"
#include "perrow/ModuleDynamicConstants.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ConsoleModule {

QStringList SupportedLanguages;
QString LineEnd;
QString PathSeparator;
QString BaseFolderPath;
QString Language;
QString AppTitle = QStringLiteral("Perrow");
QString CurrentComPort;
QString ConsolePassword;
QString DeviceTypeReply;
QString LastReply;
bool TransferAbort = false;
bool CommandBusy = false;
bool OperationRunning = false;
bool TraceOutputOn = false;
int LostCtsTicks = 0;
bool ConsoleAccessOpen = false;
const QString kFactoryDefaultPassword = QStringLiteral("5827");
// Copied from the constant above, which has to stay defined first because these strings are
// initialised in order of definition.
QString FactoryDefaultPassword = kFactoryDefaultPassword;
ReplyText::DeviceCheck DeviceCheckSetting = ReplyText::DeviceCheck::Form;
bool SimPinLockOn = false;
QString PinPukRequest;
QString PinPukMessage;
QString PinPukCommand;
QStringList DayNames = QStringList(9, QString());
QString HttpPage;
int HttpStatus = 0;

namespace {

Dialogs realDialogs()
{
    Dialogs dialogs;
    dialogs.consolePassword = [] { return ShowConsolePasswordPrompt(); };
    dialogs.pinPuk = [] { ShowPinPukDialog(); };
    dialogs.simPin = [] { return ShowSimPinDialog(); };
    dialogs.band = [] { ShowBandDialog(); };
    dialogs.audioTest = [] { ShowAudioTestDialog(); };
    return dialogs;
}

Dialogs &dialogs()
{
    // Built at the first call, so other code may ask for the dialogs during start-up whatever the
    // initialisation order.
    static Dialogs current = realDialogs();
    return current;
}

} // namespace

Dialogs &DeviceDialogs() { return dialogs(); }

// Refills the port list with the "none" entry last and selects the remembered port, ignoring case.
// With COM3, COM5 and "none" listed, "com5" selects row 1 and an unlisted port selects row 2.
void ScanComPorts()
{
    QComboBox *combo = WindowTerminalInstance()->ComboCOM();
    QStringList names = platform::SerialPortNames();
    names.append(ModuleDynamicConstants::K_ComPortNone(Language));
    int remembered = -1;
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (int i = 0; i < names.size(); ++i) {
            combo->addItem(names.at(i));
            if (names.at(i).compare(CurrentComPort, Qt::CaseInsensitive) == 0)
                remembered = i;
        }
        // Adding the first item to an empty combo box selects row 0. Going back to -1 while
        // signals are blocked makes the selection below a real change, so it is signalled even for
        // row 0.
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(remembered >= 0 ? remembered : int(names.size()) - 1);
}

// Repeats the start values by hand: a variable added above needs a line here too, or its value
// leaks from one test into the next.
void resetForTests()
{
    SupportedLanguages.clear();
    LineEnd.clear();
    PathSeparator.clear();
    BaseFolderPath.clear();
    Language.clear();
    AppTitle = QStringLiteral("Perrow");
    CurrentComPort.clear();
    ConsolePassword.clear();
    DeviceTypeReply.clear();
    LastReply.clear();
    TransferAbort = false;
    CommandBusy = false;
    OperationRunning = false;
    TraceOutputOn = false;
    LostCtsTicks = 0;
    ConsoleAccessOpen = false;
    FactoryDefaultPassword = kFactoryDefaultPassword;
    DeviceCheckSetting = ReplyText::DeviceCheck::Form;
    SimPinLockOn = false;
    PinPukRequest.clear();
    PinPukMessage.clear();
    PinPukCommand.clear();
    DayNames = QStringList(9, QString());
    HttpPage.clear();
    HttpStatus = 0;
    // Assigns into the existing object, so references handed out by DeviceDialogs() stay valid.
    dialogs() = realDialogs();
}

} // namespace ConsoleModule
