// The device command exchange against the simulated device, in-process: the
// exchange's own event-running waits drive the simulator.

#include "DeviceFixture.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "tests/support/WhenReady.h"
#include "tests/platform/WakeUpCount.h"
#include "tests/support/StateGuards.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QTimer>

#include <csignal>

using devsim::Fault;
using Faults = QList<Fault>;
// Lets Fault and a QList of it travel through QVariant, which the "faults" column of answers_data
// needs for addColumn and QFETCH.
Q_DECLARE_METATYPE(Fault)

namespace {

// The device ends its lines with CR and LastReply joins its lines with it, so the expected texts
// below are put together with this constant.
const QString CR(QChar(13));
// The CR belongs to the expected end: it makes the exchange wait for a finished OK line. LastReply
// leaves that last CR out, which is why the expected replies end in a plain OK.
const QString OK_CR = QStringLiteral("OK") + CR;

// Functions rather than constants, so the text is fetched when a test runs and not while the
// program's static objects are being built.
QString cantOpen() { return ModuleDynamicConstant::KErrorCantOpenComPort(QString()); }
QString timeoutText() { return ModuleDynamicConstant::KErrorComTimeout(QString()); }

} // namespace

// Each test sets up the simulator with records, faults or a password, makes one or more calls of
// SendDeviceCommand and then compares four things: the result, LastReply, what the device received
// and which boxes were shown. Qt Test runs init and cleanup around every data row as well, so one
// fixture object serves all tests and a fault added in one row is meant to end with it. Several
// tests change static state of MainModule directly before the call.
class TestDeviceCommand : public QObject {
    Q_OBJECT
    DeviceFixture f;

private slots:
    // Runs once, before the first init, so headless mode is in force before the fixture is set up.
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }
    // A failed QVERIFY here makes Qt Test skip the test function, so no test runs against a
    // half-prepared fixture.
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void answers_data();
    void answers();
    void busyAnswersAreBounded();
    void pageReadRestartsTimeoutAndCountsProgress();
    void pageReadLineRestartsTheFullThreeSeconds();
    void pageClearCountsDots();
    void consolePasswordDetour_data();
    void consolePasswordDetour();
    void consolePasswordFailures_data();
    void consolePasswordFailures();
    void consolePasswordUnanswered();
    void bareErrorAsksOnlyAfterActivation();
    void connectLeavesPortOpenForBulkData();
    void errorDuringBulkWriteEmptiesConfigLines();
    void echoConfirmsLines_data();
    void echoConfirmsLines();
    void replyLineVerdicts_data();
    void replyLineVerdicts();
    void replyAssemblyGathersLinesAndAnswer();
    void abortWithYesEndsUnlimitedWait();
    void abortWithNoGoesOn();
    void abortWithNoThenSilenceTimesOut();
    void portProblems_data();
    void portProblems();
    void portVanishesMidExchange();
    void deviceGoesWhileABoxIsOpen_data();
    void deviceGoesWhileABoxIsOpen();
    void terminationSignalEndsTheWaitingExchange();
    void refusesCharactersTheDeviceCannotTake();
    void consoleLockReplyIsLocalized_data();
    void consoleLockReplyIsLocalized();
    void serialControlsHaveTheirFixedSettings();
    void oneExchangeAtATime();
    void minimalPromptTakesDigits_data();
    void minimalPromptTakesDigits();
};

// Command, expected end, time-out, retries, report flag, device faults ->
// result, LastReply, how often the command was written, messages shown.
void TestDeviceCommand::answers_data()
{
    // The first five columns are the arguments of the call in their order, the faults prepare the
    // device, and the last four are what QTEST compares by name.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("retries");
    QTest::addColumn<bool>("report");
    QTest::addColumn<Faults>("faults");
    // 0 means the expected end arrived, 1 that the time ran out and 2 that the device answered
    // with an error line. -1, which other tests expect, stands for an exchange that was refused,
    // abandoned or lost its port.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("lastReply");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QStringList>("messages");

    const QString write = QStringLiteral("at#write=\"S001,Anna,+39123\"") + CR;
    // The device echoes the command in capitals and without the "at", then sends OK on a line of
    // its own.
    const QString echoAndOk = QStringLiteral("#WRITE=\"S001,Anna,+39123\"") + CR + QStringLiteral("OK");
    const QString tron = QStringLiteral("at#tron") + CR;

    QTest::newRow("record write") << write << OK_CR << 3000 << 0 << true << Faults{} << 0 << echoAndOk << 1
                                  << QStringList();
    Fault split = DeviceFixture::fault(Fault::Split);
    // With one byte per piece neither the echo nor the OK arrives whole, so the expected end has
    // to be found in the gathered text and not in a single read.
    split.pieceSize = 1;
    QTest::newRow("answer split into single bytes")
        << write << OK_CR << 3000 << 0 << true << Faults{split} << 0 << echoAndOk << 1 << QStringList();
    // The expected end is a bare CR, so whatever line comes first completes the answer. Nothing is
    // compared but the line end.
    QTest::newRow("first line completes a CR answer")
        << tron << CR << 3000 << 0 << false << Faults{} << 0 << QStringLiteral("105: TRACE ON") << 1 << QStringList();
    // The same rule with noise: the stray line ends in CR and is therefore taken as the answer,
    // with result 0 and the noise in LastReply.
    QTest::newRow("garbage line first")
        << tron << CR << 3000 << 0 << false << Faults{DeviceFixture::fault(Fault::Garbage, {}, 1, "~#?\r\n")} << 0
        << QStringLiteral("~#?") << 1 << QStringList();
    // The expected end is compared with its case, so "ok" does not satisfy "OK". The exchange
    // waits out its 300 ms, returns 1 and leaves LastReply empty; with the report flag off no box
    // appears.
    QTest::newRow("lower-case ok is no OK")
        << write << OK_CR << 300 << 0 << false << Faults{DeviceFixture::fault(Fault::Reply, {}, 1, "ok\r\n")} << 1
        << QString() << 1 << QStringList();
    // Error lines, unlike the expected end, are recognised in either case. The line lands in
    // LastReply as received, and no box is shown although the report flag is set: showing it is
    // left to the caller.
    QTest::newRow("lower-case error is an error line")
        << write << OK_CR << 3000 << 0 << true << Faults{DeviceFixture::fault(Fault::ErrorLine, {}, 1, "error")} << 2
        << QStringLiteral("error") << 1 << QStringList();
    // Only a CR ends a line, so text closed by bare LFs never completes the answer and the call
    // ends as a time-out.
    QTest::newRow("LF line ends complete nothing")
        << write << OK_CR << 300 << 0 << true << Faults{DeviceFixture::fault(Fault::LfOnly)} << 1 << QString() << 1
        << QStringList{timeoutText()};
    QTest::newRow("numbered error")
        << write << OK_CR << 3000 << 0 << true
        << Faults{DeviceFixture::fault(Fault::ErrorLine, {}, 1, "+CME ERROR: 10")} << 2
        << QStringLiteral("+CME ERROR: 10") << 1 << QStringList();
    QTest::newRow("ERROR with text")
        << write << OK_CR << 3000 << 0 << true
        << Faults{DeviceFixture::fault(Fault::ErrorLine, {}, 1, "ERROR 123: bad record")} << 2
        << QStringLiteral("ERROR 123: bad record") << 1 << QStringList();
    Fault busy515 = DeviceFixture::fault(Fault::Busy, {}, 2);
    // Two busy answers lead to two more writes, three in all, although the call allows no retries:
    // busy resends are counted apart from the time-out retries.
    QTest::newRow("busy twice, then the answer")
        << write << OK_CR << 3000 << 0 << true << Faults{busy515} << 0 << echoAndOk << 3 << QStringList();
    Fault busy14 = DeviceFixture::fault(Fault::Busy, {}, 1);
    // 14 is the other number that counts as busy, so one such answer gives one resend and two
    // writes.
    busy14.code = 14;
    QTest::newRow("busy 14 once") << write << OK_CR << 3000 << 0 << true << Faults{busy14} << 0 << echoAndOk << 2
                                  << QStringList();
    // Two retries make three writes of 300 ms each. The box comes once, after the last of them,
    // and not per attempt.
    QTest::newRow("silent with two retries, reported once")
        << tron << CR << 300 << 2 << true << Faults{DeviceFixture::fault(Fault::Silence, {}, -1)} << 1 << QString()
        << 3 << QStringList{timeoutText()};
    QTest::newRow("silent, not reported")
        << tron << CR << 300 << 1 << false << Faults{DeviceFixture::fault(Fault::Silence, {}, -1)} << 1 << QString()
        << 2 << QStringList();
    // The fault covers the first write only, so the single retry gets its answer. A time-out that
    // a retry makes good is not reported, even with the report flag set.
    QTest::newRow("silent once, answered on the retry")
        << tron << CR << 300 << 1 << true << Faults{DeviceFixture::fault(Fault::Silence)} << 0
        << QStringLiteral("105: TRACE ON") << 2 << QStringList();
}

void TestDeviceCommand::answers()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QFETCH(int, timeout);
    QFETCH(int, retries);
    QFETCH(bool, report);
    QFETCH(Faults, faults);
    for (const Fault &fault : faults)
        f.device->addFault(fault);

    // The call blocks until the exchange has ended, yet the simulator lives in the same thread: it
    // gets to answer because the waits inside the call run the event loop.
    const int result = MainModule::SendDeviceCommand(command, expected, timeout, retries, report);

    QTEST(result, "result");
    QTEST(MainModule::LastReply, "lastReply");
    // The device notes commands without their closing CR, so it is trimmed off before counting.
    QTEST(f.device->receivedCount(command.trimmed()), "writes");
    QTEST(platform::MessageBox::shownTexts(), "messages");
    // One beep goes with each box, so a row without messages must also stay silent.
    QCOMPARE(platform::BeepCount(), platform::MessageBox::shownTexts().size());
    // Whatever the row's result, the port has to be closed again and the wait cursor taken back.
    QVERIFY(!DeviceFixture::portOpen());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestDeviceCommand::busyAnswersAreBounded()
{
    // A device that never stops answering "busy" must not hang the program.
    f.device->addFault(DeviceFixture::fault(Fault::Busy, {}, -1));
    QElapsedTimer clock;
    clock.start();
    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"Y\"\r"), OK_CR, 3000, 2, true);
    QCOMPARE(result, 1);
    QVERIFY(MainModule::LastReply.isEmpty());
    QCOMPARE(platform::MessageBox::shownTexts(), QStringList{timeoutText()});
    // One first write and 30 resends. The two retries of the call do not multiply this; if each of
    // them started the busy count anew there would be 93 writes.
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#read")), 31);
    QVERIFY2(clock.elapsed() < 20000, "busy resends are bounded to about ten seconds");
}

void TestDeviceCommand::pageReadRestartsTimeoutAndCountsProgress()
{
    // Five records, S001 to S005, so the page answer has five record lines and a closing OK.
    for (int i = 1; i <= 5; ++i)
        f.device->configuration().setRecord(QStringLiteral("S00%1,Name %1,+3912%1").arg(i));
    // Each line arrives 600 ms after the last: three seconds in all, against
    // a time-out of two seconds that every line starts afresh.
    f.device->setProgressDelay(600);
    WindowMainInstance()->show();
    QProgressBar *bar = WindowMainInstance()->ProgressBarGroups();
    // The range reaches well past the six steps expected, so a surplus step would show in the
    // value instead of being cut off at the maximum.
    bar->setRange(0, 20);
    bar->setValue(0);
    bar->show();

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"S\"\r"), OK_CR, 2000, 0, true);

    QCOMPARE(result, 0);
    const QStringList lines = MainModule::LastReply.split(CR);
    // Splitting at CR gives exactly six parts because LastReply carries no CR at its end; with one
    // there would be an empty seventh.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.first(), QStringLiteral("#READ=\"S001,Name 1,+39121\""));
    QCOMPARE(lines.last(), QStringLiteral("OK"));
    QCOMPARE(bar->value(), 6); // five record lines and the closing line
    bar->hide();
}

// Each page line gives the rest of the answer three seconds afresh, also
// when they come two seconds apart.
void TestDeviceCommand::pageReadLineRestartsTheFullThreeSeconds()
{
    f.device->configuration().setRecord(QStringLiteral("M001,First"));
    f.device->configuration().setRecord(QStringLiteral("M002,Second"));
    // A gap of two seconds fits into three fresh seconds, but not into the one second that would
    // be left of a wait already two seconds old. A line that failed to restart the full time would
    // therefore end the read early.
    f.device->setProgressDelay(2000);

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"M\"\r"), OK_CR, 5000, 0, true);

    QCOMPARE(result, 0);
    // Two record lines and the OK.
    QCOMPARE(MainModule::LastReply.split(CR).size(), 3);
    QVERIFY(platform::MessageBox::shownTexts().isEmpty());
}

void TestDeviceCommand::pageClearCountsDots()
{
    // The page must hold something at first, or finding it empty at the end would prove nothing.
    f.device->configuration().setRecord(QStringLiteral("T001,Watering,0101150800"));
    f.device->setPageClearDots(4);
    // Four dots 400 ms apart take longer than the time-out of 1000 ms given below, so the call
    // succeeds only if the dots start the time-out afresh as page lines do.
    f.device->setProgressDelay(400);
    WindowMainInstance()->show();
    QProgressBar *bar = WindowMainInstance()->ProgressBarGroups();
    bar->setRange(0, 20);
    bar->setValue(0);
    bar->show();

    // A write that names a page letter and no record clears that whole page.
    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#write=\"T\"\r"), OK_CR, 1000, 0, true);

    QCOMPARE(result, 0);
    // One step for each dot. The closing answer adds none here, whereas in a page read the closing
    // line counts too.
    QCOMPARE(bar->value(), 4);
    QVERIFY(f.device->configuration().page(QLatin1Char('T')).isEmpty());
    bar->hide();
}

void TestDeviceCommand::consolePasswordDetour_data()
{
    QTest::addColumn<QString>("firmware");
    // Whether at#tool is sent once the password has been accepted. An unknown version is treated
    // like firmware 5; 5.00 and 4.99 stand on either side of the limit.
    QTest::addColumn<bool>("toolReported");
    QTest::newRow("no firmware known") << QString() << true;
    QTest::newRow("firmware 5") << QStringLiteral("5.00") << true;
    QTest::newRow("firmware below 5") << QStringLiteral("4.99") << false;
}

void TestDeviceCommand::consolePasswordDetour()
{
    QFETCH(QString, firmware);
    QFETCH(bool, toolReported);
    MainModule::FirmwareVersion = firmware;
    // Set beforehand so that the end of the test can show that a successful password entry clears
    // it.
    MainModule::ActivatedInLocalMode = true;
    f.device->setConsoleOpen(false);
    f.device->setConsolePassword(QStringLiteral("4321"));
    f.passwordsToType = {QStringLiteral("4321")};
    const QString read = QStringLiteral("at#read=\"Y\"");
    f.device->configuration().setRecord(QStringLiteral("Y002,APN,internet"));

    const int result = MainModule::SendDeviceCommand(read + CR, OK_CR, 3000, 1, true);

    QCOMPARE(result, 0);
    QCOMPARE(f.promptsShown, 1);
    QVERIFY(f.cursorNormalDuringPrompt);
    // The order matters: the refused read, the password, the tool report if the firmware takes it,
    // and then the same read again. The caller sees one call that succeeded.
    QStringList expected{read, QStringLiteral("at#kopen=\"4321\"")};
    if (toolReported)
        expected << QStringLiteral("at#tool=1.0.0");
    expected << read;
    QCOMPARE(f.device->receivedCommands(), expected);
    // The reply of the repeated read, with no trace left of the lock message or of the password's
    // own answer.
    QCOMPARE(MainModule::LastReply, QStringLiteral("#READ=\"Y002,APN,internet\"") + CR + QStringLiteral("OK"));
    // The password is dropped as soon as it has been used, so a later lock asks for it again
    // instead of sending a remembered one.
    QVERIFY(MainModule::ConsolePassword.isEmpty());
    QVERIFY(!MainModule::ActivatedInLocalMode);
    QCOMPARE(platform::BeepCount(), 1); // the prompt's
    // The wait cursor gave way to the normal one during the prompt and was put back for the rest
    // of the exchange; after the call no override may be left over.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

// What the prompt gets and how the device answers the password -> result,
// LastReply, how often the prompt was shown.
void TestDeviceCommand::consolePasswordFailures_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QByteArray>("wrongReply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("lastReply");
    QTest::addColumn<int>("prompts");

    const QString locked = QStringLiteral("ERROR 110: CONSOLE LOCKED");
    // No typed entry means Cancel, and an empty wrongReply leaves the simulator's own setting
    // alone. The result is -1, and LastReply keeps the lock line that led to the prompt.
    QTest::newRow("prompt cancelled") << QStringList() << QByteArray() << -1 << locked << 1;
    // The device refuses the password for good, so the result is 2 as for other error lines.
    // LastReply holds the localized text instead of the device's English one.
    QTest::newRow("wrong password") << QStringList{QStringLiteral("1111")} << QByteArray("109: Wrong pin") << 2
                                    << ModuleDynamicConstant::KErrorWrongPIN(QString()) << 1;
    QTest::newRow("locked for good") << QStringList{QStringLiteral("1111")}
                                     << QByteArray("ERROR: Console permanently locked") << 2
                                     << ModuleDynamicConstant::KErrorPermanentlyLocked(QString()) << 1;
    // An answer starting "ERROR 110:" to the password is again a console lock, so the prompt
    // returns. The list is used up by then, which cancels the second prompt: two prompts, -1, and
    // the newer lock line in LastReply.
    QTest::newRow("asked again, then cancelled") << QStringList{QStringLiteral("1111")} << QByteArray("ERROR 110: again")
                                                 << -1 << QStringLiteral("ERROR 110: again") << 2;
    // A quote would end the quoted argument of at#kopen early. Such an entry is not written to the
    // device, and the call ends as if the prompt had been cancelled.
    QTest::newRow("entry with a quote") << QStringList{QStringLiteral("12\"")} << QByteArray() << -1 << locked
                                                  << 1;
}

void TestDeviceCommand::consolePasswordFailures()
{
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, wrongReply);
    f.device->setConsoleOpen(false);
    if (!wrongReply.isEmpty())
        f.device->setWrongPasswordReply(wrongReply);
    f.passwordsToType = typed;
    // Filled in beforehand because an exchange that fails must empty it; otherwise the lines would
    // read as ones the device left unconfirmed.
    MainModule::ConfigLines = {QStringLiteral("S001,Anna,1")};

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#config\r"), QStringLiteral("CONNECT\r"), 3000, 1, true);

    QTEST(result, "result");
    QTEST(MainModule::LastReply, "lastReply");
    QTEST(f.promptsShown, "prompts");
    QVERIFY(MainModule::ConfigLines.isEmpty());
    // Written once although the call allows a retry: retries are for silence, and here the device
    // did answer.
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#config")), 1);
    // Holds for the entry with the quote, whose command would begin this way; the other rows never
    // type such a password.
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#kopen=\"12")), 0);
    QVERIFY(platform::MessageBox::shownTexts().isEmpty());
    QVERIFY(!DeviceFixture::portOpen());
}

// A device that leaves the typed password unanswered: the password is
// written once, its time-out is reported once, and the refused command is
// not written again, whatever retries its caller gave it.
void TestDeviceCommand::consolePasswordUnanswered()
{
    f.device->setConsoleOpen(false);
    // The fault names at#kopen=, so the read before it is still answered with the lock message.
    // The -1 keeps the silence up for each such command.
    f.device->addFault(DeviceFixture::fault(Fault::Silence, QStringLiteral("at#kopen="), -1));
    f.passwordsToType = {QStringLiteral("4321")};

    // Called with two retries and without reporting, to show that neither setting reaches the
    // password step.
    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"C\"\r"), OK_CR, 3000, 2, false);

    QCOMPARE(result, 1);
    QVERIFY(MainModule::LastReply.isEmpty());
    QCOMPARE(f.promptsShown, 1);
    QCOMPARE(f.device->receivedCommands(),
             (QStringList{QStringLiteral("at#read=\"C\""), QStringLiteral("at#kopen=\"4321\"")}));
    // The box appears although the caller switched reporting off: the time-out belongs to the
    // password, which the user has just typed and waits for.
    QCOMPARE(platform::MessageBox::shownTexts(), QStringList{timeoutText()});
    QVERIFY(!DeviceFixture::portOpen());
}

void TestDeviceCommand::bareErrorAsksOnlyAfterActivation()
{
    const QString read = QStringLiteral("at#read=\"C\"\r");
    // A bare ERROR gives no reason. Until a local activation has set the flag it counts as an
    // ordinary error, so the first call returns 2 and no prompt appears.
    f.device->addFault(DeviceFixture::fault(Fault::ErrorLine, QStringLiteral("at#read"), 1, "ERROR"));
    QCOMPARE(MainModule::SendDeviceCommand(read, OK_CR, 3000, 0, true), 2);
    QCOMPARE(MainModule::LastReply, QStringLiteral("ERROR"));
    QCOMPARE(f.promptsShown, 0);

    // With the flag set, the same bare ERROR is taken as a request for the console password.
    MainModule::ActivatedInLocalMode = true;
    f.passwordsToType = {QStringLiteral("1234")};
    f.device->addFault(DeviceFixture::fault(Fault::ErrorLine, QStringLiteral("at#read"), 1, "ERROR"));
    // The fault is used up by the first read, so the read repeated after the password gets a
    // normal answer and the call returns 0.
    QCOMPARE(MainModule::SendDeviceCommand(read, OK_CR, 3000, 0, true), 0);
    QCOMPARE(f.promptsShown, 1);
    // Cleared by the accepted password, so the next bare ERROR is an ordinary error again.
    QVERIFY(!MainModule::ActivatedInLocalMode);
}

void TestDeviceCommand::connectLeavesPortOpenForBulkData()
{
    // S002 gets no confirming echo, so it should be the one line left over at the end.
    f.device->setRefusedRecords({QStringLiteral("S002")});
    // The device reports the two hours sent for P008 as 00120 minutes. The line must still count
    // as confirmed, though the texts differ.
    f.device->setEchoOverride(QStringLiteral("P008"), QStringLiteral("P008,WEB,1,00120,0"));
    const QStringList sent{QStringLiteral("S001,Anna,+39123"), QStringLiteral("S002,Bruno,+39456"),
                           QStringLiteral("P008,WEB,1,2,0"), QStringLiteral("C001,STATUS REQUEST,STATUS")};

    QCOMPARE(MainModule::SendDeviceCommand(QStringLiteral("at#config\r"), QStringLiteral("CONNECT\r"), 3000, 1, true), 0);
    QCOMPARE(MainModule::LastReply, QStringLiteral("CONNECT"));
    // CONNECT is the one successful end that keeps the port open: the data block follows on the
    // same connection, and the next call takes the port over as it stands.
    QVERIFY(DeviceFixture::portOpen());

    // Has to be filled before the block is sent, since the exchange strikes out each line as its
    // echo arrives.
    MainModule::ConfigLines = sent;
    // The records go out as one text with a CR after each; character 26, Ctrl+Z, closes the block.
    const QString text = sent.join(CR) + CR + QChar(26);
    const int result = MainModule::SendDeviceCommand(text, QStringLiteral("#CONFIG=OK\r"), 20000, 0, true);

    QCOMPARE(result, 0);
    QVERIFY(!DeviceFixture::portOpen());
    // What remains are the lines the device did not confirm, which tells the caller which records
    // were refused although the result is 0.
    QCOMPARE(MainModule::ConfigLines, QStringList{QStringLiteral("S002,Bruno,+39456")});
    // The simulator notes the whole block as one received command, control character included.
    QCOMPARE(f.device->receivedCommands().last(), text);
    QCOMPARE(f.device->configuration().record(QStringLiteral("C001")), sent.at(3));
    QVERIFY(f.device->configuration().record(QStringLiteral("S002")).isEmpty());
}

void TestDeviceCommand::errorDuringBulkWriteEmptiesConfigLines()
{
    QCOMPARE(MainModule::SendDeviceCommand(QStringLiteral("at#config\r"), QStringLiteral("CONNECT\r"), 3000, 1, true), 0);
    // The fault is tied to the data block, so that only the block and no command of its own meets
    // the error.
    f.device->addFault(DeviceFixture::fault(Fault::ErrorLine, devsim::DeviceSimulator::BulkData(), 1, "ERROR 7: memory full"));
    MainModule::ConfigLines = {QStringLiteral("S001,Anna,1"), QStringLiteral("S002,Bruno,2")};
    const int result = MainModule::SendDeviceCommand(QStringLiteral("S001,Anna,1\rS002,Bruno,2\r") + QChar(26),
                                                     QStringLiteral("#CONFIG=OK\r"), 20000, 0, true);
    QCOMPARE(result, 2);
    QCOMPARE(MainModule::LastReply, QStringLiteral("ERROR 7: memory full"));
    // After an error the list is emptied and not left half struck out. Lines remain in it only
    // when the block as a whole was accepted.
    QVERIFY(MainModule::ConfigLines.isEmpty());
}

// Echo, lines not yet confirmed -> the line the echo confirms (-1 none).
void TestDeviceCommand::echoConfirmsLines_data()
{
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("confirmed");

    // Case is ignored, and the result is the index in the list of unconfirmed lines: 1 here, for
    // the second entry.
    QTest::newRow("same line") << "C002,OUT 1 ON,ON1" << QStringList{"C001,A,B", "c002,out 1 on,on1"} << 1;
    QTest::newRow("changed line") << "C002,OUT 1 ON,ON2" << QStringList{"C002,OUT 1 ON,ON1"} << -1;
    // For Y001 the echo may carry more than was sent, so it is enough that the echo holds the
    // line.
    QTest::newRow("Y001 holding the line") << "Y001,DEVICE,+39,5827,x@y.it,EXTRA"
                                           << QStringList{"Y001,DEVICE,+39,5827,x@y.it"} << 0;
    // The echo also contains the text "S001,Anna". Without a check of the record name, index 0
    // would be struck out and a refused S001 would pass as stored.
    QTest::newRow("Y001 never confirms another record")
        << "Y001,DEVICE,S001,Anna" << QStringList{"S001,Anna", "Y001,DEVICE"} << 1;
    QTest::newRow("Y006 confirms its own line, not the first")
        << "Y006,TWITTER,9,0" << QStringList{"S003,Refused,1", "Y006,TWITTER,1,1"} << 1;
    QTest::newRow("Y006 without a Y006 line") << "Y006,TWITTER" << QStringList{"S003,Refused,1"} << -1;
    // The five-character 00120 is read as minutes: 120 / 60 = 2, which matches the 2 hours in the
    // fourth field of the line.
    QTest::newRow("P008 minutes for hours") << "P008,WEB,1,00120,0" << QStringList{"P008,WEB,1,2,0"} << 0;
    // When minutes are converted, the other fields must agree as well; here 1 and 0 differ in the
    // third field.
    QTest::newRow("P008 minutes, other fields differ") << "P008,WEB,1,00120,0" << QStringList{"P008,WEB,0,2,0"} << -1;
    // Without the five-character form no conversion takes place, so "120" is compared with "2" as
    // it stands and does not match.
    QTest::newRow("P008 three digits are no minutes") << "P008,WEB,1,120,0" << QStringList{"P008,WEB,1,2,0"} << -1;
    // The upper end of a day: 1440 / 60 = 24. The next row drops the leading zero and is therefore
    // no longer read as minutes.
    QTest::newRow("P008 1440 minutes for 24 hours") << "P008,WEB,1,01440,0" << QStringList{"P008,WEB,1,24,0"} << 0;
    QTest::newRow("P008 four-character 1440") << "P008,WEB,1,1440,0" << QStringList{"P008,WEB,1,24,0"} << -1;
    // If the fourth fields are equal as they stand, the line is confirmed even though each of the
    // other fields after the name differs.
    QTest::newRow("P008 same field, others ignored") << "P008,X,9,30,9" << QStringList{"P008,WEB,1,30,0"} << 0;
    // The text 00120 also stands in the second field. Only the fourth may be converted; replacing
    // the first occurrence would change the wrong one and miss the match.
    QTest::newRow("P008 minutes stand earlier too")
        << "P008,00120,1,00120,0" << QStringList{"P008,00120,1,2,0"} << 0;
    // Not confirmed although the texts are identical, because a P008 echo is judged by its fourth
    // field and has none here.
    QTest::newRow("P008 too few fields") << "P008,WEB" << QStringList{"P008,WEB"} << -1;
    QTest::newRow("P008 never confirms another record") << "P008,WEB,1,30,0" << QStringList{"P009,WEB,1,30,0"} << -1;
}

void TestDeviceCommand::echoConfirmsLines()
{
    QFETCH(QString, echo);
    QFETCH(QStringList, lines);
    QTEST(MainModule::FindEchoedLine(echo, lines), "confirmed");
}

void TestDeviceCommand::replyLineVerdicts_data()
{
    using V = MainModule::ReplyVerdict;
    QTest::addColumn<QString>("line");
    // Whether a bare ERROR asks for the password. It changes nothing for the other lines, as the
    // rows with true and another verdict show.
    QTest::addColumn<bool>("errorAsksPassword");
    QTest::addColumn<V>("verdict");
    QTest::newRow("empty") << "" << true << V::Other;
    QTest::newRow("data") << "S001,Anna,+39123" << false << V::Other;
    QTest::newRow("bare error") << "error" << false << V::Error;
    // The flag turns this one line from Error into ConsolePassword; the row before has it off.
    QTest::newRow("bare error, no password yet") << "ERROR" << true << V::ConsolePassword;
    QTest::newRow("console lock") << "ERROR 110: CONSOLE LOCKED" << false << V::ConsolePassword;
    QTest::newRow("other error") << "ERROR 111" << true << V::Error;
    // The line begins like a console lock, but a permanent one cannot be opened by a password, so
    // this text has to be tested before the prefix "ERROR 110:".
    QTest::newRow("permanent lock wins over the password prompt")
        << "ERROR 110: Console permanently locked" << true << V::Error;
    QTest::newRow("wrong pin anywhere") << "+CPIN: wrong PIN" << false << V::Error;
    QTest::newRow("busy 515") << "+CME ERROR: 515" << false << V::Busy;
    QTest::newRow("busy 14") << "+cms error:14" << false << V::Busy;
    // 5150 begins with 515. The number is compared as a whole, or this failure would be resent as
    // a busy answer.
    QTest::newRow("busy number must be whole") << "+CME ERROR: 5150" << false << V::Error;
    QTest::newRow("other CME error") << "+CME ERROR: 10" << false << V::Error;
    QTest::newRow("CME error without a number") << "+CME ERROR:" << false << V::Error;
    QTest::newRow("echo") << "#write=\"S001,Anna\"" << false << V::Echo;
    QTest::newRow("connect") << "connect" << false << V::Connect;
    // Connect must be the entire line; ERROR, by contrast, is matched as a beginning, as "ERRORS"
    // further down shows.
    QTest::newRow("connect with more") << "CONNECT 115200" << false << V::Other;
    QTest::newRow("console lock, lower case") << "error 110: locked" << false << V::ConsolePassword;
    // The colon is part of the lock's mark. Without it the line is an ordinary error, and the flag
    // does not help since the line is not a bare ERROR either.
    QTest::newRow("110 without its colon") << "ERROR 110" << true << V::Error;
    QTest::newRow("blank before ERROR") << " ERROR" << true << V::Other;
    QTest::newRow("ERROR and more") << "ERRORS" << false << V::Error;
    QTest::newRow("echo needs its quote") << "#WRITE=S001,Anna" << false << V::Other;
    QTest::newRow("busy without a blank") << "+CME ERROR:515" << false << V::Busy;
    QTest::newRow("busy while no password was given") << "+CMS ERROR: 515" << true << V::Busy;
    // Too large for a 32-bit integer. It must end as an error and not as some other number that
    // happens to mean busy.
    QTest::newRow("busy number too long") << "+CME ERROR: 99999999999" << false << V::Error;
    // The lock texts are looked for anywhere in a line and before the echo test, so even an echo
    // that contains one is an error.
    QTest::newRow("lock text wins over an echo") << "#WRITE=\"wrong pin\"" << false << V::Error;
    QTest::newRow("permanent lock, lower case") << "console PERMANENTLY locked" << false << V::Error;
}

void TestDeviceCommand::replyLineVerdicts()
{
    QFETCH(QString, line);
    QFETCH(bool, errorAsksPassword);
    QTEST(MainModule::JudgeReplyLine(line, errorAsksPassword), "verdict");
}

void TestDeviceCommand::replyAssemblyGathersLinesAndAnswer()
{
    // CR LF and bare LF around the lines: the LFs count for nothing, each CR
    // ends a line, and the answer never begins with a line end.
    MainModule::ReplyAssembly assembly;
    QStringList lines;
    int counted = 0;
    // Fed one character at a time, as the exchange may receive it. Take reports for each whether
    // it counts and whether it has just ended a line.
    for (const QChar c : QStringLiteral("\r\n\nOK\r\n#WRITE=\"S001\"\rOK\r")) {
        const MainModule::ReplyAssembly::Taken taken = assembly.Take(c);
        counted += taken.counts ? 1 : 0;
        if (taken.lineEnded)
            lines << taken.line;
    }
    // The text has 24 characters, three of them LF, which leaves 21.
    QCOMPARE(counted, 21);
    // The leading CR does end a line, an empty one, which the caller sees here. Answer leaves that
    // CR out, so the gathered text begins with OK.
    QCOMPARE(lines, (QStringList{"", "OK", "#WRITE=\"S001\"", "OK"}));
    QCOMPARE(assembly.Answer(), QStringLiteral("OK\r#WRITE=\"S001\"\rOK\r"));
    QVERIFY(assembly.AnswerEndsWith(QStringLiteral("OK\r")));
    // The LFs were never kept, so an expected end that contains one cannot match.
    QVERIFY(!assembly.AnswerEndsWith(QStringLiteral("OK\r\n")));
    // The expected tail is compared exactly, and an answer shorter than it
    // does not end with it.
    QVERIFY(!assembly.AnswerEndsWith(QStringLiteral("ok\r")));
    assembly.Clear();
    QVERIFY(assembly.Answer().isEmpty());
    QVERIFY(!assembly.AnswerEndsWith(QStringLiteral("\r")));
    // An empty tail matches even a cleared answer, so a caller that expects nothing is satisfied
    // at once.
    QVERIFY(assembly.AnswerEndsWith(QString()));
}

void TestDeviceCommand::abortWithYesEndsUnlimitedWait()
{
    // Silent for good, so only the abort can end the wait.
    f.device->addFault(DeviceFixture::fault(Fault::Silence, {}, -1));
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    // Cancelled while the exchange waits for the answer.
    QObject context;
    // TransferAbort is set when the device receives the command. Setting it before the call would
    // not show that a wait already under way takes notice of it.
    testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#read"), &context,
                                [] { MainModule::TransferAbort = true; });

    // A time-out of 0 means no limit, so the three retries never come into play.
    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"S\"\r"), OK_CR, 0, 3, true);

    QCOMPARE(result, -1);
    // The exchange takes the request back once it is answered; left set, it would bring up the
    // question again in the next call.
    QVERIFY(!MainModule::TransferAbort);
    QVERIFY(!MainModule::ComTimeout);
    QCOMPARE(platform::MessageBox::shownTexts(), QStringList{ModuleDynamicConstant::KAreYouSure(QString())});
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#read")), 1); // no time limit, so no retry
    QVERIFY(!DeviceFixture::portOpen());
}

void TestDeviceCommand::abortWithNoGoesOn()
{
    f.device->configuration().setRecord(QStringLiteral("M001,Hello"));
    // The delay keeps the answer back long enough for the abort request to be noticed while the
    // exchange is still waiting.
    f.device->setProgressDelay(600);
    platform::MessageBox::setNextAnswer(platform::MessageBox::No);
    QObject context;
    testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#read"), &context,
                                [] { MainModule::TransferAbort = true; });

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"M\"\r"), OK_CR, 3000, 0, true);

    QCOMPARE(result, 0);
    // The answer is complete: declining the abort loses nothing that arrives around the question.
    QCOMPARE(MainModule::LastReply, QStringLiteral("#READ=\"M001,Hello\"") + CR + QStringLiteral("OK"));
    QVERIFY(!MainModule::TransferAbort);
    QCOMPARE(platform::MessageBox::shownTexts().size(), 1);
}

// Declining the abort while the device stays silent: the time-out runs
// afresh and ends the exchange as any time-out does.
void TestDeviceCommand::abortWithNoThenSilenceTimesOut()
{
    f.device->addFault(DeviceFixture::fault(Fault::Silence, {}, -1));
    platform::MessageBox::setNextAnswer(platform::MessageBox::No);
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    QObject context;
    testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#read"), &context,
                                [] { MainModule::TransferAbort = true; });
    // A wait that went on without a limit is ended here (the second answer,
    // Yes), so that the test fails instead of hanging.
    QTimer::singleShot(20000, &context, [] { MainModule::TransferAbort = true; });

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"S\"\r"), OK_CR, 1000, 0, true);

    QCOMPARE(result, 1);
    // One question, then the time-out box. The Yes kept in reserve was not used, or the question
    // would stand here twice.
    QCOMPARE(platform::MessageBox::shownTexts(),
             (QStringList{ModuleDynamicConstant::KAreYouSure(QString()), timeoutText()}));
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#read")), 1);
    QVERIFY(!DeviceFixture::portOpen());
}

// How the port is named -> whether the failure beeps.
void TestDeviceCommand::portProblems_data()
{
    QTest::addColumn<bool>("noPortNamed");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("beeps");
    // With no port named there is nothing to open: the message comes without a beep. An index
    // outside the list gives the same message with one.
    QTest::newRow("no port named") << true << 0 << 0;
    QTest::newRow("index past the list") << false << 999 << 1;
    QTest::newRow("negative index") << false << -1 << 1;
}

void TestDeviceCommand::portProblems()
{
    QFETCH(bool, noPortNamed);
    QFETCH(int, index);
    if (noPortNamed)
        MainModule::CurrentComPort.clear();
    else
        MainModule::CurrentSerialIndex = index;
    // Put there to show that a call clears the previous reply even when it fails before anything
    // is written.
    MainModule::LastReply = QStringLiteral("stale");

    QCOMPARE(MainModule::SendDeviceCommand(QStringLiteral("at#tron\r"), CR, 1000, 0, false), -1);

    // Shown although the report flag is off: that flag governs time-outs, not a port that cannot
    // be opened.
    QCOMPARE(platform::MessageBox::shownTexts(), QStringList{cantOpen()});
    QTEST(platform::BeepCount(), "beeps");
    QVERIFY(MainModule::LastReply.isEmpty());
    QVERIFY(f.device->receivedCommands().isEmpty());
}

void TestDeviceCommand::portVanishesMidExchange()
{
    for (int i = 1; i <= 3; ++i)
        f.device->configuration().setRecord(QStringLiteral("R00%1,Recipient %1").arg(i));
    // The simulated line drops when the read arrives, so the command has gone out but no answer
    // can follow.
    f.device->addFault(DeviceFixture::fault(Fault::HangUp, QStringLiteral("at#read")));
    QElapsedTimer clock;
    clock.start();

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"R\"\r"), OK_CR, 10000, 2, true);

    QCOMPARE(result, -1);
    // Well below the time-out of ten seconds, so the loss was noticed as such and not by waiting.
    // The two retries are not used either.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(platform::MessageBox::shownTexts(), QStringList{cantOpen()});
    QCOMPARE(platform::BeepCount(), 1);
    QVERIFY(!DeviceFixture::portOpen());
    QVERIFY(MainModule::LastReply.isEmpty());
}

// The box that stands open while the exchange holds the port -> what the
// exchange shows. The device goes away meanwhile; the program waits quietly
// until the box is answered, then reports the lost port.
void TestDeviceCommand::deviceGoesWhileABoxIsOpen_data()
{
    QTest::addColumn<bool>("passwordPrompt");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("abandon question, answered No")
        << false << QStringList{ModuleDynamicConstant::KAreYouSure(QString()), cantOpen()};
    QTest::newRow("console password prompt") << true << QStringList{cantOpen()};
}

void TestDeviceCommand::deviceGoesWhileABoxIsOpen()
{
    QFETCH(bool, passwordPrompt);
    QFETCH(QStringList, messages);
    // Stays at -1 if the box never opened, which the check at the end tells apart from a quiet
    // wait.
    int wakeUps = -1;
    QObject context;
    auto deviceGoes = [this, &wakeUps] {
        // Right after a clear-to-send test, which a pseudo-terminal fails:
        // the failed read that tells the hang-up takes that failure for its
        // own reason.
        WindowMainInstance()->SerialMain()->pinoutSignals();
        f.device->hangUp();
        // Counts for one second, with the box still open and the device gone, how often the event
        // loop wakes. A dead port that keeps reporting itself ready would drive the number up.
        wakeUps = testsupport::WakeUpsWhileWaiting(1000);
    };
    if (passwordPrompt) {
        f.device->setConsoleOpen(false);
        MainModule::ActivatedInLocalMode = true;
        // Takes the prompt's place: the device disappears while it is open, and then a password is
        // handed over that can no longer be sent. It refers to locals of this test, so it must not
        // be called after the test returns.
        MainModule::DeviceWindows().showConsolePasswordPrompt = [&] {
            deviceGoes();
            MainModule::ConsolePassword = QStringLiteral("1234");
        };
    } else {
        f.device->addFault(DeviceFixture::fault(Fault::Silence, {}, -1));
        platform::MessageBox::setWhileShown([&](const QString &) { deviceGoes(); });
        // No, so that the exchange tries to go on and runs into the lost port by itself; Yes would
        // give -1 for another reason.
        platform::MessageBox::setNextAnswer(platform::MessageBox::No);
        testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#read"), &context,
                                    [] { MainModule::TransferAbort = true; });
    }

    const int result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"S\"\r"), OK_CR, 5000, 2, true);

    QVERIFY2(wakeUps >= 0 && wakeUps < testsupport::kQuietWakeUpsPerSecond, qPrintable(QString::number(wakeUps)));
    QCOMPARE(result, -1);
    // The lost port is reported once and last, after the box has been answered, never on top of
    // it.
    QCOMPARE(platform::MessageBox::shownTexts(), messages);
    QVERIFY(!DeviceFixture::portOpen());
}

// A termination signal while an exchange waits without a time limit: the
// exchange gives up at once and says nothing, the port is closed and the
// program's event loops are left. (A test program takes the signal once: a
// second one ends it at once.)
void TestDeviceCommand::terminationSignalEndsTheWaitingExchange()
{
    testsupport::ProgramEndingGuard ending;
    MainModule::EndOnTerminationSignals();
    f.device->addFault(DeviceFixture::fault(Fault::Silence, {}, -1));
    QObject context;
    int result = 0;
    QElapsedTimer sinceSignal;
    bool returned = false;
    // The signal comes once the device has the command: the exchange then
    // waits for an answer that never comes.
    testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#read"), &context, [&] {
        // Started directly before the signal, so the measured time covers the exchange giving up
        // and the main loop being left.
        sinceSignal.start();
        std::raise(SIGTERM);
    });
    // The main event loop the signal leaves, standing in for main's.
    QTimer::singleShot(0, &context, [&] {
        // Started from inside exec, so the signal has two things to end: the wait within the call
        // and the loop around it.
        result = MainModule::SendDeviceCommand(QStringLiteral("at#read=\"S\"\r"), OK_CR, 0, 0, true);
        returned = true;
    });
    // Without a time limit only the signal ends the wait; a wait that goes
    // on is ended here, so that the test fails instead of hanging.
    QTimer::singleShot(30000, &context, [] {
        // Ends a stuck wait the way the signal should have. The exit code -2 then differs from the
        // one expected, so the rescue itself fails the test.
        platform::SetProgramEnding(true);
        QCoreApplication::exit(-2);
    });
    const int code = QCoreApplication::exec();
    // -1 if the command never reached the device and the signal was therefore never raised.
    const qint64 waited = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;

    QVERIFY(returned);
    // At once: the guard above only ends a wait that went on.
    QVERIFY2(waited >= 0 && waited < 5000, qPrintable(QString::number(waited)));

    // The usual exit code of a program ended by a signal: 128 plus its number, 143 for SIGTERM.
    QCOMPARE(code, 128 + SIGTERM);
    QCOMPARE(result, -1);
    QVERIFY(platform::ProgramEnding());
    QVERIFY(!DeviceFixture::portOpen());
    QVERIFY(platform::MessageBox::shownTexts().isEmpty());
    // Exactly the one read: nothing was written again on the way out.
    QCOMPARE(f.device->receivedCommands(), QStringList{QStringLiteral("at#read=\"S\"")});
}

void TestDeviceCommand::refusesCharactersTheDeviceCannotTake()
{
    const QString command = QStringLiteral("at#write=\"M001,Price 5\u20AC\"\r");
    // Characters go to the device as one byte each, so the text must stay within Latin-1. The euro
    // sign, U+20AC, lies outside it, while the accented letters and sharp s of the next check lie
    // inside.
    QVERIFY(!MainModule::IsDeviceText(command));
    QVERIFY(MainModule::IsDeviceText(QStringLiteral("M001,Caf\u00E9 \u00FC\u00DF")));

    // Refused as a whole before anything is written; sending a substitute for the character would
    // store a wrong record.
    QCOMPARE(MainModule::SendDeviceCommand(command, OK_CR, 3000, 0, true), -1);
    QCOMPARE(platform::MessageBox::shownTexts().size(), 1);
    // The message names the character, so the user can find it in the text.
    QVERIFY(platform::MessageBox::lastShownText().contains(QChar(0x20AC)));

    // Latin-1 characters go out one byte each and are stored as sent. The
    // device has then received everything written before: only this.
    const QString latin = QStringLiteral("M001,Caf\u00E9");
    const QString write = QStringLiteral("at#write=\"") + latin + QStringLiteral("\"");
    QCOMPARE(MainModule::SendDeviceCommand(write + CR, OK_CR, 3000, 0, true), 0);
    QCOMPARE(f.device->configuration().record(QStringLiteral("M001")), latin);
    QCOMPARE(f.device->receivedCommands(), QStringList{write});
}

void TestDeviceCommand::consoleLockReplyIsLocalized_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("localized");
    const QString locked = ModuleDynamicConstant::KErrorPermanentlyLocked(QString());
    const QString wrong = ModuleDynamicConstant::KErrorWrongPIN(QString());
    QTest::newRow("locked") << "ERROR: console PERMANENTLY locked" << locked;
    QTest::newRow("wrong pin") << "109: WRONG PIN" << wrong;
    // A reply can hold both texts. The permanent lock is the graver state and decides the wording,
    // so it has to be tested first.
    QTest::newRow("both: locked counts") << "Wrong pin, Console permanently locked" << locked;
    // A reply with neither text stays as the device sent it.
    QTest::newRow("other") << "ERROR 5" << "ERROR 5";
}

void TestDeviceCommand::consoleLockReplyIsLocalized()
{
    QFETCH(QString, reply);
    MainModule::LastReply = reply;
    MainModule::LocalizeConsoleLockReply();
    QTEST(MainModule::LastReply, "localized");
}

void TestDeviceCommand::serialControlsHaveTheirFixedSettings()
{
    QSerialPort port;
    QTimer timer;
    // Started with a different interval, so the checks below show that the call both stops the
    // timer and sets its interval.
    timer.start(5000);
    MainModule::ConfigureSerialControls(port, timer);
    QCOMPARE(port.baudRate(), 115200);
    QCOMPARE(port.dataBits(), QSerialPort::Data8);
    QCOMPARE(port.parity(), QSerialPort::NoParity);
    QCOMPARE(port.stopBits(), QSerialPort::OneStop);
    // Hardware flow control belongs to the fixed settings: the clear-to-send line then holds back
    // output while the device is not ready.
    QCOMPARE(port.flowControl(), QSerialPort::HardwareControl);
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.interval(), 1000);

    // The main window's reply timer sets ComTimeout when it runs out.
    QTimer *timerCOM = WindowMainInstance()->TimerCOM();
    timerCOM->setSingleShot(true);
    // Ten milliseconds instead of the usual interval. QTRY_VERIFY runs the event loop meanwhile,
    // without which the timer could not fire.
    timerCOM->start(10);
    QTRY_VERIFY(MainModule::ComTimeout);
}

// What is typed into the minimal console-password prompt, and whether OK is
// clicked -> the password handed over.
// A call made from an event while another call waits is refused at once
// (a beep, -1, nothing written, the waiting call's answer untouched), and
// so is a close of the main window; afterwards calls go through again.
void TestDeviceCommand::oneExchangeAtATime()
{
    devsim::Fault slow = DeviceFixture::fault(devsim::Fault::Split, QStringLiteral("at#ver?"));
    slow.pieceSize = 1;
    // One byte every 30 ms: the 17 characters of "Software Version:" alone take about half a
    // second, ample time for the nested call to arrive during the wait.
    slow.pieceDelayMs = 30;
    f.device->addFault(slow);
    // The three variables start with the opposite of what is expected, so the checks fail if the
    // nested part never runs.
    int nested = 0;
    bool closed = true;
    bool underWay = false;
    // Once the command is out, from the events the exchange runs while it
    // waits for the slow answer.
    QObject context;
    testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#ver?"), &context, [&] {
        // Put off to the next turn of the event loop, so the call comes from the exchange's wait
        // and not from within the simulator's handling of the command.
        QTimer::singleShot(0, &context, [&] {
            underWay = MainModule::DeviceExchangeUnderWay();
            nested = MainModule::SendDeviceCommand(QStringLiteral("at#troff\r"), QStringLiteral("\r"), 1000, 0, false);
            closed = WindowMainInstance()->close();
        });
    });
    QCOMPARE(MainModule::SendDeviceCommand(QStringLiteral("at#ver?\r"), QStringLiteral("\r"), 3000, 0, false), 0);
    QVERIFY(underWay);
    QCOMPARE(nested, -1);
    QVERIFY(!closed);
    QVERIFY(HasWindowMain());
    // One for the refused call and one for the refused close.
    QCOMPARE(platform::BeepCount(), 2);
    // The refused call must not clear LastReply or write to it, for the waiting call is still
    // gathering its answer.
    QVERIFY(MainModule::LastReply.startsWith(QLatin1String("Software Version:")));
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#troff")), 0);
    QVERIFY(!MainModule::DeviceExchangeUnderWay());
    // The same command that was refused now goes through, so the block ends with the exchange that
    // caused it.
    QCOMPARE(MainModule::SendDeviceCommand(QStringLiteral("at#troff\r"), QStringLiteral("\r"), 1000, 0, false), 0);
    QCOMPARE(f.device->receivedCount(QStringLiteral("at#troff")), 1);
}

void TestDeviceCommand::minimalPromptTakesDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("password");
    QTest::newRow("digits confirmed") << "2468" << true << "2468";
    // The field drops the letters one by one as they are typed: 12ab3 leaves 123.
    QTest::newRow("letters are not taken") << "12ab3" << true << "123";
    QTest::newRow("cancelled") << "2468" << false << "";
}

void TestDeviceCommand::minimalPromptTakesDigits()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirm);
    MainModule::ResetDeviceWindows();
    // A leftover value, so the cancelled row proves that Cancel empties the password instead of
    // leaving the old one in place.
    MainModule::ConsolePassword = QStringLiteral("stale");
    // What the prompt shows is noted while it stands open and checked once
    // it has closed: a prompt that lacks its controls is still closed.
    bool found = false;
    bool hidden = false;
    bool okAtFirst = true;
    // Has to be set up before the prompt is shown, since showing it blocks. The action then runs
    // from the prompt's own event loop once the dialog is visible.
    testsupport::WhenReady whilePromptOpen([] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible(); },
        [&] {
            auto *prompt = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            auto *field = prompt ? prompt->findChild<QLineEdit *>() : nullptr;
            auto *buttons = prompt ? prompt->findChild<QDialogButtonBox *>() : nullptr;
            found = field && buttons;
            if (!found) {
                if (prompt)
                    prompt->reject();
                return;
            }
            hidden = field->echoMode() == QLineEdit::Password;
            // Read before anything is typed: OK is disabled while the field is empty, so an empty
            // password cannot be confirmed.
            okAtFirst = buttons->button(QDialogButtonBox::Ok)->isEnabled();
            QTest::keyClicks(field, typed);
            QTest::mouseClick(buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
    // Returns when the prompt has closed; by then the action above has filled in the variables
    // checked next.
    MainModule::ShowMinimalConsolePasswordPrompt();
    QVERIFY(found);
    QVERIFY(hidden);
    QVERIFY(!okAtFirst);
    QTEST(MainModule::ConsolePassword, "password");
}

// Supplies main with a QApplication, which the dialogs and the main window need. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDeviceCommand)
#include "tst_devicecommand.moc"
