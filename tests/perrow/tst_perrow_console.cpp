/*
 * Drives the terminal window and the console functions behind it against a simulated device on a
 * serial port, and checks both what the device received and what the user saw. init() builds a
 * fresh simulator, scripts the dialogs through DeviceDialogs() and clears the terminal; a test
 * then usually calls choosePort(), triggers an operation and compares the received commands, the
 * recorded message boxes and the terminal text. Session state such as CurrentComPort,
 * TransferAbort, OperationRunning and ConsolePassword is global to the program, so init() and
 * cleanup() must bring it back to the state without a port between tests. Unhappy paths come from
 * faults queued on the simulator before the command they apply to is sent.
 */
#include "perrow/App.h"
#include "perrow/ConsoleDialogs.h"
#include "perrow/ConsoleModule.h"
#include "perrow/WindowPINPUK.h"
#include "perrow/WindowTerminal.h"

#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/support/WhenReady.h"
#include "tests/platform/WakeUpCount.h"
#include "tests/support/Headless.h"
#include "tests/support/StateGuards.h"
#include "tools/devsim/ConsoleCommands.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSerialPort>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <memory>

using namespace ConsoleModule;
using platform::MessageBox;

// A test row is one round of init(), the test function and cleanup(). The members below are what
// those three share; what the program itself keeps between rounds lives outside this class and has
// to be reset by hand.
class TestPerrowConsole : public QObject {
    Q_OBJECT

    std::unique_ptr<devsim::DeviceSimulator> device;
    // Built on *device, so it is created after the simulator in init() and released before it in
    // cleanup().
    std::unique_ptr<devsim::ConsoleCommands> console;
    // Fetched from WindowTerminalInstance() and not owned here. It is null until the first init()
    // has run, which is why init() tests it before touching the port chooser.
    WindowTerminal *window = nullptr;
    // This list and the two after it are queues of scripted user input. The hooks set in init()
    // take from the front, and an empty queue yields an empty string, which the program treats as
    // a cancelled dialog.
    QStringList passwords;
    QStringList pinCommands;
    QStringList simResults;
    // Counts password dialogs, so that a test can tell a cached password from one that was asked
    // for again.
    int prompts = 0;

    // toPlainText() joins the text blocks with a single LF, so expected terminal text is written
    // with "\n" although the device sends CR LF.
    QString terminal() const { return window->TextAreaTerminal()->toPlainText(); }

    // Lists the simulated device's port and chooses it.
    void choosePort()
    {
        // The variable has to be set before the scan, because the simulator's port gets into the
        // list of ports through it.
        qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
        // The chooser is disabled while its rows are rebuilt and enabled again before a row is
        // picked, so the pick in the last line is made on an enabled chooser, as a user would make
        // it.
        window->ComboCOM()->setEnabled(false);
        ScanComPorts();
        window->ComboCOM()->setEnabled(true);
        // Picking the row runs the whole opening sequence, including the check of the device,
        // before this call returns. The row is the port's index in the platform's list, which
        // relies on the chooser listing the ports in that same order with "None" after them.
        window->ComboCOM()->setCurrentIndex(int(platform::SerialPortNames().indexOf(device->portPath())));
    }

    // The colour of the terminal's character at position.
    QColor colourAt(int position) const
    {
        // A cursor without a selection reports the format of the character before it, hence the
        // step of one: for position 0 the cursor stands at 1 and reads character 0.
        QTextCursor cursor(window->TextAreaTerminal()->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat().foreground().color();
    }

    // Runs the real PIN/PUK window for each request and acts on it as a
    // user: a code typed and confirmed with Return, or (an empty action) a
    // close by the window manager.
    void scriptPinPukWindows(const QStringList &actions)
    {
        // Replaces the stub from init(), which fills PinPukCommand directly, by the real modal
        // window. That window blocks its caller in an event loop of its own, so the user's part
        // has to come from a timer that fires inside that loop.
        DeviceDialogs().pinPuk = [] { ShowPinPukDialog(); };
        // Made a child of the test object so that cleanup() can find and delete it if the expected
        // windows never appear.
        auto *timer = new QTimer(this);
        timer->setInterval(20);
        // Held by a shared pointer because the list must outlive this function, and because the
        // lambda, whose captures are constant, still has to take entries from it.
        auto remaining = std::make_shared<QStringList>(actions);
        connect(timer, &QTimer::timeout, timer, [timer, remaining] {
            auto *dialog = qobject_cast<WindowPINPUK *>(QApplication::activeModalWidget());
            // A tick may find no window yet, or one that was already answered and is still
            // closing. The property marks a window as used, so one action goes to one window.
            if (!dialog || !dialog->isVisible() || dialog->property("handled").toBool())
                return;
            // Set before the input is sent, since handling Return or the close may run events and
            // let the timer fire again for the same window.
            dialog->setProperty("handled", true);
            // One action is used for each window: {"1111", "", ""} types a code into the first
            // window and closes the next two.
            const QString action = remaining->isEmpty() ? QString() : remaining->takeFirst();
            if (action.isEmpty()) {
                // Sent to the native window handle, the way a close from the window system
                // arrives, rather than by calling close() on the widget.
                QEvent close(QEvent::Close);
                QCoreApplication::sendEvent(dialog->windowHandle(), &close);
            } else {
                QTest::keyClicks(dialog->SimTFPIN(), action);
                QTest::keyClick(dialog->SimTFPIN(), Qt::Key_Return);
            }
            // The timer ends with the last action, so a second script may be started later in the
            // same test. It is deleted later and not at once, because this code is running in a
            // slot connected to it.
            if (remaining->isEmpty()) {
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
    }

    // The bytes of the commands as written: the PIN and PUK commands end
    // with CR alone, every other command with CR LF.
    static qint64 bytesOfCommands(const QStringList &commands)
    {
        // Received commands are compared without their line ends, so the line end has to be
        // checked through the number of bytes. For example "at#cpin=0000" counts 12 + 1 = 13 bytes
        // and "at#kopen="1234"" counts 15 + 2 = 17.
        qint64 bytes = 0;
        for (const QString &command : commands) {
            // The "=" is part of both prefixes, so the query "at+cpin?" counts as an ordinary
            // command with CR LF.
            const bool pin = command.startsWith(QStringLiteral("at+cpin=")) || command.startsWith(QStringLiteral("at#cpin="));
            bytes += command.size() + (pin ? 1 : 2);
        }
        return bytes;
    }

    // Builds a fault for commands given by their beginning, such as "at#hark=". The default
    // applies it to one sending; the tests pass -1 where it must last until clearFaults().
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
        // Runs once, before any init(), so both modes are in force before the first window or
        // message box can appear.
        testsupport::EnterHeadlessTestMode();
        // In this mode message boxes are recorded and answered from setNextAnswer() instead of
        // waiting for a user. The tests read them back through shownTexts() and lastShownText().
        MessageBox::setTestMode(true);
    }

    // Qt Test calls this before each test function and again before each data row, so rows do not
    // inherit the simulator, the scripts or the terminal text of the row before.
    void init()
    {
        // The termination signal test leaves this flag set when it ends the program's loops, and a
        // later exchange must not start under it.
        platform::SetProgramEnding(false);
        testsupport::ResetScriptedDialogs();
        MessageBox::clearRecord();
        if (window && !CurrentComPort.isEmpty())
            window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
        // The reset comes after a port still chosen has been given up through the chooser, so that
        // the old session ends by the normal path while its state is still there.
        resetForTests();
        App_Event_Open();
        passwords.clear();
        pinCommands.clear();
        simResults.clear();
        prompts = 0;
        // An empty answer stands for a cancelled prompt. A test that queues one password and
        // causes two prompts therefore sees the second one cancelled, and prompts tells it so.
        DeviceDialogs().consolePassword = [this] {
            ++prompts;
            return passwords.isEmpty() ? QString() : passwords.takeFirst();
        };
        // This hook returns nothing: the PIN/PUK window hands its result over in the global
        // PinPukCommand, and an empty command there means that no code is to be sent.
        DeviceDialogs().pinPuk = [this] { PinPukCommand = pinCommands.isEmpty() ? QString() : pinCommands.takeFirst(); };
        DeviceDialogs().simPin = [this] { return simResults.isEmpty() ? QString() : simResults.takeFirst(); };
        // The band and audio dialogs have no scripted result; empty hooks keep their buttons from
        // opening a real window.
        DeviceDialogs().band = [] {};
        DeviceDialogs().audioTest = [] {};
        device = std::make_unique<devsim::DeviceSimulator>();
        QVERIFY(device->start());
        // Trace output on and console access open is the default for a test. Most operations then
        // run without a password prompt, and a test that needs the unlocking calls
        // setConsoleOpen(false) itself.
        device->setTraceOn(true);
        device->setConsoleOpen(true);
        console = std::make_unique<devsim::ConsoleCommands>(*device);
        window = WindowTerminalInstance();
        // Cleared so that searches and positions in the terminal text refer to this test's output
        // alone.
        window->TextAreaTerminal()->clear();
    }

    // Also runs after a test that failed half-way, so it relies on nothing the test should have
    // undone.
    void cleanup()
    {
        if (!CurrentComPort.isEmpty())
            window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
        // The port is closed and the background timer stopped before the simulator goes away.
        // Otherwise the disappearing device could be taken for a lost connection and reported.
        window->SerialTerminal()->close();
        window->TimerBackground()->stop();
        // In this order because console was built on *device.
        console.reset();
        device.reset();
        // What a test that failed half-way may have left set: the scripts
        // of PIN/PUK windows that never came among them, which would answer
        // a later test's window.
        qDeleteAll(findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly));
        // These are globals of the program and survive the simulator: a leftover abort or ending
        // flag would change how the next test's exchanges end.
        platform::SetProgramEnding(false);
        TransferAbort = false;
        testsupport::ResetScriptedDialogs();
        qunsetenv("EXTRA_SERIAL_PORTS");
    }

    void openedWindowIsInItsNoPortState()
    {
        QCOMPARE(WindowTerminalInstance(), window);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Perrow ")));
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        // Without a port button 10 alone of 1 to 11 is enabled. Button 0, the exit, is enabled in
        // either state and is checked separately.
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
        // A device that passes is challenged once; further challenges are sent only after a wrong
        // answer, as the next test shows.
        QCOMPARE(device->receivedCount(QStringLiteral("at#hark=")), 1);
        QVERIFY(MessageBox::shownTexts().isEmpty());

        // "None" ends console access and disables the toolbar again.
        device->clearReceived();
        // The last row of the chooser is "None", whatever the number of ports before it. The
        // received commands are cleared first so that the "at#kend" counted below belongs to this
        // step.
        window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
        QVERIFY(CurrentComPort.isEmpty());
        QCOMPARE(device->receivedCount(QStringLiteral("at#kend")), 1);
        QVERIFY(!window->Canvas(4)->isEnabled());
    }

    void aDeviceThatIsNotGenuineIsRefused()
    {
        // Must precede choosePort(), because the check runs while the port is being chosen.
        console->setGenuine(false);
        choosePort();
        // A wrong answer is given two more chances: three challenges in total, then one message
        // and a return to "None".
        QCOMPARE(device->receivedCount(QStringLiteral("at#hark=")), 3);
        // One challenge of two three-digit numbers, sent the same each time.
        const QStringList challenges = device->receivedCommands().filter(QStringLiteral("at#hark="));
        // Neither number may begin with 0, so each lies in 100 to 999 and the six digits split
        // without a separator: "at#hark=123456" would be 123 and 456.
        QVERIFY2(QRegularExpression(QStringLiteral("^at#hark=[1-9][0-9]{2}[1-9][0-9]{2}$")).match(challenges.first()).hasMatch(),
                 qPrintable(challenges.first()));
        // The first challenge occurs three times among three, which proves that the numbers are
        // not drawn anew for a repeat.
        QCOMPARE(challenges.count(challenges.first()), 3);
        QCOMPARE(MessageBox::shownTexts().first(), QStringLiteral("The connected device is not genuine."));
        QVERIFY(CurrentComPort.isEmpty());
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        QVERIFY(!window->Canvas(6)->isEnabled());
    }

    void aDeviceAnsweringInFormRunsEveryToolbarOperation()
    {
        // The default check: the form alone, digits our own rule would refuse.
        console->setChallenge(devsim::ConsoleCommands::Challenge::FormOnly);
        choosePort();
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(CurrentComPort, device->portPath());
        // Each button is paired with the beginning of a command that shows its operation ran.
        // Button 8 stands last because switching the device off ends the session and disables the
        // other buttons.
        const struct {
            int button;
            const char *command;
        } operations[] = {{3, "at#clock=?"}, {4, "at#ver"}, {5, "at#log"}, {6, "at#status"},
                          {7, "at#listu"},  {9, "at#way"},  {11, "at#pin="}, {8, "at+cpof"}};
        // Used by button 11, whose SIM window would otherwise return an empty string and send
        // nothing.
        simResults = {QStringLiteral("at#pin=0000,4321,1")};
        for (const auto &operation : operations) {
            QVERIFY2(window->Canvas(operation.button)->isEnabled(), operation.command);
            // The question before the power-off defaults to No, so Yes has to be queued
            // immediately before the click.
            if (operation.button == 8)
                MessageBox::setNextAnswer(MessageBox::Yes);
            window->CanvasTerminal_MouseUp(operation.button);
            // Exactly one sending is required: a second one would mean that a button ran its
            // operation twice or that an exchange was repeated.
            QVERIFY2(device->receivedCount(QLatin1String(operation.command)) == 1, operation.command);
        }
        QVERIFY(device->poweredOff());
        bool bandShown = false;
        bool soundShown = false;
        // Both hooks refer to local variables and stay installed when the test returns, so nothing
        // may open these dialogs after that. cleanup() resets the hooks next.
        DeviceDialogs().band = [&] { bandShown = true; };
        DeviceDialogs().audioTest = [&] { soundShown = true; };
        // The power-off left the program without a port, so the simulator is switched on again and
        // the port chosen afresh before the two dialog buttons are tried.
        device->setPoweredOff(false);
        choosePort();
        window->CanvasTerminal_MouseUp(1);
        window->CanvasTerminal_MouseUp(2);
        QVERIFY(bandShown && soundShown);
        QCOMPARE(DeviceTypeReply, QStringLiteral("Orvel"));
        // Power off asks its question; nothing else was shown.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
    }

    void refusedCheckEndsTheSessionWithOneMessage_data()
    {
        QTest::addColumn<bool>("rule");
        QTest::addColumn<int>("challenge");
        QTest::addColumn<bool>("silent");
        // The number of "at#hark=" commands expected, not an input. The input columns are rule,
        // challenge and silent.
        QTest::addColumn<int>("challenges");
        QTest::addColumn<QString>("message");
        using C = devsim::ConsoleCommands::Challenge;
        const QString refused = QStringLiteral("The connected device is not genuine.");
        QTest::newRow("rule, digits of another rule") << true << int(C::FormOnly) << false << 3 << refused;
        QTest::newRow("form, not in form") << false << int(C::Wrong) << false << 3 << refused;
        // Silence is not treated like a wrong answer: there is no second or third challenge, and
        // the text of the time-out is the single message, without the one about a device that is
        // not genuine.
        QTest::newRow("rule, no answer") << true << int(C::Rule) << true << 1 << QStringLiteral("TIMEOUT");
    }

    void refusedCheckEndsTheSessionWithOneMessage()
    {
        QFETCH(bool, rule);
        QFETCH(int, challenge);
        QFETCH(bool, silent);
        QFETCH(int, challenges);
        QFETCH(QString, message);
        // Set after init() has reset the program and before choosePort(), which runs the check
        // with this setting.
        DeviceCheckSetting = rule ? ReplyText::DeviceCheck::Rule : ReplyText::DeviceCheck::Form;
        console->setChallenge(devsim::ConsoleCommands::Challenge(challenge));
        if (silent)
            device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#hark=")));
        choosePort();
        QCOMPARE(device->receivedCount(QStringLiteral("at#hark=")), challenges);
        // The whole list is compared, so a second box after the refusal would fail the test as
        // well as a wrong text.
        QCOMPARE(MessageBox::shownTexts(), QStringList{message});
        // A refused device is still sent the command that ends console access before the port is
        // closed.
        QCOMPARE(device->receivedCommands().last(), QStringLiteral("at#kend"));
        QVERIFY(!window->SerialTerminal()->isOpen());
        QVERIFY(CurrentComPort.isEmpty());
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(window->Canvas(i)->isEnabled(), i == 10);
    }

    void theRuleSettingAcceptsTheSimulator()
    {
        // No setChallenge() call is needed here: the simulator's default answers satisfy the
        // stricter rule too, not just the form.
        DeviceCheckSetting = ReplyText::DeviceCheck::Rule;
        choosePort();
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QVERIFY(window->Canvas(6)->isEnabled());
    }

    void aCancelLeftBehindDoesNotQuestionTheCheck()
    {
        TransferAbort = true; // as an exchange given up earlier leaves it
        choosePort();
        // If the check took the old flag for a cancel of its own, the question "Are You Sure?"
        // would be recorded here.
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(CurrentComPort, device->portPath());
        QVERIFY(window->Canvas(6)->isEnabled());
    }

    // Walks through the results of SendTerminalToDevice(): 0 when the tail has arrived, 1 on a
    // time-out, 2 on an error line and -1 when there is no port. The arguments used here are the
    // command, the tail that ends the answer, the time-out in milliseconds and the number of
    // retries.
    void exchangeResults()
    {
        choosePort();
        window->TerminalIsOpen = false; // as every caller of the exchange does
        const QString ok = QStringLiteral("OK") + LineEnd;
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), 0);
        QVERIFY(LastReply.startsWith(QStringLiteral("#STATUS:")));
        QVERIFY(LastReply.endsWith(ok));
        // The busy flag must be released on each way out, since other code asks it whether an
        // exchange is waiting. It is checked again after the early return for a missing port.
        QVERIFY(!CommandBusy);

        // A line tail ends at the first line.
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("ati3") + LineEnd, LineEnd, 2000, 0, true, false), 0);
        QCOMPARE(LastReply, QStringLiteral("R7.46.0") + LineEnd);

        // An error line: result 2 and the message with the line.
        device->addFault(fault(devsim::Fault::ErrorLine, QStringLiteral("at#status"), 1, "+CME ERROR: 10"));
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), 2);
        // On an error LastReply holds the error line without its line end, while after a success
        // it keeps the tail, as the endsWith() check above shows.
        QCOMPARE(LastReply, QStringLiteral("+CME ERROR: 10"));
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Local Port Error\r\n+CME ERROR: 10"));

        // Busy answers are sent again without using up the retries.
        device->clearReceived();
        device->addFault(fault(devsim::Fault::Busy, QStringLiteral("at#status"), 2));
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), 0);
        // Two busy answers and the real one make three sendings although the call allows 0
        // retries.
        QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 3);

        // Silence: one retry, then the time-out message.
        device->clearReceived();
        MessageBox::clearRecord();
        // The fault has to last beyond one sending, or the retry would be answered. With 300 ms
        // and one retry the command goes out twice before result 1.
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#status"), -1));
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 300, 1, true, false), 1);
        QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 2);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("TIMEOUT")});
        // A reply left from the exchange before would look like an answer to this one, so a
        // time-out has to leave LastReply empty.
        QVERIFY(LastReply.isEmpty());
        device->clearFaults();

        // No port: -1 at once, nothing written.
        CurrentComPort.clear();
        device->clearReceived();
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok, 2000, 0, true, false), -1);
        QVERIFY(device->receivedCommands().isEmpty());
        QVERIFY(!CommandBusy);
        // Put back so that cleanup() sees a chosen port and ends the session by way of the
        // chooser.
        CurrentComPort = device->portPath();
    }

    // How the exchange reads what the device sends: line ends, letter case,
    // error lines and the tail, each answer sent as it stands.
    void exchangeReadsAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("lastReply");
        const QString ok = QStringLiteral("OK\r\n");
        const QString le = QStringLiteral("\r\n");
        QTest::newRow("OK after an empty line") << QByteArray("\r\nOK\r\n") << ok << 0 << ok;
        QTest::newRow("LF CR before the answer") << QByteArray("\n\rOK\r\n") << ok << 0 << ok;
        QTest::newRow("line tail ends at the first line")
            << QByteArray("\r\nR7.46\r\n\r\nOK\r\n") << le << 0 << QStringLiteral("R7.46\r\n");
        // The tail is compared with regard to letter case, so "ok" leaves the exchange waiting
        // until the time-out, and LastReply is empty afterwards.
        QTest::newRow("lower-case ok is no tail") << QByteArray("ok\r\n") << ok << 1 << QString();
        QTest::newRow("LF alone never ends the tail") << QByteArray("OK\n") << ok << 1 << QString();
        QTest::newRow("CR alone never ends a CR LF tail") << QByteArray("OK\r") << ok << 1 << QString();
        // Error lines are recognised in either case, unlike the tail. LastReply keeps the letters
        // as the device sent them.
        QTest::newRow("lower-case error line") << QByteArray("error\r\n") << ok << 2 << QStringLiteral("error");
        // An error counts in the first line that holds text. Once "R7.46" has come, "ERROR" is
        // ordinary answer text, and the exchange runs into its time-out because the tail never
        // arrives.
        QTest::newRow("ERROR after a text line is no error")
            << QByteArray("R7.46\r\nERROR\r\n") << ok << 1 << QString();
        // The line must begin with the error word. With a blank in front it is ordinary text and
        // stays in the reply in front of the tail.
        QTest::newRow("blank before ERROR is no error")
            << QByteArray(" ERROR\r\nOK\r\n") << ok << 0 << QStringLiteral(" ERROR\r\nOK\r\n");
        // The numbers 113 and 114 after "ERROR" are exceptions that do not end the exchange. This
        // row gives no tail and times out, the next one goes on to "OK" and succeeds. Another
        // number, such as the 110 in the unlock tests, is an error.
        QTest::newRow("ERROR 113 is no error") << QByteArray("ERROR 113\r\n") << ok << 1 << QString();
        QTest::newRow("ERROR 114 then the tail")
            << QByteArray("ERROR 114\r\nOK\r\n") << ok << 0 << QStringLiteral("ERROR 114\r\nOK\r\n");
        QTest::newRow("numbered error, lower case")
            << QByteArray("\r\n+cme error: 3\r\n") << ok << 2 << QStringLiteral("+cme error: 3");
        // Leading line ends do not satisfy an empty tail but the first real character does. That
        // character is not put into LastReply, which is empty after the success.
        QTest::newRow("empty tail, first character") << QByteArray("\r\nX") << QString() << 0 << QString();
    }
    void exchangeReadsAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, tail);
        choosePort();
        window->TerminalIsOpen = false;
        OperationRunning = true; // error lines without a message box
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("at#status"), 1, answer));
        // Rows that expect result 1 wait out the full 400 ms; the others end as soon as the tail
        // or the error line is complete.
        const int result = window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, tail, 400, 0, false, false);
        // Restored before the checks, because a failing check leaves the function at once and
        // would skip it.
        OperationRunning = false;
        device->clearFaults();
        QTEST(result, "result");
        QTEST(LastReply, "lastReply");
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void aTalkingDeviceStillTimesOut()
    {
        // The answer comes a byte at a time for far longer than the time-out
        // (five seconds and more) and never holds the tail: the time-out
        // still ends the wait.
        choosePort();
        window->TerminalIsOpen = false;
        devsim::Fault slow = fault(devsim::Fault::Split, QStringLiteral("at#status"), 1,
                                   QByteArray(1000, 'x') + "\r\nOK\r\n");
        // The answer is 1000 + 6 bytes, one every 5 ms, so it takes about five seconds. The limits
        // are a time-out of 300 ms and a bound of 3000 ms: if each byte restarted the time-out,
        // the wait would last as long as the answer and exceed the bound.
        slow.pieceSize = 1;
        slow.pieceDelayMs = 5;
        device->addFault(slow);
        QElapsedTimer clock;
        clock.start();
        const int result = window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd,
                                                        QStringLiteral("NEVER\r\n"), 300, 0, false, false);
        const qint64 waited = clock.elapsed();
        device->clearFaults();
        QCOMPARE(result, 1);
        QVERIFY2(waited < 3000, qPrintable(QString::number(waited)));
    }

    void abortQuestionDecidesTheWait()
    {
        choosePort();
        window->TerminalIsOpen = false;
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#status"), -1));
        // Cancelled while the exchange waits for the answer.
        QObject context;
        // The flag is raised when the simulator has received the command, so the cancel falls into
        // the wait for the answer and not before the sending.
        testsupport::OnFirstCommand(device.get(), QStringLiteral("at#status"), &context, [] { TransferAbort = true; });
        MessageBox::setNextAnswer(MessageBox::Yes);
        // The result is -1 long before the 5000 ms are over, because the cancel is confirmed with
        // Yes. The flag stays set afterwards so that the caller can see why the exchange ended;
        // cleanup() clears it.
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, LineEnd, 5000, 0, false, false), -1);
        QVERIFY(TransferAbort);
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Are You Sure?"));
    }

    void unlockWithPromptBusyAndCache()
    {
        choosePort();
        device->setConsoleOpen(false);
        passwords = {QStringLiteral("1234")};
        // Two busy answers, then the simulator's own. The three sendings below share one prompt,
        // which shows that the typed password is repeated without asking again.
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("at#kopen="), 2, "102: BUSY\r\n"));
        QVERIFY(UnlockConsole());
        QCOMPARE(prompts, 1);
        QCOMPARE(ConsolePassword, QStringLiteral("1234"));
        QCOMPARE(device->receivedCount(QStringLiteral("at#kopen=")), 3);
        // The password goes between double quotes.
        QCOMPARE(device->receivedCommands().count(QStringLiteral("at#kopen=\"1234\"")), 3);

        // The cached password is sent without asking when the device confirms it.
        device->setConsoleOpen(false);
        // The queue of passwords is empty by now, so a second prompt would cancel the unlocking.
        // The count staying at 1 proves that the cached password was used.
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("at#kopen="), 1, "Console access unlocked\r\n"));
        QVERIFY(UnlockConsole());
        QCOMPARE(prompts, 1);

        // A wrong typed password is reported and nothing is cached.
        ConsolePassword.clear();
        // The cache is emptied first so that the prompt appears and the wrong password comes from
        // the user.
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
        // The SIM waiting for its PIN makes the simulator answer the password with a PIN request,
        // so the password goes out twice: once before the PIN and once after it, which gives the
        // count of 2 below.
        device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
        passwords = {QStringLiteral("1234")};
        pinCommands = {QStringLiteral("at#cpin=0000")};
        qint64 written = 0;
        QObject context;
        // The context object ends the connection when the test returns, so the lambda cannot run
        // after the counter it refers to is gone.
        connect(window->SerialTerminal(), &QSerialPort::bytesWritten, &context, [&written](qint64 n) { written += n; });
        // The counter starts at 0 and the command list is emptied at the same point, so the two
        // sides of the comparison cover the same traffic.
        device->clearReceived();
        QVERIFY(UnlockConsole());
        QCOMPARE(written, bytesOfCommands(device->receivedCommands()));
        // "1" is the request for a PIN and "2" the one for a PUK, as the SIM tests further down
        // show.
        QCOMPARE(PinPukRequest, QStringLiteral("1"));
        QCOMPARE(device->simState(), devsim::DeviceSimulator::SimState::Ready);
        QCOMPARE(device->receivedCount(QStringLiteral("at#kopen=")), 2);
        QCOMPARE(ConsolePassword, QStringLiteral("1234"));
    }

    void unlockOpensOnlyOnTheDevicesWord_data()
    {
        QTest::addColumn<QByteArray>("passwordReply"); // empty: no answer, the user cancels the wait
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("pinReply");      // empty: no answer, the user cancels the wait
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("messages");
        const QString portError = QStringLiteral("Local Port Error");
        const QString sure = QStringLiteral("Are You Sure?");
        // Qt Test checks the type of a value against its column. A plain literal is stored as
        // QString, which suits typed and pin, while the two reply columns need an explicit
        // QByteArray.
        QTest::newRow("password accepted") << QByteArray("103: CONSOLE OPEN\r\n") << "1234" << QByteArray() << ""
                                           << true << QStringList();
        QTest::newRow("console unlocked") << QByteArray("Console access unlocked\r\n") << "1234" << QByteArray() << ""
                                          << true << QStringList();
        // An unknown answer and an error line give different texts. The first is the reply as
        // read, with its CR still on it, joined by LF; the second is the bare line, joined by CR
        // LF.
        QTest::newRow("unknown answer") << QByteArray("104: Console locked\r\n") << "1234" << QByteArray() << ""
                                        << false << QStringList{portError + "\n104: Console locked\r"};
        QTest::newRow("error line") << QByteArray("ERROR 110: CONSOLE LOCKED\r\n") << "1234" << QByteArray() << ""
                                    << false << QStringList{portError + "\r\nERROR 110: CONSOLE LOCKED"};
        QTest::newRow("SIM missing") << QByteArray("003: SIM MISSING\r\n") << "1234" << QByteArray() << "" << false
                                     << QStringList{QStringLiteral("SIM Missing")};
        QTest::newRow("permanently locked")
            << QByteArray("Console permanently locked\r\n") << "1234" << QByteArray() << "" << false
            << QStringList{QStringLiteral("A wrong password has been entered 20 times to protect sensitive data the "
                                          "console interface is permanently locked")};
        QTest::newRow("abort confirmed") << QByteArray() << "1234" << QByteArray() << "" << false << QStringList{sure};
        // No password is typed here, so the prepared answer is never used and no message appears:
        // cancelling is not an error.
        QTest::newRow("password cancelled") << QByteArray("103: CONSOLE OPEN\r\n") << "" << QByteArray() << ""
                                            << false << QStringList();
        // An empty pin column leaves the queue empty, so the PIN window counts as cancelled. The
        // unlocking fails quietly, as it does for a cancelled password.
        QTest::newRow("PIN cancelled") << QByteArray("001: SIM PIN\r\n") << "1234" << QByteArray() << "" << false
                                       << QStringList();
        QTest::newRow("PIN error line") << QByteArray("001: SIM PIN\r\n") << "1234" << QByteArray("ERROR\r\n")
                                        << "at#cpin=0000" << false << QStringList{portError + "\r\nERROR"};
        QTest::newRow("PIN abort confirmed") << QByteArray("001: SIM PIN\r\n") << "1234" << QByteArray()
                                             << "at#cpin=0000" << false << QStringList{sure};
        QTest::newRow("PIN unknown answer") << QByteArray("001: SIM PIN\r\n") << "1234" << QByteArray("Done\r")
                                            << "at#cpin=0000" << false << QStringList{portError + "\nDone\r"};
    }

    void unlockOpensOnlyOnTheDevicesWord()
    {
        QFETCH(QByteArray, passwordReply);
        QFETCH(QString, typed);
        QFETCH(QByteArray, pinReply);
        QFETCH(QString, pin);
        QFETCH(bool, open);
        QFETCH(QStringList, messages);
        choosePort();
        device->setConsoleOpen(false);
        device->clearReceived();
        passwords = {typed};
        if (!pin.isEmpty())
            pinCommands = {pin};
        const bool silentPassword = passwordReply.isEmpty();
        // An empty pinReply means silence only if a PIN is typed in this row. Without that test
        // the rows that never reach the PIN would wait for a command that is not sent.
        const bool silentPin = !pin.isEmpty() && pinReply.isEmpty();
        device->addFault(silentPassword ? fault(devsim::Fault::Silence, QStringLiteral("at#kopen="))
                                        : fault(devsim::Fault::Reply, QStringLiteral("at#kopen="), 1, passwordReply));
        if (!pin.isEmpty()) {
            device->addFault(silentPin ? fault(devsim::Fault::Silence, QStringLiteral("at#cpin="))
                                       : fault(devsim::Fault::Reply, QStringLiteral("at#cpin="), 1, pinReply));
        }
        // The silent command is cancelled while its answer is waited for.
        QObject context;
        // At most one of the two commands is silent in a row, so a single cancel on its first
        // arrival is enough.
        if (silentPassword || silentPin) {
            testsupport::OnFirstCommand(device.get(),
                                        silentPassword ? QStringLiteral("at#kopen=") : QStringLiteral("at#cpin="),
                                        &context, [] { TransferAbort = true; });
            MessageBox::setNextAnswer(MessageBox::Yes);
        }
        QCOMPARE(UnlockConsole(), open);
        // Compares the complete list, so the rows with an empty list also prove that the unlocking
        // stays quiet.
        QCOMPARE(MessageBox::shownTexts(), messages);
        QCOMPARE(ConsoleAccessOpen, !typed.isEmpty()); // "at#kend" is owed once a password went out
        // Cleared before the next step, because a cancel still pending would keep the status
        // operation from running for a reason other than the locked console.
        TransferAbort = false;

        // The operation stops when the console stays locked.
        if (!open) {
            // With the faults gone the simulator judges the password itself and refuses "9999", so
            // the status command must not follow.
            device->clearFaults();
            device->clearReceived();
            passwords = {QStringLiteral("9999")};
            window->GetDeviceStatus();
            QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 0);
        }
    }

    // Each trace command is sent only when the recorded state calls for it,
    // and not while a cancel is pending.
    void traceCommandsFollowTheRecordedState()
    {
        choosePort();
        // Sets the program's record alone; the simulator still has its trace on from init(). That
        // nothing is sent proves that the record decides.
        TraceOutputOn = false;
        device->clearReceived();
        TraceOff(false);
        QVERIFY(device->receivedCommands().isEmpty());
        // As inside an operation: the raw terminal leaves the answers alone.
        window->TerminalIsOpen = false;
        TraceOn(false);
        // The second call finds the record already set, so a single "at#tron" is expected for the
        // pair.
        TraceOn(false);
        QCOMPARE(device->receivedCommands(), QStringList{QStringLiteral("at#tron")});
        QVERIFY(TraceOutputOn);
        TransferAbort = true;
        // With a cancel pending the command is not sent and the record is not changed either. That
        // is why the same call still has something to do once the flag is cleared.
        TraceOff(false);
        TransferAbort = false;
        window->TerminalIsOpen = true;
        TraceOff(false);
        TraceOff(false);
        // The exact list shows that of the seven calls so far only two wrote to the device.
        QCOMPARE(device->receivedCommands(), (QStringList{QStringLiteral("at#tron"), QStringLiteral("at#troff")}));
        QVERIFY(!TraceOutputOn);
        QVERIFY(window->TerminalIsOpen); // as it was before
        TransferAbort = true;
        TraceOn(false);
        TransferAbort = false;
        QCOMPARE(device->receivedCommands().size(), 2);
        QVERIFY(!TraceOutputOn);
        QVERIFY(MessageBox::shownTexts().isEmpty()); // no abort question either
    }

    void statusButtonRunsInsideTheFrame()
    {
        choosePort();
        // With the trace recorded as on, the frame around an operation has to switch it off first
        // and on again last, which makes both ends of the frame visible among the received
        // commands.
        TraceOutputOn = true;
        device->clearReceived();
        window->CanvasTerminal_MouseUp(6);
        const QStringList sent = device->receivedCommands();
        QCOMPARE(sent.first(), QStringLiteral("at#troff"));
        QVERIFY(sent.contains(QStringLiteral("at#status")));
        QCOMPARE(sent.last(), QStringLiteral("at#tron"));
        // The command echoed in green, the answer in yellow.
        const int command = int(terminal().indexOf(QStringLiteral("at#status")));
        // indexOf() gives -1 for missing text, so the next check covers presence as well as the
        // order of command and answer.
        const int answer = int(terminal().indexOf(QStringLiteral("#STATUS: IN1=0")));
        QVERIFY(command >= 0 && answer > command);
        QCOMPARE(colourAt(command), QColor(WindowTerminal::Green));
        QCOMPARE(colourAt(answer), QColor(WindowTerminal::Yellow));
        // Each CR LF of the answer echoed as one line break.
        QVERIFY2(terminal().contains(QStringLiteral("BAT=4.10V\nOK\n")), qPrintable(terminal()));
        // From here on the state from before the click has to be back: the raw terminal reads the
        // port again, nothing can be aborted and the button is usable.
        QVERIFY(window->TerminalIsOpen);
        QVERIFY(!window->AbortEnable);
        QVERIFY(window->Canvas(6)->isEnabled());
        QVERIFY(TraceOutputOn);
    }

    void operationsWithoutAPortReport()
    {
        // These buttons are disabled without a port, so each is enabled by hand to reach the
        // operation's own check. Button 8 asks a question first and is not part of this loop.
        for (int button : {3, 4, 5, 6, 7, 9, 11}) {
            MessageBox::clearRecord();
            window->Canvas(button)->setEnabled(true);
            window->CanvasTerminal_MouseUp(button);
            QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Unable to open the local port or device is not connected"));
            QVERIFY(!window->AbortEnable);
        }
        // A dialog that opened in spite of the missing port would fail the test from inside the
        // hook.
        DeviceDialogs().band = [] { QFAIL("no dialog without a port"); };
        MessageBox::clearRecord();
        window->Canvas(1)->setEnabled(true);
        window->CanvasTerminal_MouseUp(1);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        for (int i = 1; i <= 11; ++i)
            window->Canvas(i)->setEnabled(i == 10);
    }

    void changingThePortEndsTheOldSessionAndForgetsItsPassword()
    {
        devsim::DeviceSimulator other;
        QVERIFY(other.start());
        devsim::ConsoleCommands otherConsole(other);
        // Several ports are given in one variable, separated by colons.
        qputenv("EXTRA_SERIAL_PORTS", (device->portPath() + QLatin1Char(':') + other.portPath()).toLocal8Bit());
        window->ComboCOM()->setEnabled(false);
        ScanComPorts();
        window->ComboCOM()->setEnabled(true);
        // Looks the row up by the port's name, so it does not depend on where other ports of the
        // machine stand in the list.
        const auto rowOf = [this](const QString &path) { return window->ComboCOM()->findText(path); };

        // The first device's console is opened with a typed password.
        window->ComboCOM()->setCurrentIndex(rowOf(device->portPath()));
        device->setConsoleOpen(false);
        passwords = {QStringLiteral("1234")};
        // Any operation that needs the console unlocks it first; this one is used to get the typed
        // password accepted and cached.
        window->GetDeviceStatus();
        QCOMPARE(ConsolePassword, QStringLiteral("1234"));
        QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 1);
        QVERIFY(device->consoleOpen());

        // The other port: the first device gets "at#kend", the password is gone.
        device->clearReceived();
        window->ComboCOM()->setCurrentIndex(rowOf(other.portPath()));
        QCOMPARE(CurrentComPort, other.portPath());
        // The list must hold this one command: the old device is told that the session ends, and
        // nothing meant for the new port reaches it.
        QCOMPARE(device->receivedCommands(), QStringList{QStringLiteral("at#kend")});
        QVERIFY(!device->consoleOpen());
        QVERIFY(ConsolePassword.isEmpty());
        QVERIFY(MessageBox::shownTexts().isEmpty());

        // The second device is asked for a password only through the prompt.
        other.clearReceived();
        window->GetDeviceStatus();
        // The prompt appears for the second time and finds the queue empty. If the first device's
        // password had been kept, it would have been sent here without a prompt, and the next
        // check would count it.
        QCOMPARE(prompts, 2);
        QCOMPARE(other.receivedCount(QStringLiteral("at#kopen=")), 0);
        QCOMPARE(other.receivedCount(QStringLiteral("at#status")), 0);

        // A device whose console was never opened gets nothing on a change.
        device->clearReceived();
        window->ComboCOM()->setCurrentIndex(rowOf(device->portPath()));
        QCOMPARE(other.receivedCount(QStringLiteral("at#kend")), 0);
        window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
    }

    void operationsOpenThePortByItsName()
    {
        devsim::DeviceSimulator other;
        QVERIFY(other.start());
        devsim::ConsoleCommands otherConsole(other);
        other.setConsoleOpen(true);
        choosePort();
        // The system's list changes under the chooser: the device's row now
        // names another port's place.
        qputenv("EXTRA_SERIAL_PORTS", (other.portPath() + QLatin1Char(':') + device->portPath()).toLocal8Bit());
        // Closed behind the chooser's back, so that the operation has to open the port again and
        // must decide which one it is.
        window->SerialTerminal()->close();
        device->clearReceived();
        window->GetDeviceStatus();
        // The row number now leads to the other simulator. The device gets the command only if the
        // port is opened by the name kept in CurrentComPort.
        QCOMPARE(device->receivedCount(QStringLiteral("at#status")), 1);
        QVERIFY(other.receivedCommands().isEmpty());

        // The port has gone from the list: reported as a port that does not open.
        qputenv("EXTRA_SERIAL_PORTS", other.portPath().toLocal8Bit());
        window->SerialTerminal()->close();
        MessageBox::clearRecord();
        window->GetDeviceStatus();
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{QStringLiteral("Unable to open the local port or device is not connected")});
        QVERIFY(other.receivedCommands().isEmpty());
        // Lists the device again so that cleanup() can end the session on a port that exists.
        qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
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
        // The simulator reports a signal of 15 on a scale of 0 to 31, and 15 / 31 is 48.4 percent,
        // shown as 48. The bar has 33 marks whatever the level is.
        const QString bar = QStringLiteral("13 Signal Quality: Excellent  48%   [") + QString(33, QLatin1Char('#'))
            + QStringLiteral("]\n");
        QVERIFY(text.contains(bar));
        // Signal 15: sixteen light marks, then seventeen dark ones.
        const int first = int(text.indexOf(bar) + bar.indexOf(QLatin1Char('[')) + 1);
        const QColor light(WindowTerminal::LightBlue);
        const QColor dark(WindowTerminal::DarkBlue);
        QCOMPARE(colourAt(first), light);
        // The level is carried by colour alone. A signal of 15 lights marks 0 to 15, so the change
        // of colour lies between the marks at offsets 15 and 16, and offset 32 is the last mark.
        QCOMPARE(colourAt(first + 15), light);
        QCOMPARE(colourAt(first + 16), dark);
        QCOMPARE(colourAt(first + 32), dark);
        QVERIFY(text.contains(QStringLiteral("14 Operator Selection: Operator One\n")));
        QVERIFY(text.contains(QStringLiteral("15 GPRS network registration status: Registered. Home Network\n")));
        QVERIFY(text.contains(QStringLiteral("16 Service Center Address: +390000000000\n")));
        QVERIFY(text.contains(QStringLiteral("17 SIM Capability: 250\n")));
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpbs=\"SM\";+cpbs?")), 1); // the SIM's own phonebook
        QVERIFY(text.contains(QStringLiteral("19 CCID: 8939010000000000000\n")));
        QVERIFY(text.contains(QStringLiteral("20 Date and time of the device: Wednesday 06/03/24,12:00:00\n")));
        QVERIFY(text.contains(QStringLiteral("21 Main Supply Time (Days, Hours, Minutes):  10,04,33\n22 Battery Time")));
        QVERIFY(text.endsWith(QStringLiteral("\n\n")));
        QVERIFY(!text.contains(QStringLiteral("at#ver"))); // echo off
        QVERIFY(!OperationRunning);
    }

    // Line 13 at the ends of the signal scale and past them.
    void informationReportSignalLine_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("line");
        // The same text for each level, since the plain text does not show the colours.
        const QString bar = QString(33, QLatin1Char('#')) + QStringLiteral("]\n");
        QTest::newRow("0") << QByteArray("0") << QStringLiteral("13 Signal Quality: Bad  0%   [") + bar;
        QTest::newRow("31") << QByteArray("31") << QStringLiteral("13 Signal Quality: Excellent  100%   [") + bar;
        // The scale ends at 31, so 32 and -1 lie just outside it. They give a text without
        // percentage and bar.
        QTest::newRow("32") << QByteArray("32") << QStringLiteral("13 Signal Quality: Not Detectable\n");
        QTest::newRow("minus 1") << QByteArray("-1") << QStringLiteral("13 Signal Quality: Not Detectable\n");
    }
    void informationReportSignalLine()
    {
        QFETCH(QByteArray, signal);
        choosePort();
        // setAnswer() replaces the simulator's reply to this query by the given lines, and it has
        // to be in place before the report asks for the signal.
        console->setAnswer(QStringLiteral("at+csq"), {"+CSQ: " + signal + ",99", "OK"});
        window->GetDeviceInfo();
        const QString text = terminal();
        QFETCH(QString, line);
        QVERIFY2(text.contains(line), qPrintable(text));
    }

    // A cancel confirmed during the operator query stops the report right
    // there: no further line, no green end, no trace-on, the window idle.
    void informationReportCancelledDuringTheOperatorQuery()
    {
        choosePort();
        TraceOutputOn = false; // a trace-on would be owed at the end
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at+cops?"), 1));
        QObject context;
        // The operator query is left unanswered, so the report is certain to be waiting in it when
        // the cancel is raised.
        testsupport::OnFirstCommand(device.get(), QStringLiteral("at+cops?"), &context, [] { TransferAbort = true; });
        MessageBox::setNextAnswer(MessageBox::Yes);
        window->GetDeviceInfo();
        const QString text = terminal();
        // The label was written before the query, so the text must break off right behind it,
        // without even a line break.
        QVERIFY2(text.endsWith(QStringLiteral("\n14 Operator Selection: ")), qPrintable(text));
        QCOMPARE(device->receivedCount(QStringLiteral("at+cgreg?")), 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at#tron")), 0);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Are You Sure?")});
        // The report clears the flag itself when it stops; otherwise the next operation would
        // start with a cancel pending.
        QVERIFY(!TransferAbort);
        QVERIFY(window->TerminalIsOpen);
        QVERIFY(!window->AbortEnable);
        QVERIFY(!OperationRunning);
    }

    // The supply and battery times are asked for from firmware version 4
    // on, and only of a version that begins with "VARNO".
    void informationReportSupplyTimesByFirmware_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("times");
        // The boundary itself: 4.00 is asked for its times, 3.99 is not, and 5.12 does not help
        // without the right beginning.
        QTest::newRow("4.00") << QByteArray("VARNO 04.00") << true;
        QTest::newRow("3.99") << QByteArray("VARNO 03.99") << false;
        QTest::newRow("not VARNO") << QByteArray("OTHER 05.12") << false;
    }
    void informationReportSupplyTimesByFirmware()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, times);
        choosePort();
        console->setAnswer(QStringLiteral("at#ver"), {"Software Version: " + version});
        window->GetDeviceInfo();
        const QString text = terminal();
        QVERIFY2(text.contains(QStringLiteral("01 Application Version: ") + QString::fromLatin1(version) + QLatin1Char('\n')),
                 qPrintable(text));
        QCOMPARE(device->receivedCount(QStringLiteral("at#work")), times ? 1 : 0);
        if (times) {
            QVERIFY(text.contains(QStringLiteral("21 Main Supply Time (Days, Hours, Minutes):  10,04,33\n"
                                                 "22 Battery Time (Days, Hours, Minutes):  0,02,15\n\n\n")));
        } else {
            // Neither the lines nor their numbers appear when the times are left out, and the
            // report ends directly behind the line before them.
            QVERIFY(!text.contains(QStringLiteral("21 ")));
            QVERIFY(text.endsWith(QStringLiteral("\n\n")));
        }
    }

    // A roaming device counts as registered: it is asked for its signal and
    // its operator, and both are shown.
    void informationReportForARoamingDevice()
    {
        choosePort();
        // The second number is the state of the registration: 5 is shown as roaming and, as the
        // next test has it, 2 counts as not registered.
        console->setAnswer(QStringLiteral("at+creg?"), {"+CREG: 0,5", "OK"});
        window->GetDeviceInfo();
        const QString text = terminal();
        QVERIFY2(text.contains(QStringLiteral("12 GSM network registration status: Registered. Roaming\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("13 Signal Quality: Excellent  48%   [") + QString(33, QLatin1Char('#'))
                              + QStringLiteral("]\n")));
        QVERIFY(text.contains(QStringLiteral("14 Operator Selection: Operator One\n")));
        QCOMPARE(device->receivedCount(QStringLiteral("at+csq")), 1);
        QCOMPARE(device->receivedCount(QStringLiteral("at+cops?")), 1);
    }

    void informationReportWithoutSimOrRegistration()
    {
        choosePort();
        // Below version 4, so the lines for the supply times are left out here too.
        device->setFirmwareVersion(QStringLiteral("03.90"));
        console->setAnswer(QStringLiteral("at+creg?"), {"+CREG: 0,2", "OK"});
        console->setAnswer(QStringLiteral("at+cpin?"), {"+CPIN: SIM PIN"});
        // Two silent sendings, so that a repeat of this query would not be answered either. Its
        // line then shows "---".
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#dop"), 2));
        // An error line: "---" where the item has it, otherwise the label
        // alone, and no message box.
        device->addFault(fault(devsim::Fault::ErrorLine, QStringLiteral("at#dvc"), 1, "ERROR"));
        device->addFault(fault(devsim::Fault::ErrorLine, QStringLiteral("ati3"), 1, "+CME ERROR: 100"));
        window->GetDeviceInfo();
        const QString text = terminal();
        QVERIFY2(text.contains(QStringLiteral("02 Device Name: ---\n")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("05 Module Revision Identification: \n")));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QVERIFY(text.contains(QStringLiteral("03 Device Date of Production: ---\n")));
        // Without a registration the two labels are printed with nothing behind them. The signal
        // query is not sent at all, as the count below shows.
        QVERIFY(text.contains(QStringLiteral("13 Signal Quality: \n14 Operator Selection: \n")));
        QVERIFY(text.contains(QStringLiteral("17 SIM Capability: SIM Absent\n")));
        QVERIFY(!text.contains(QStringLiteral("21 ")));
        QCOMPARE(device->receivedCount(QStringLiteral("at+csq")), 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpbs")), 0);
    }

    // Without a ready SIM the events log and the last calls print their
    // heading and "SIM Absent" and send no query; the frame still runs.
    void operationsSayWhenTheSimIsAbsent_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("query");
        QTest::newRow("events log") << 5 << QStringLiteral("Events Logger (Last 98 Events)") << QStringLiteral("at#log");
        // The beginning shared by "at#lista" and "at#listu", so one count covers both lists.
        QTest::newRow("last calls") << 7 << QStringLiteral("List of calls closed by device") << QStringLiteral("at#list");
    }
    void operationsSayWhenTheSimIsAbsent()
    {
        QFETCH(int, button);
        QFETCH(QString, heading);
        QFETCH(QString, query);
        choosePort();
        console->setAnswer(QStringLiteral("at+cpin?"), {"+CPIN: SIM PIN"});
        // Makes the frame send a command at each end, so the checks below can tell that it ran
        // although the operation had nothing to ask.
        TraceOutputOn = true;
        device->clearReceived();
        window->CanvasTerminal_MouseUp(button);
        QVERIFY2(terminal().contains(QStringLiteral("\n>>>>> ") + heading + QStringLiteral("\nSIM Absent\n")),
                 qPrintable(terminal()));
        QCOMPARE(device->receivedCount(query), 0);
        const QStringList sent = device->receivedCommands();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first(), QStringLiteral("at#troff"));
        QCOMPARE(sent.last(), QStringLiteral("at#tron"));
        QVERIFY(!OperationRunning);
    }

    void lastCallsStopWhenTheFirstListTimesOut()
    {
        choosePort();
        // The device falls silent on the first list: its whole time-out runs out.
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#lista"), 1));
        window->GetDeviceLastCalls();
        QCOMPARE(device->receivedCount(QStringLiteral("at#lista")), 1);
        QCOMPARE(device->receivedCount(QStringLiteral("at#listu")), 0);
        QVERIFY(!terminal().contains(QStringLiteral("List of calls closed by caller")));
        // A time-out inside this operation is not reported by a box, and it leaves no abort flag
        // behind.
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QVERIFY(!TransferAbort);

        // The fault is used up, so the same operation now completes. That also shows the failed
        // run left nothing set that would block the next one.
        window->GetDeviceLastCalls();
        QVERIFY(terminal().contains(QStringLiteral("List of calls closed by caller")));
        QCOMPARE(device->receivedCount(QStringLiteral("at#listu")), 1);
    }

    void logEventsSayNothingOfTheSimAfterACancel()
    {
        choosePort();
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at+cpin?"), 1));
        QObject context;
        testsupport::OnFirstCommand(device.get(), QStringLiteral("at+cpin?"), &context, [] { TransferAbort = true; });
        MessageBox::setNextAnswer(MessageBox::Yes);
        window->GetLogEvents();
        // A cancelled query says nothing about the SIM, so neither the text for a missing SIM nor
        // the heading of the log may appear.
        QVERIFY(!terminal().contains(QStringLiteral("SIM Absent")));
        QVERIFY(!terminal().contains(QStringLiteral("Events Logger")));
        QCOMPARE(device->receivedCount(QStringLiteral("at#log")), 0);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Are You Sure?")});
    }

    void clockIsSetAndReadBack()
    {
        choosePort();
        window->SetDeviceClock();
        QCOMPARE(device->receivedCount(QStringLiteral("at#clock=?")), 1);
        // The value set has "1/" in front of the date with a two-digit year: 6 March 2024 would
        // begin "1/06/03/24".
        QVERIFY(console->clock().startsWith(QStringLiteral("1/") + QDate::currentDate().toString(QStringLiteral("dd/MM/yy"))));
    }

    // A clock setting the device does not confirm is not read back.
    void clockRefusedIsNotReadBack_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("error line") << QByteArray("ERROR\r\n");
        QTest::newRow("other answer") << QByteArray("194: Clock refused\r\n");
    }
    void clockRefusedIsNotReadBack()
    {
        QFETCH(QByteArray, reply);
        choosePort();
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("at#clock="), 1, reply));
        window->SetDeviceClock();
        QCOMPARE(device->receivedCount(QStringLiteral("at#clock=")), 1);
        // Reading the clock back after a refusal would show the old time as if it had been
        // accepted, so the operation ends at the refusal.
        QCOMPARE(device->receivedCount(QStringLiteral("at#clock=?")), 0);
        QVERIFY(!TransferAbort);
    }

    void powerOff()
    {
        choosePort();
        // The question's default button is No.
        window->SetDeviceOFF();
        // The first call ran without a queued answer and so took the default. The second queues No
        // explicitly, and the count of 0 below covers both calls.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        MessageBox::setNextAnswer(MessageBox::No);
        window->SetDeviceOFF();
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpof")), 0);
        QVERIFY(!CurrentComPort.isEmpty());

        MessageBox::setNextAnswer(MessageBox::Yes);
        window->Canvas(8)->setEnabled(true);
        window->CanvasTerminal_MouseUp(8);
        QVERIFY(device->poweredOff());
        QCOMPARE(device->receivedCount(QStringLiteral("at+cala=\"\",1")), 1);
        QVERIFY(CurrentComPort.isEmpty());
        QVERIFY(!window->SerialTerminal()->isOpen());
        // A successful power-off goes through the same return to "None" as a choice by the user,
        // so the port is closed and the toolbar disabled.
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        QVERIFY(terminal().contains(QStringLiteral(">>>>> Device Power OFF\nOK\n")));
        QVERIFY(!window->Canvas(8)->isEnabled());
        QVERIFY(window->Canvas(10)->isEnabled());
    }

    void powerOffThatFailsSaysSo()
    {
        choosePort();
        // After the power-off command the program asks for the device's state. The value 1 makes
        // it look still switched on, so the operation must report a failure and keep the port.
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
        // SimPinLockOn holds the protection state as it was read before the command. It is still
        // false here although the command has just switched the lock on in the simulator.
        QVERIFY(!SimPinLockOn);
        QVERIFY(terminal().contains(QStringLiteral("SIM PIN OK\n")));
        QVERIFY(console->simLock());

        // The first part changed the PIN to 4321, so 1111 is wrong and uses up one attempt,
        // leaving 2. The lock state read at the start of this run is now on.
        simResults = {QStringLiteral("at#pin=1111,2222,0")};
        window->SimHandler();
        QVERIFY(terminal().contains(QStringLiteral("SIM PIN ERROR;  PIN Remaining Attempt: 2\n")));
        QVERIFY(SimPinLockOn);
    }

    void simPukEntry()
    {
        choosePort();
        device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
        // One PIN attempt and seven PUK attempts are left, so the wrong PIN typed first blocks the
        // PIN and leads to the PUK window.
        console->setPinCounts(1, 7);
        QStringList messages;
        pinCommands = {QStringLiteral("at#cpin=9999"), QStringLiteral("at#cpin=12345678,5555")};
        DeviceDialogs().pinPuk = [&] {
            // Records what the window would have shown, before the answer is put into
            // PinPukCommand.
            messages.append(PinPukRequest + QLatin1Char('|') + PinPukMessage);
            PinPukCommand = pinCommands.isEmpty() ? QString() : pinCommands.takeFirst();
            // Three counts give no message in the next window.
            console->setAnswer(QStringLiteral("at+cpinc"), {"+CPINC: 1,3,7", "OK"});
        };
        qint64 written = 0;
        QObject context;
        connect(window->SerialTerminal(), &QSerialPort::bytesWritten, &context, [&written](qint64 n) { written += n; });
        device->clearReceived();
        window->SimHandler();
        QCOMPARE(written, bytesOfCommands(device->receivedCommands()));
        QCOMPARE(messages.size(), 2);
        // The PUK attempts left (the third count), in the PIN window too.
        QVERIFY2(messages.at(0).startsWith(QStringLiteral("1|7 REMAINING ATTEMPTS.")), qPrintable(messages.at(0)));
        // The request has changed to "2" for the PUK, and the message is empty because the reply
        // set in the hook has three counts.
        QCOMPARE(messages.at(1), QStringLiteral("2|"));
        // The window hands over "at#cpin=", but here the codes go out as "at+cpin=". Console
        // access sends the form unchanged, as the unlock tests show.
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpin=")), 2); // the module's own form
        QCOMPARE(device->receivedCount(QStringLiteral("at#cpin=")), 0);
        QVERIFY(terminal().contains(QStringLiteral("SIM PIN OK\n")));
        // The second command carried the PUK and the new PIN, and the simulator has taken over the
        // latter.
        QCOMPARE(device->simPin(), QStringLiteral("5555"));
    }

    // A SIM that waits for its PUK gets a PUK window at once; once the PUK
    // and the new PIN are taken: "SIM PIN OK", and no SIM PIN window.
    void simWaitingForItsPuk()
    {
        choosePort();
        device->setSimState(devsim::DeviceSimulator::SimState::PukWanted);
        QStringList requests;
        DeviceDialogs().pinPuk = [&requests] {
            requests.append(PinPukRequest);
            PinPukCommand = QStringLiteral("at#cpin=12345678,5555");
        };
        // Counts the SIM PIN window, which must stay at 0: after the PUK the operation is complete
        // and does not ask for the protection state either.
        int simWindows = 0;
        DeviceDialogs().simPin = [&simWindows] {
            ++simWindows;
            return QString();
        };
        window->SimHandler();
        QCOMPARE(requests, QStringList{QStringLiteral("2")});
        QVERIFY2(terminal().contains(QStringLiteral("SIM PIN OK\n")), qPrintable(terminal()));
        QCOMPARE(simWindows, 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at+clck?")), 0);
        QCOMPARE(device->simPin(), QStringLiteral("5555"));
    }

    // A protection state reply without either state text is a port error
    // with that reply, and no SIM PIN window follows.
    void simLockStateThatIsNotReadSaysSo()
    {
        choosePort();
        // The reply is complete and ends with "OK", so the exchange itself succeeds. It is the
        // missing state text that has to be noticed.
        console->setAnswer(QStringLiteral("at+clck?"), {"+CLCK: 0", "OK"});
        int simWindows = 0;
        DeviceDialogs().simPin = [&simWindows] {
            ++simWindows;
            return QString();
        };
        window->SimHandler();
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::lastShownText().startsWith(QStringLiteral("Local Port Error\n+CLCK: 0")),
                 qPrintable(MessageBox::lastShownText()));
        QCOMPARE(simWindows, 0);
    }

    void aClosedPinWindowSendsNoCode()
    {
        // One wrong PIN typed; then the window manager closes the reopened
        // window, and the window of the next SIM operation.
        choosePort();
        device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
        // Three windows are expected: the code is typed into the first, the second is the one
        // reopened after the wrong code, and the third belongs to the second SimHandler() call.
        scriptPinPukWindows({QStringLiteral("1111"), QString(), QString()});
        window->SimHandler();
        window->SimHandler();
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpin=")), 1);
        // A code left in PinPukCommand by the first window would be sent again for each closed one
        // and use up attempts. One sending in total shows that a close empties it.
        QCOMPARE(device->receivedCount(QStringLiteral("at+cpin=1111")), 1);
        QVERIFY(PinPukCommand.isEmpty());

        // The same through console access: the PIN asked for by the device.
        device->setConsoleOpen(false);
        device->clearReceived();
        // One password for each of the two calls below. An unlocking that fails does not cache it,
        // so each call asks again.
        passwords = {QStringLiteral("1234"), QStringLiteral("1234")};
        scriptPinPukWindows({QStringLiteral("1111"), QString(), QString()});
        QVERIFY(!UnlockConsole());
        device->setConsoleOpen(false);
        QVERIFY(!UnlockConsole());
        QCOMPARE(device->receivedCount(QStringLiteral("at#cpin=")), 1);
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void rawTerminalShowsAndSends()
    {
        choosePort();
        window->TextAreaTerminal()->clear();
        // CR LF and a lone CR give one line break each, a lone LF none.
        device->addFault(fault(devsim::Fault::Reply, QStringLiteral("hello"), 1, "TRACE\r\nline\nend\r"));
        QTest::keyClicks(window->TextAreaTerminal(), QStringLiteral("hello"));
        QTest::keyClick(window->TextAreaTerminal(), Qt::Key_Return);
        // The raw terminal shows the answer when the event loop delivers it, so the check is
        // repeated until the text is there.
        QTRY_VERIFY2(terminal().contains(QStringLiteral("TRACE\nlineend\n")), qPrintable(terminal()));
        QVERIFY(device->receivedCommands().contains(QStringLiteral("hello")));

        // While an operation runs, typed keys are neither sent nor shown.
        window->WindowTerminalEnable(false);
        const QString before = terminal();
        QTest::keyClicks(window->TextAreaTerminal(), QStringLiteral("x"));
        QCOMPARE(terminal(), before);
        window->WindowTerminalEnable(true);

        QMenu menu;
        // The menu depends on the text: it is built while the terminal holds some, and refused
        // after "ClearAll" has emptied it.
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
        // The loss is noticed by the background watch and not by a call made here, so the test
        // waits for it, with a generous limit.
        QTRY_VERIFY_WITH_TIMEOUT(CurrentComPort.isEmpty(), 15000);
        QVERIFY(MessageBox::lastShownText().startsWith(QStringLiteral("LOST CONNECTION.")));
        QCOMPARE(window->ComboCOM()->currentText(), QStringLiteral("None"));
        QVERIFY(!window->TimerBackground()->isActive());
        QVERIFY(!window->Canvas(4)->isEnabled());
        QVERIFY(window->Canvas(0)->isEnabled());
    }

    // The device goes away while the exchange's error box stands open: the
    // program waits quietly under the box, and under the lost-connection
    // box that follows once it is answered.
    void deviceGoesWhileAnErrorBoxIsOpen()
    {
        choosePort();
        device->addFault(fault(devsim::Fault::ErrorLine, QStringLiteral("at+wmbs?"), 1, "ERROR"));
        QMap<QString, int> wakeUps;
        // Runs while a recorded box is open, which is the moment the hang-up has to fall into.
        MessageBox::setWhileShown([&](const QString &text) {
            if (text.startsWith(QStringLiteral("Local Port Error"))) {
                // The line goes right after a clear-to-send test, which a
                // pseudo-terminal fails: the failed read that tells the
                // hang-up takes that failure for its own reason.
                window->SerialTerminal()->pinoutSignals();
                device->hangUp();
            }
            // Keyed by the text up to the first CR, so the error box is filed under "Local Port
            // Error". The value is the number of event loop wake-ups in one second and shows
            // whether something spins under the box.
            wakeUps[text.section(QLatin1Char('\r'), 0, 0)] = testsupport::WakeUpsWhileWaiting(1000);
        });

        window->TerminalIsOpen = false; // the exchange reads the answer itself
        // The error line ends the exchange with result 2 before the hang-up matters; the single
        // retry is not used.
        QCOMPARE(window->SendTerminalToDevice(QStringLiteral("at+wmbs?\r\n"), QStringLiteral("OK\r"), 1500, 1, false, true),
                 2);
        QVERIFY(!CurrentComPort.isEmpty()); // reported once the box is answered, by the watch
        QTRY_VERIFY_WITH_TIMEOUT(CurrentComPort.isEmpty(), 15000);
        QCOMPARE(MessageBox::shownTexts().size(), 2);
        QVERIFY(MessageBox::lastShownText().startsWith(QStringLiteral("LOST CONNECTION.")));
        // One entry for each of the two boxes, so the loop below judges the quiet under both.
        QCOMPARE(wakeUps.size(), 2);
        for (auto it = wakeUps.cbegin(); it != wakeUps.cend(); ++it)
            QVERIFY2(it.value() < testsupport::kQuietWakeUpsPerSecond, qPrintable(it.key() + QString::number(it.value())));
        QVERIFY(!window->SerialTerminal()->isOpen());
    }

    // A close by the window manager while the information report waits for
    // a slow line: refused, and the prompt line says why while the report
    // goes on; nothing is sent into the waiting exchange, and the prompt
    // line is emptied when the report has ended.
    void closeDuringAnOperationIsRefused()
    {
        // The close is sent to the native window, which exists once the window has been shown.
        window->show();
        QVERIFY(window->windowHandle());
        choosePort();
        devsim::Fault slow = fault(devsim::Fault::Split, QStringLiteral("at+csq"), 1, "+CSQ: 15,99\r\nOK\r\n");
        // The answer has 17 bytes, sent as nine pieces 40 ms apart: about a third of a second,
        // long enough for the 5 ms ticker to strike in the middle of it.
        slow.pieceSize = 2;
        slow.pieceDelayMs = 40;
        device->addFault(slow);
        device->clearReceived();
        QString promptDuring;
        bool closeAccepted = true;
        int beeps = -1;
        QTimer ticker;
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, this, [&] {
            // Waits until the device has the signal query and the exchange is still busy with it,
            // so that the close arrives during a wait.
            if (!CommandBusy || device->receivedCount(QStringLiteral("at+csq")) == 0)
                return;
            // Stopped first, so that one close is sent even if handling it runs further events.
            ticker.stop();
            platform::ResetBeepCount();
            QCloseEvent close;
            QCoreApplication::sendEvent(window->windowHandle(), &close);
            // Noted here and checked after the click has returned: at this point the report is
            // still running beneath this lambda.
            closeAccepted = close.isAccepted();
            beeps = platform::BeepCount();
            promptDuring = window->LabelTerminalPrompt()->text();
        });
        ticker.start();

        // The click returns when the whole report is done, since the operation runs inside it and
        // serves events while it waits. The ticker above fires from there.
        QTest::mouseClick(window->Canvas(4), Qt::LeftButton);

        QVERIFY(!closeAccepted);
        QCOMPARE(beeps, 1);
        QCOMPARE(promptDuring, QStringLiteral("The device is still answering: close the program when it has finished."));
        QVERIFY(HasWindowTerminal() && window->isVisible());
        QVERIFY(terminal().contains(QStringLiteral("13 Signal Quality: Excellent  48%")));
        QVERIFY(terminal().contains(QStringLiteral("22 Battery Time")));
        // A refused close must not end console access, because its command would be written into
        // the exchange that is still waiting.
        QCOMPARE(device->receivedCount(QStringLiteral("at#kend")), 0);
        QVERIFY(window->LabelTerminalPrompt()->text().isEmpty());
        QVERIFY(!window->OperationUnderWay());
        QVERIFY(!CurrentComPort.isEmpty());
    }

    // A termination signal while an exchange waits without a time limit:
    // the exchange gives up at once, the port is closed, nothing more is
    // sent and the program's event loops are left. (A test program takes
    // the signal once: a second one ends it at once.)
    void terminationSignalEndsTheWaitingExchange()
    {
        // Ending the program sets global state, which the guard keeps within this test.
        testsupport::ProgramEndingGuard ending;
        choosePort();
        window->TerminalIsOpen = false;
        EndConsoleOnTerminationSignals();
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#status"), -1));
        device->clearReceived();
        QObject context;
        int exitCode = -1;
        QElapsedTimer sinceSignal;
        bool returned = false;
        // The signal comes once the device has the command: the exchange
        // then waits for an answer that never comes.
        testsupport::OnFirstCommand(device.get(), QStringLiteral("at#status"), &context, [&] {
            // Started just before the signal is raised, so that the time measured covers the
            // reaction alone. A timer never started gives -1 below and fails the check.
            sinceSignal.start();
            std::raise(SIGTERM);
        });
        // The main event loop the signal leaves, standing in for main's.
        QTimer::singleShot(0, &context, [&] {
            // A time-out of 0 means no limit, so the silence of the device cannot end this wait.
            exitCode = window->SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, LineEnd, 0, 0, true, false);
            returned = true;
        });
        // Without a time limit only the signal ends the wait; a wait that
        // goes on is ended here, so that the test fails instead of hanging.
        QTimer::singleShot(30000, &context, [] {
            platform::SetProgramEnding(true);
            QCoreApplication::exit(-2);
        });
        const int code = QCoreApplication::exec();
        const qint64 waited = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;

        QVERIFY(returned);
        // At once: the guard above only ends a wait that went on.
        QVERIFY2(waited >= 0 && waited < 5000, qPrintable(QString::number(waited)));
        // The usual exit code for a program ended by a signal: 128 plus the signal's number, which
        // is 143 for SIGTERM where that is 15.
        QCOMPARE(code, 128 + SIGTERM);
        QCOMPARE(exitCode, -1);
        QVERIFY(platform::ProgramEnding());
        QVERIFY(TransferAbort);
        QVERIFY(!window->SerialTerminal()->isOpen());
        QVERIFY(!window->TimerBackground()->isActive());
        // Nobody can answer a box once the program is ending, so the abort happens without the
        // usual question.
        QVERIFY(MessageBox::shownTexts().isEmpty());
        // The status command is the last thing the device hears: neither a repeat nor "at#kend"
        // follows it.
        QCOMPARE(device->receivedCommands(), QStringList{QStringLiteral("at#status")});
    }

    void hoverShowsPromptAndFace()
    {
        window->CanvasTerminal_MouseEnter(4); // disabled without a port
        QCOMPARE(window->LabelTerminalPrompt()->text(), QStringLiteral("Device Info"));
        // A disabled button still explains itself in the prompt line but keeps its normal picture.
        // Button 0 is enabled without a port and so changes its face as well.
        QCOMPARE(window->Canvas(4)->Backdrop(), WindowTerminal::NormalPicture(4));
        window->CanvasTerminal_MouseEnter(0);
        QCOMPARE(window->LabelTerminalPrompt()->text(), QStringLiteral("Exit"));
        QCOMPARE(window->Canvas(0)->Backdrop(), WindowTerminal::OverPicture(0));
        window->CanvasTerminal_MouseExit(0);
        QVERIFY(window->LabelTerminalPrompt()->text().isEmpty());
    }
};

// Supplies main() with the application object the widgets need. The include after it is required
// because the class uses Q_OBJECT inside a source file, so its generated code has to be compiled
// here.
QTEST_MAIN(TestPerrowConsole)
#include "tst_perrow_console.moc"
