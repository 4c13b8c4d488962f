#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/WindowTerminal.h"

#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/support/Headless.h"
#include "tools/devsim/ConsoleCommands.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSerialPort>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ConsoleModule;
using platform::MessageBox;

class TestPerrowConsole : public QObject {
    Q_OBJECT

    std::unique_ptr<devsim::DeviceSimulator> device;
    std::unique_ptr<devsim::ConsoleCommands> console;
    WindowTerminal *window = nullptr;
    QStringList passwords;
    QStringList pinCommands;
    QStringList simResults;
    int prompts = 0;

    QString terminal() const { return window->TextAreaTerminal()->toPlainText(); }

    // Lists the simulated device's port and chooses it.
    void choosePort()
    {
        qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
        window->ComboCOM()->setEnabled(false);
        ScanComPorts();
        window->ComboCOM()->setEnabled(true);
        window->ComboCOM()->setCurrentIndex(int(platform::SerialPortNames().indexOf(device->portPath())));
    }

    static devsim::Fault fault(devsim::Fault::Kind kind, const QString &command, int times = 1, const QByteArray &text = {})
    {
        devsim::Fault f;
        f.kind = kind;
        f.command = command;
        f.times = times;
        f.text = text;
        return f;
    }

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        MessageBox::setTestMode(true);
    }

    void init()
    {
        testsupport::ResetScriptedDialogs();
        MessageBox::clearRecord();
        if (window && !CurrentComPort.isEmpty())
            window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
        resetForTests();
        App_Event_Open();
        passwords.clear();
        pinCommands.clear();
        simResults.clear();
        prompts = 0;
        DeviceDialogs().consolePassword = [this] {
            ++prompts;
            return passwords.isEmpty() ? QString() : passwords.takeFirst();
        };
        DeviceDialogs().pinPuk = [this] { PinPukCommand = pinCommands.isEmpty() ? QString() : pinCommands.takeFirst(); };
        DeviceDialogs().simPin = [this] { return simResults.isEmpty() ? QString() : simResults.takeFirst(); };
        DeviceDialogs().band = [] {};
        DeviceDialogs().audioTest = [] {};
        device = std::make_unique<devsim::DeviceSimulator>();
        QVERIFY(device->start());
        device->setTraceOn(true);
        device->setConsoleOpen(true);
        console = std::make_unique<devsim::ConsoleCommands>(*device);
        window = WindowTerminalInstance();
        window->TextAreaTerminal()->clear();
    }

    void cleanup()
    {
        if (!CurrentComPort.isEmpty())
            window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
        window->SerialTerminal()->close();
        window->TimerBackground()->stop();
        console.reset();
        device.reset();
    }

    void openedWindowIsInItsNoPortState()
    {
        QCOMPARE(WindowTerminalInstance(), window);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Perrow ")));
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(window->Canvas(i)->isEnabled(), i == 10);
        QVERIFY(window->Canvas(0)->isEnabled());
        QCOMPARE(DayNames.size(), 9);
    }

    void choosingAGenuineDeviceEnablesTheToolbar()
    {
        choosePort();
        QCOMPARE(CurrentComPort, device->portPath());
        QVERIFY(window->TimerBackground()->isActive());
        QVERIFY(window->TerminalIsOpen);
        for (int i = 1; i <= 11; ++i)
            QVERIFY(window->Canvas(i)->isEnabled());
        QCOMPARE(device->receivedCount(QStringLiteral("at#hark=")), 1);
        QVERIFY(MessageBox::shownTexts().isEmpty());

        // "None" ends console access and disables the toolbar again.
        device->clearReceived();
        window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
        QVERIFY(CurrentComPort.isEmpty());
        QCOMPARE(device->receivedCount(QStringLiteral("at#kend")), 1);
        QVERIFY(!window->Canvas(4)->isEnabled());
    }

    void aDeviceThatIsNotGenuineIsRefused()
    {
        console->setGenuine(false);
        choosePort();
        QCOMPARE(device->receivedCount(QStringLiteral("at#hark=")), 3);
        QCOMPARE(MessageBox::shownTexts().first(), QStringLiteral("The connected device is not genuine."));
        QVERIFY(CurrentComPort.isEmpty());
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        QVERIFY(!window->Canvas(6)->isEnabled());
    }

    void exchangeResults()
    {
        choosePort();
        window->TerminalIsOpen = false; // as every caller of the exchange does
        const QString ok = QStringLiteral("OK") + LineEnd;
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), 0);
        QVERIFY(LastReply.startsWith(QStringLiteral("#STATUS:")));
        QVERIFY(LastReply.endsWith(ok));
        QVERIFY(!CommandBusy);

        // A line tail ends at the first line.
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("ati3") + LineEnd, LineEnd, 2000, 0, true, false), 0);
        QCOMPARE(LastReply, QStringLiteral("R7.46.0") + LineEnd);

        // An error line: result 2 and the message with the line.
        device->addFault(fault(devsim::Fault::ErrorLine, QStringLiteral("at#status"), 1, "+CME ERROR: 10"));
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), 2);
        QCOMPARE(LastReply, QStringLiteral("+CME ERROR: 10"));
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Local Port Error\r\n+CME ERROR: 10"));

        // Busy answers are sent again without using up the retries.
        device->clearReceived();
        device->addFault(fault(devsim::Fault::Busy, QStringLiteral("at#status"), 2));
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 3);

        // Silence: one retry, then the time-out message.
        device->clearReceived();
        MessageBox::clearRecord();
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#status"), -1));
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 300, 1, true, false), 1);
        QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 2);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("TIMEOUT")});
        QVERIFY(LastReply.isEmpty());
        device->clearFaults();

        // No port: -1 at once, nothing written.
        CurrentComPort.clear();
        device->clearReceived();
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), -1);
        QVERIFY(device->receivedCommands().isEmpty());
        QVERIFY(!CommandBusy);
        CurrentComPort = device->portPath();
    }

    void abortQuestionDecidesTheWait()
    {
        choosePort();
        window->TerminalIsOpen = false;
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#status"), -1));
        QTimer::singleShot(100, [] { TransferAbort = true; });
        MessageBox::setNextAnswer(MessageBox::Yes);
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, LineEnd, 5000, 0, false, false), -1);
        QVERIFY(TransferAbort);
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Are You Sure?"));
        TransferAbort = false;
    }

    void unlockWithPromptBusyAndCache()
    {
        choosePort();
        device->setConsoleOpen(false);
        passwords = {QStringLiteral("1234")};
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("at#kopen="), 2, "102: BUSY\r\n"));
        QVERIFY(UnlockConsole());
        QCOMPARE(prompts, 1);
        QCOMPARE(ConsolePassword, QStringLiteral("1234"));
        QCOMPARE(device->receivedCount(QStringLiteral("at#kopen=")), 3);

        // The cached password is sent without asking when the device confirms it.
        device->setConsoleOpen(false);
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("at#kopen="), 1, "Console access unlocked\r\n"));
        QVERIFY(UnlockConsole());
        QCOMPARE(prompts, 1);

        // A wrong typed password is reported and nothing is cached.
        ConsolePassword.clear();
        device->setConsoleOpen(false);
        passwords = {QStringLiteral("9999")};
        QVERIFY(!UnlockConsole());
        QVERIFY(MessageBox::lastShownText().startsWith(QStringLiteral("Wrong password!")));
        QVERIFY(ConsolePassword.isEmpty());
    }

    void unlockAsksForTheSimPin()
    {
        choosePort();
        device->setConsoleOpen(false);
        device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
        passwords = {QStringLiteral("1234")};
        pinCommands = {QStringLiteral("at#cpin=0000")};
        QVERIFY(UnlockConsole());
        QCOMPARE(PinPukRequest, QStringLiteral("1"));
        QCOMPARE(device->simState(), devsim::DeviceSimulator::SimState::Ready);
        QCOMPARE(device->receivedCount(QStringLiteral("at#kopen=")), 2);
        QCOMPARE(ConsolePassword, QStringLiteral("1234"));
    }

    void statusButtonRunsInsideTheFrame()
    {
        choosePort();
        TraceOutputOn = true;
        device->clearReceived();
        window->CanvasTerminal_MouseUp(6);
        const QStringList sent = device->receivedCommands();
        QCOMPARE(sent.first(), QStringLiteral("at#troff"));
        QVERIFY(sent.contains(QStringLiteral("at#status")));
        QCOMPARE(sent.last(), QStringLiteral("at#tron"));
        QVERIFY(terminal().contains(QStringLiteral("at#status")));
        QVERIFY(terminal().contains(QStringLiteral("#STATUS: IN1=0")));
        QVERIFY(window->TerminalIsOpen);
        QVERIFY(!window->AbortEnable);
        QVERIFY(window->Canvas(6)->isEnabled());
        QVERIFY(TraceOutputOn);
    }

    void operationsWithoutAPortReport()
    {
        for (int button : {3, 4, 5, 6, 7, 9, 11}) {
            MessageBox::clearRecord();
            window->Canvas(button)->setEnabled(true);
            window->CanvasTerminal_MouseUp(button);
            QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Unable to open the local port or device is not connected"));
            QVERIFY(!window->AbortEnable);
        }
        DeviceDialogs().band = [] { QFAIL("no dialog without a port"); };
        MessageBox::clearRecord();
        window->Canvas(1)->setEnabled(true);
        window->CanvasTerminal_MouseUp(1);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        for (int i = 1; i <= 11; ++i)
            window->Canvas(i)->setEnabled(i == 10);
    }

    void informationReport()
    {
        choosePort();
        DayNames[3] = QStringLiteral("Wednesday");
        window->GetDeviceInfo();
        const QString text = terminal();
        QVERIFY(text.contains(QStringLiteral(">>>>> Device Info\n\n01 Application Version: VARNO 05.12\n")));
        QVERIFY(text.contains(QStringLiteral("02 Device Name: Orvel\n")));
        QVERIFY(text.contains(QStringLiteral("07 Module HW version: 4.00\n")));
        QVERIFY(text.contains(QStringLiteral("12 GSM network registration status: Registered. Home Network\n")));
        QVERIFY(text.contains(QStringLiteral("13 Signal Quality: Excellent  48%   [") + QString(16, QLatin1Char('#'))
                              + QString(17, QLatin1Char('#')) + QStringLiteral("]\n")));
        QVERIFY(text.contains(QStringLiteral("14 Operator Selection: Operator One\n")));
        QVERIFY(text.contains(QStringLiteral("16 Service Center Address: +390000000000\n")));
        QVERIFY(text.contains(QStringLiteral("17 SIM Capability: 250\n")));
        QVERIFY(text.contains(QStringLiteral("19 CCID: 8939010000000000000\n")));
        QVERIFY(text.contains(QStringLiteral("20 Date and time of the device: Wednesday 06/03/24,12:00:00\n")));
        QVERIFY(text.contains(QStringLiteral("21 Main Supply Time (Days, Hours, Minutes):  10,04,33\n22 Battery Time")));
        QVERIFY(text.endsWith(QStringLiteral("\n\n")));
        QVERIFY(!text.contains(QStringLiteral("at#ver"))); // echo off
        QVERIFY(!OperationRunning);
    }

    void informationReportWithoutSimOrRegistration()
    {
        choosePort();
        device->setFirmwareVersion(QStringLiteral("03.90"));
        console->setAnswer(QStringLiteral("at+creg?"), {"+CREG: 0,2", "OK"});
        console->setAnswer(QStringLiteral("at+cpin?"), {"+CPIN: SIM PIN"});
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#dop"), 2));
        window->GetDeviceInfo();
        const QString text = terminal();
        QVERIFY(text.contains(QStringLiteral("03 Device Date of Production: ---\n")));
        QVERIFY(text.contains(QStringLiteral("13 Signal Quality: \n14 Operator Selection: \n")));
        QVERIFY(text.contains(QStringLiteral("17 SIM Capability: SIM Absent\n")));
        QVERIFY(!text.contains(QStringLiteral("21 ")));
        QCOMPARE(device->receivedCount(QStringLiteral("at+csq")), 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpbs")), 0);
    }

    void lastCallsStopWhenTheFirstListTimesOut()
    {
        choosePort();
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#lista"), 1));
        QTimer::singleShot(300, [] { TransferAbort = true; });
        MessageBox::setNextAnswer(MessageBox::Yes);
        window->GetDeviceLastCalls();
        QCOMPARE(device->receivedCount(QStringLiteral("at#listu")), 0);
        QVERIFY(!terminal().contains(QStringLiteral("List of calls closed by caller")));
        QVERIFY(!TransferAbort);

        window->GetDeviceLastCalls();
        QVERIFY(terminal().contains(QStringLiteral("List of calls closed by caller")));
        QCOMPARE(device->receivedCount(QStringLiteral("at#listu")), 1);
    }

    void clockIsSetAndReadBack()
    {
        choosePort();
        window->SetDeviceClock();
        QCOMPARE(device->receivedCount(QStringLiteral("at#clock=?")), 1);
        QVERIFY(console->clock().startsWith(QStringLiteral("1/") + QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))));
    }

    void powerOff()
    {
        choosePort();
        MessageBox::setNextAnswer(MessageBox::No);
        window->SetDeviceOFF();
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpof")), 0);
        QVERIFY(!CurrentComPort.isEmpty());

        MessageBox::setNextAnswer(MessageBox::Yes);
        window->Canvas(8)->setEnabled(true);
        window->CanvasTerminal_MouseUp(8);
        QVERIFY(device->poweredOff());
        QVERIFY(CurrentComPort.isEmpty());
        QVERIFY(!window->SerialTerminal()->isOpen());
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        QVERIFY(terminal().contains(QStringLiteral(">>>>> Device Power OFF\nOK\n")));
        QVERIFY(!window->Canvas(8)->isEnabled());
        QVERIFY(window->Canvas(10)->isEnabled());
    }

    void powerOffThatFailsSaysSo()
    {
        choosePort();
        console->setAnswer(QStringLiteral("at+cfun?"), {"+CFUN: 1", "OK"});
        MessageBox::setNextAnswer(MessageBox::Yes);
        window->SetDeviceOFF();
        QVERIFY(terminal().contains(QStringLiteral("KO\n")));
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Turning off the device fails"));
        QVERIFY(!CurrentComPort.isEmpty());
    }

    void simPinChange()
    {
        choosePort();
        console->setSimLock(false);
        simResults = {QStringLiteral("at#pin=0000,4321,1")};
        window->SimHandler();
        QVERIFY(!SimPinLockOn);
        QVERIFY(terminal().contains(QStringLiteral("SIM PIN OK\n")));
        QVERIFY(console->simLock());

        simResults = {QStringLiteral("at#pin=1111,2222,0")};
        window->SimHandler();
        QVERIFY(terminal().contains(QStringLiteral("SIM PIN ERROR;  PIN Remaining Attempt: 2\n")));
        QVERIFY(SimPinLockOn);
    }

    void simPukEntry()
    {
        choosePort();
        device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
        console->setPinCounts(1, 10);
        QStringList messages;
        pinCommands = {QStringLiteral("at#cpin=9999"), QStringLiteral("at#cpin=12345678,5555")};
        DeviceDialogs().pinPuk = [&] {
            messages.append(PinPukRequest + QLatin1Char('|') + PinPukMessage);
            PinPukCommand = pinCommands.isEmpty() ? QString() : pinCommands.takeFirst();
        };
        window->SimHandler();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.at(0).startsWith(QStringLiteral("1|10 REMAINING ATTEMPTS.")));
        QVERIFY(messages.at(1).startsWith(QStringLiteral("2|")));
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpin=")), 2); // the module's own form
        QCOMPARE(device->receivedCount(QStringLiteral("at#cpin=")), 0);
        QVERIFY(terminal().contains(QStringLiteral("SIM PIN OK\n")));
        QCOMPARE(device->simPin(), QStringLiteral("5555"));
    }

    void rawTerminalShowsAndSends()
    {
        choosePort();
        window->TextAreaTerminal()->clear();
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("hello"), 1, "TRACE\rline\n"));
        QTest::keyClicks(window->TextAreaTerminal(), QStringLiteral("hello"));
        QTest::keyClick(window->TextAreaTerminal(), Qt::Key_Return);
        QTRY_VERIFY(terminal().contains(QStringLiteral("TRACE\nline")));
        QVERIFY(device->receivedCommands().contains(QStringLiteral("hello")));

        // While an operation runs, typed keys are neither sent nor shown.
        window->WindowTerminalEnable(false);
        const QString before = terminal();
        QTest::keyClicks(window->TextAreaTerminal(), QStringLiteral("x"));
        QCOMPARE(terminal(), before);
        window->WindowTerminalEnable(true);

        QMenu menu;
        QVERIFY(window->TextAreaTerminal_ConstructContextualMenu(&menu));
        QCOMPARE(menu.actions().first()->data().toString(), QStringLiteral("CopyAll"));
        window->TextAreaTerminal_ContextualMenuAction(QStringLiteral("ClearAll"));
        QVERIFY(terminal().isEmpty());
        QMenu empty;
        QVERIFY(!window->TextAreaTerminal_ConstructContextualMenu(&empty));
    }

    void lostConnectionReturnsToNoPort()
    {
        choosePort();
        device->hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(CurrentComPort.isEmpty(), 6000);
        QVERIFY(MessageBox::lastShownText().startsWith(QStringLiteral("LOST CONNECTION.")));
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        QVERIFY(!window->TimerBackground()->isActive());
        QVERIFY(!window->Canvas(4)->isEnabled());
        QVERIFY(window->Canvas(0)->isEnabled());
    }

    void hoverShowsPromptAndFace()
    {
        window->CanvasTerminal_MouseEnter(4); // disabled without a port
        QCOMPARE(window->LabelTerminalPrompt()->text(), QStringLiteral("Device Info"));
        QCOMPARE(window->Canvas(4)->Backdrop(), WindowTerminal::NormalPicture(4));
        window->CanvasTerminal_MouseEnter(0);
        QCOMPARE(window->LabelTerminalPrompt()->text(), QStringLiteral("Exit"));
        QCOMPARE(window->Canvas(0)->Backdrop(), WindowTerminal::OverPicture(0));
        window->CanvasTerminal_MouseExit(0);
        QVERIFY(window->LabelTerminalPrompt()->text().isEmpty());
    }
};

QTEST_MAIN(TestPerrowConsole)
#include "tst_perrow_console.moc"
