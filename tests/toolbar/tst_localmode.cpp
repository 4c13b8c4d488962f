// Leaving Local mode against a simulated device: the permanent data
// connection offer, the switch-off offer and the session's closing commands,
// in their order, through every failure the two offers can report.
#include "tests/toolbar/tst_localmode.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/ConnectionModes.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/support/Headless.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/WhenReady.h"
#include "tests/toolbar/ToolbarFixture.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QApplication>
#include <QLabel>
#include <QSerialPort>
#include <QTest>

#include <memory>

using platform::MessageBox;
namespace K = ModuleDynamicConstant;

namespace {

// The expected command lists are compared as whole strings, so the quotes count. A switch-off
// sends this alarm clear ahead of at+cpof.
const QString Cala = QStringLiteral("at+cala=\"\",1");

// The device of a Local session, on its own pseudo-terminal, with its
// console open as the read left it.
struct LocalSession {
    // Members are destroyed in reverse order after the destructor body has run: first the
    // simulator, then the fixture. The body is therefore the last place where both can still be
    // used.
    ToolbarFixture f;
    devsim::DeviceSimulator device;

    // Returns false if the simulator does not start or its port is missing from the port list, so
    // callers check it before going on. Rows that need another firmware version, port or record
    // change it after this call, because the values set here would overwrite theirs.
    bool start()
    {
        if (!device.start())
            return false;
        device.setConsoleOpen(true);
        // Set before the port names are read below, where the pseudo-terminal has to appear in the
        // list.
        qputenv("EXTRA_SERIAL_PORTS", device.portPath().toLocal8Bit());
        f.openInMode(2);
        MainModule::SimPhonebookCapacity = 250;
        MainModule::FirmwareVersion = QStringLiteral("05.12");
        MainModule::CurrentComPort = device.portPath();
        // indexOf() gives -1 for a port that is not listed, which the last line turns into a
        // failed start.
        MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(device.portPath()));
        // leavingLocalMode() checks that the password and the model name are empty afterwards,
        // which would prove nothing if they had started out empty.
        MainModule::DevicePassword = QStringLiteral("1234");
        MainModule::ConnectedModelName = QStringLiteral("Orvel");
        return MainModule::CurrentSerialIndex >= 0;
    }

    ~LocalSession()
    {
        // The window's close sequence would talk to the device once more.
        MainModule::ConnectionMode = 0;
        if (HasWindowMain())
            WindowMainInstance()->SerialMain()->close();
        // The environment belongs to the whole process, so the path would otherwise stay behind
        // for later tests after its device is gone.
        qunsetenv("EXTRA_SERIAL_PORTS");
    }

    // Replaces the Y002 records with one for each name. An empty list leaves none, while a null
    // name still adds a record, only without an access point name; the offer treats both as
    // nothing to connect to.
    void setAccessPoints(const QStringList &names) const
    {
        platform::ListBox *system = f.window->SystemListbox();
        // Runs from the last row up because a removal shifts the rows behind it. Going forwards
        // with matches in rows 3 and 4, removing row 3 would move the second match to 3 while the
        // loop went on to 4.
        for (int row = system->RowCount() - 1; row >= 0; --row) {
            if (system->Cell(row, 0) == QLatin1String("Y002"))
                system->RemoveRow(row);
        }
        for (const QString &name : names)
            system->AddRow({QStringLiteral("Y002"), QStringLiteral("APN"), name, QString(), QString()});
    }

    // Without an H010 record the switch-off question is not asked, so rows using this need no
    // answer for it.
    void removeBatteryRecord() const
    {
        platform::ListBox *channels = f.window->ChannelsListbox();
        for (int row = channels->RowCount() - 1; row >= 0; --row) {
            if (channels->Cell(row, 0) == QLatin1String("H010"))
                channels->RemoveRow(row);
        }
    }
};

// One scripted answer per message box, in order: Y Yes, N No, O OK.
void script(const QString &answers)
{
    testsupport::ResetScriptedDialogs();
    // Any letter other than Y or N counts as OK. "NYO" queues No, Yes and OK, to be used up by the
    // first, second and third message box.
    for (const QChar c : answers)
        MessageBox::setNextAnswer(c == QLatin1Char('Y') ? MessageBox::Yes
                                  : c == QLatin1Char('N') ? MessageBox::No
                                                          : MessageBox::Ok);
}

// The command may be just the start of what is sent: "at#tcpush" matches both the =1 and the =0
// form. The count limits how often the fault strikes, so with 1 the first attempt fails and a
// retry goes through.
devsim::Fault fault(devsim::Fault::Kind kind, const QString &command, int times, const QByteArray &text = {})
{
    devsim::Fault f;
    f.kind = kind;
    f.command = command;
    f.times = times;
    f.text = text;
    return f;
}

} // namespace

// Lets QVariant carry the fault lists of the data tables. It has to stand outside the namespaces
// and ahead of the first addColumn() that uses the type.
Q_DECLARE_METATYPE(devsim::Fault)

void TestLocalMode::leavingLocalMode_data()
{
    // The values in each row follow the order and types of these columns, and the QFETCH names
    // must match them. Qt Test stores a plain string literal as a QString, so the firmware can be
    // written without a wrapper.
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("accessPoint");
    QTest::addColumn<bool>("battery");
    QTest::addColumn<bool>("portListed");
    QTest::addColumn<QList<devsim::Fault>>("faults");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("messages");

    using F = devsim::Fault;
    // The expected texts come from the program's own text functions, so the rows check which
    // message appears and when, not its wording.
    const QString push = Shown(K::KVarnoTCPUSH(QString()));
    const QString off = Shown(K::KVarnoSwitchOFF(QString()));
    const QString push1Fail = Shown(K::KVarnoSendTCPUSH1Fail(QString()));
    const QString push0Fail = Shown(K::KVarnoSendTCPUSH0Fail(QString()));
    const QString offFail = K::KVarnoSwitchOffFail(QString());
    const QString cantOpen = K::KErrorCantOpenComPort(QString());
    const QList<F> none;

    QTest::newRow("link on, device stays on")
        << "05.12" << true << true << true << none << "YN" << QStringList{"at#tcpush=1", "at#tron", "at#kend"}
        << QStringList{push, off};
    // A device that is off can take no more commands, so a confirmed switch-off ends the list at
    // at+cfun?, without at#tron and at#kend.
    QTest::newRow("link off, device switched off: no closing commands")
        << "05.12" << true << true << true << none << "NY"
        << QStringList{"at#tcpush=0", Cala, "at+cpof", "at+cfun?"} << QStringList{push, off};
    // The first question is skipped, so the single N answers the switch-off offer.
    QTest::newRow("below firmware 5: straight to the switch-off")
        << "4.99" << true << true << true << none << "N" << QStringList{"at#tron", "at#kend"} << QStringList{off};
    QTest::newRow("no firmware version counts as newest")
        << "" << true << true << true << none << "YN" << QStringList{"at#tcpush=1", "at#tron", "at#kend"}
        << QStringList{push, off};
    QTest::newRow("no access point name") << "05.12" << false << true << true << none << "N"
                                          << QStringList{"at#tron", "at#kend"} << QStringList{off};
    QTest::newRow("no battery record: no switch-off offer")
        << "05.12" << true << false << true << none << "Y" << QStringList{"at#tcpush=1", "at#tron", "at#kend"}
        << QStringList{push};
    // Y sends the first at#tcpush=1, which fails; the second Y repeats it, which fails too; N
    // gives up on it and the last N declines the switch-off. The closing commands still follow.
    QTest::newRow("enabling fails, sent again until the user stops")
        << "05.12" << true << true << true << QList<F>{fault(F::ErrorLine, "at#tcpush", 2, "+CME ERROR: 3")} << "YYNN"
        << QStringList{"at#tcpush=1", "at#tcpush=1", "at#tron", "at#kend"}
        << QStringList{push, push1Fail, push1Fail, off};
    QTest::newRow("disabling fails once, the retry goes through")
        << "05.12" << true << true << true << QList<F>{fault(F::ErrorLine, "at#tcpush", 1, "+CME ERROR: 3")} << "NYN"
        << QStringList{"at#tcpush=0", "at#tcpush=0", "at#tron", "at#kend"} << QStringList{push, push0Fail, off};
    // A refused at+cpof ends the attempt, so at+cfun? is not sent. The O acknowledges the failure
    // message, and the device, still on, gets the closing commands.
    QTest::newRow("switch-off refused: reported, session closed")
        << "05.12" << true << true << true << QList<F>{fault(F::ErrorLine, "at+cpof", 1, "+CME ERROR: 3")} << "NYO"
        << QStringList{"at#tcpush=0", Cala, "at+cpof", "at#tron", "at#kend"} << QStringList{push, off, offFail};
    // Accepting at+cpof is not enough: the state query answers 1 instead of 0, so the switch-off
    // counts as failed and the session is closed as for a device left on.
    QTest::newRow("device does not report itself off")
        << "05.12" << true << true << true << QList<F>{fault(F::Reply, "at+cfun?", 1, "+CFUN: 1\r\nOK\r\n")}
        << "NYO" << QStringList{"at#tcpush=0", Cala, "at+cpof", "at+cfun?", "at#tron", "at#kend"}
        << QStringList{push, off, offFail};
    // The alarm clear is tried three times, which uses up all three silences. Its failure brings
    // no message and does not hold back at+cpof.
    QTest::newRow("alarm clear unanswered: the switch-off goes ahead")
        << "05.12" << true << true << true << QList<F>{fault(F::Silence, "at+cala", 3)} << "NY"
        << QStringList{"at#tcpush=0", Cala, Cala, Cala, "at+cpof", "at+cfun?"} << QStringList{push, off};
    // Nine answers meet nine messages: Y to the offer, O to the port error, N to the retry, Y to
    // the switch-off, then five times O. The two port errors before the switch-off failure stand
    // where the alarm clear and at+cpof would be sent, the last two where at#tron and at#kend
    // would be.
    QTest::newRow("port no longer listed: every question asked, nothing sent")
        << "05.12" << true << true << false << none << "YONYOOOOO" << QStringList{}
        << QStringList{push, cantOpen, push1Fail, off, cantOpen, cantOpen, offFail, cantOpen, cantOpen};
}

// Clicks the Local button in a running Local session and compares everything the device received
// and every text shown with the row, in order. A failed check returns at once, but the session's
// destructor still closes the window.
void TestLocalMode::leavingLocalMode()
{
    QFETCH(QString, firmware);
    QFETCH(bool, accessPoint);
    QFETCH(bool, battery);
    QFETCH(bool, portListed);
    QFETCH(QList<devsim::Fault>, faults);
    QFETCH(QString, answers);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, messages);

    LocalSession session;
    QVERIFY(session.start());
    MainModule::FirmwareVersion = firmware;
    session.setAccessPoints(accessPoint ? QStringList{QStringLiteral("internet.example")} : QStringList{});
    if (!battery)
        session.removeBatteryRecord();
    // An index beyond the port list, while the port's name stays valid: the case of a port that
    // has dropped out of the list.
    if (!portListed)
        MainModule::CurrentSerialIndex = 99;
    for (const devsim::Fault &f : faults)
        session.device.addFault(f);
    // Makes the later check that the flag is cleared meaningful.
    MainModule::SetConfigurationModified(true);
    script(answers);

    QVERIFY(session.f.click(MainToolbar::LocalButton));

    QCOMPARE(session.device.receivedCommands(), commands);
    QCOMPARE(MessageBox::shownTexts(), messages);
    // An answer left over means that an expected question was never asked, so the script has to be
    // used up exactly.
    QCOMPARE(MessageBox::pendingAnswers(), 0);
    // Every message comes with a beep.
    QCOMPARE(platform::BeepCount(), messages.size());
    // Mode none is reached whatever failed on the way.
    QCOMPARE(MainModule::ConnectionMode, 0);
    // The version goes back to a fixed default whatever the row started with, "4.99" and the empty
    // string included.
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("5.00"));
    QVERIFY(MainModule::DevicePassword.isEmpty());
    QVERIFY(MainModule::ConnectedModelName.isEmpty());
    QVERIFY(!MainModule::ConfigurationModified);
    QCOMPARE(FaceName(session.f.modeButton(1)->Backdrop()), QStringLiteral("Local_N"));
    QCOMPARE(session.f.window->LabelMainPrompt()->text(), QStringLiteral("Local"));
    // Override cursors form a stack, so null here means that each wait cursor set on the way was
    // also restored, on the failing paths too.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// A request of 0 asks the user, -1 enables and -2 disables without asking. The result is 1 when
// the device took the command and 0 when there was nothing to offer or the port did not open. A
// command that failed gives back the request itself, -1 or -2, telling the caller which one it
// was.
void TestLocalMode::permanentConnectionOffer_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("accessPoints");
    // A keyword that the test turns into a port state: "ok" leaves the session as started, "none"
    // clears the name, "unlisted" spoils the index and "gone" unplugs the port.
    QTest::addColumn<QString>("port");
    QTest::addColumn<QList<devsim::Fault>>("faults");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("messages");

    using F = devsim::Fault;
    const QList<F> none;
    const QStringList apn{QStringLiteral("internet.example")};

    QTest::newRow("asked, Yes") << 0 << "05.12" << apn << "ok" << none << "Y" << 1
                                << QStringList{"at#tcpush=1"} << 1;
    QTest::newRow("asked, No disables") << 0 << "05.12" << apn << "ok" << none << "N" << 1
                                        << QStringList{"at#tcpush=0"} << 1;
    QTest::newRow("-1 enables without asking") << -1 << "05.12" << apn << "ok" << none << "" << 1
                                               << QStringList{"at#tcpush=1"} << 0;
    QTest::newRow("-2 disables without asking") << -2 << "05.12" << apn << "ok" << none << "" << 1
                                                << QStringList{"at#tcpush=0"} << 0;
    QTest::newRow("-1 below firmware 5") << -1 << "4.99" << apn << "ok" << none << "" << 0 << QStringList{} << 0;
    QTest::newRow("no Y002 record") << 0 << "05.12" << QStringList{} << "ok" << none << "" << 0 << QStringList{}
                                    << 0;
    QTest::newRow("Y002 without access point name")
        << 0 << "05.12" << QStringList{QString()} << "ok" << none << "" << 0 << QStringList{} << 0;
    // The first record has no name, so the search must go on past it instead of judging by the
    // first Y002 it meets.
    QTest::newRow("the second Y002 record qualifies")
        << -1 << "05.12" << QStringList{QString(), QStringLiteral("internet.example")} << "ok" << none << "" << 1
        << QStringList{"at#tcpush=1"} << 0;
    QTest::newRow("no port name") << -1 << "05.12" << apn << "none" << none << "" << 0 << QStringList{} << 0;
    // Differs from the unlisted port below: here the result is 0 without a message, there it is
    // the request and one message to acknowledge.
    QTest::newRow("port does not open: silent") << -1 << "05.12" << apn << "gone" << none << "" << 0
                                                << QStringList{} << 0;
    QTest::newRow("port not listed, enabling") << -1 << "05.12" << apn << "unlisted" << none << "O" << -1
                                               << QStringList{} << 1;
    QTest::newRow("port not listed, disabling") << -2 << "05.12" << apn << "unlisted" << none << "O" << -2
                                                << QStringList{} << 1;
    // A direct request is sent once and its failure comes back only as the result. No retry
    // question appears, unlike the refusals in leavingLocalMode().
    QTest::newRow("device refuses enabling")
        << -1 << "05.12" << apn << "ok" << QList<F>{fault(F::ErrorLine, "at#tcpush", 1, "+CME ERROR: 3")} << "" << -1
        << QStringList{"at#tcpush=1"} << 0;
    QTest::newRow("disabling unanswered")
        << -2 << "05.12" << apn << "ok" << QList<F>{fault(F::Silence, "at#tcpush", 1)} << "" << -2
        << QStringList{"at#tcpush=0"} << 0;
}

void TestLocalMode::permanentConnectionOffer()
{
    QFETCH(int, request);
    QFETCH(QString, firmware);
    QFETCH(QStringList, accessPoints);
    QFETCH(QString, port);
    QFETCH(QList<devsim::Fault>, faults);
    QFETCH(QString, answers);
    QFETCH(int, result);
    QFETCH(QStringList, commands);
    QFETCH(int, messages);

    LocalSession session;
    QVERIFY(session.start());
    MainModule::FirmwareVersion = firmware;
    session.setAccessPoints(accessPoints);
    for (const devsim::Fault &f : faults)
        session.device.addFault(f);
    // Done after start(), which needs a listed port to succeed.
    if (port == QLatin1String("none"))
        MainModule::CurrentComPort.clear();
    else if (port == QLatin1String("unlisted"))
        MainModule::CurrentSerialIndex = 99;
    else if (port == QLatin1String("gone"))
        testsupport::UnplugSessionPort();
    script(answers);

    QCOMPARE(session.f.window->AskIfSendTCPUSH(request), result);
    QCOMPARE(session.device.receivedCommands(), commands);
    QCOMPARE(MessageBox::shownTexts().size(), messages);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// An offer reached while another exchange waits for its answer leaves the
// port alone: the waiting exchange gets its whole answer, and the offer's
// command is refused by the engine instead of being written.
void TestLocalMode::offerDuringAnExchangeLeavesItsPort()
{
    LocalSession session;
    QVERIFY(session.start());
    session.setAccessPoints({QStringLiteral("internet.example")});
    // The answer arrives one byte at a time, 30 ms apart. "Software Version:" alone has 17
    // characters, so it takes about half a second, which leaves time for the offer to come in
    // between.
    devsim::Fault slow = fault(devsim::Fault::Split, QStringLiteral("at#ver?"), 1);
    slow.pieceSize = 1;
    slow.pieceDelayMs = 30;
    session.device.addFault(slow);
    // No answers are queued, since a request of -1 asks nothing.
    script(QString());
    // Starts at a value other than the expected -1, so the check below also fails if the offer was
    // never reached.
    int offer = 0;
    // Once the device has the command, its answer is on its slow way.
    testsupport::WhenReady duringTheExchange([&] { return session.device.receivedCount(QStringLiteral("at#ver?")) > 0; },
                                             [&] { offer = session.f.window->AskIfSendTCPUSH(-1); });
    // The watcher above must exist before this call, because it fires while the call is still
    // waiting, which makes the offer run nested inside it. The 3000 ms limit leaves room for the
    // slowed answer.
    QCOMPARE(MainModule::SendDeviceCommand(QStringLiteral("at#ver?\r"), QStringLiteral("\r"), 3000, 0, false), 0);
    QCOMPARE(offer, -1);
    // The reply is shared state, so this also shows that the refused offer did not overwrite it.
    QVERIFY(MainModule::LastReply.startsWith(QLatin1String("Software Version:")));
    QCOMPARE(session.device.receivedCount(QStringLiteral("at#tcpush=1")), 0);
}

// The result is 1 when the device confirms that it is off, 0 when the question was declined or not
// asked, and -1 when a switch-off was tried but not confirmed.
void TestLocalMode::switchOffOffer_data()
{
    QTest::addColumn<QList<devsim::Fault>>("faults");
    QTest::addColumn<bool>("battery");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("commands");

    using F = devsim::Fault;
    const QList<F> none;
    const QStringList all{Cala, "at+cpof", "at+cfun?"};

    QTest::newRow("switched off") << none << true << "Y" << 1 << all;
    QTest::newRow("declined") << none << true << "N" << 0 << QStringList{};
    QTest::newRow("not asked without the battery record") << none << false << "" << 0 << QStringList{};
    // The state line is neither first nor directly before the OK, so the whole reply has to be
    // searched for it.
    QTest::newRow("off state anywhere before the final OK")
        << QList<F>{fault(F::Reply, "at+cfun?", 1, "+CALA: 0\r\n+CFUN: 0\r\n\r\nOK\r\n")} << true << "Y" << 1 << all;
    // Only state 0 counts as off; 4 is as much a failure as the 1 used in leavingLocalMode().
    QTest::newRow("another state") << QList<F>{fault(F::Reply, "at+cfun?", 1, "+CFUN: 4\r\nOK\r\n")} << true << "Y"
                                   << -1 << all;
    // at+cpof was accepted here, yet without a readable state the result is still -1.
    QTest::newRow("state query fails") << QList<F>{fault(F::ErrorLine, "at+cfun?", 1, "+CME ERROR: 3")} << true << "Y" << -1
                                       << all;
    QTest::newRow("switch-off refused") << QList<F>{fault(F::ErrorLine, "at+cpof", 1, "+CME ERROR: 3")} << true << "Y" << -1
                                        << QStringList{Cala, "at+cpof"};
}

void TestLocalMode::switchOffOffer()
{
    QFETCH(QList<devsim::Fault>, faults);
    QFETCH(bool, battery);
    QFETCH(QString, answers);
    QFETCH(int, result);
    QFETCH(QStringList, commands);

    LocalSession session;
    QVERIFY(session.start());
    if (!battery)
        session.removeBatteryRecord();
    for (const devsim::Fault &f : faults)
        session.device.addFault(f);
    script(answers);

    // Calls the offer directly, without leaving the mode, so no closing commands appear in the
    // expected lists.
    QCOMPARE(session.f.window->AskIfSendCPOF(), result);
    QCOMPARE(session.device.receivedCommands(), commands);
    // The question is the only message, even in the rows that end in -1. Reporting a failed
    // switch-off is left to the caller, which is why the text for it shows up only in
    // leavingLocalMode().
    QCOMPARE(MessageBox::shownTexts().size(), battery ? 1 : 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}
