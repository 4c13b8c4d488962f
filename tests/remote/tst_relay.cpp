// The relay client against the loopback fake relay.
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/remote/RemoteTransfer.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"
#include "tests/support/WhenReady.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"
#include "tests/support/StateGuards.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

using namespace MainModule;
using platform::MessageBox;
using testsupport::FakeRelay;

namespace {
// Seven characters, within the 3 to 29 that the relay login takes. Tests that need a refusal use
// other IDs.
const QString RelayId = QStringLiteral("4455667");
const QString Password = QStringLiteral("5827");

// Looks at the main window's socket, the one the relay client works on, so it tells the client's
// view of the link. A drop by the relay shows here after events have run.
bool connected() { return WindowMainInstance()->TCPSocketV500()->state() == QAbstractSocket::ConnectedState; }

// The port bit of the fake that a login tries first (the lower port).
int firstPortMask(const FakeRelay &relay) { return relay.port(0) < relay.port(1) ? 1 : 2; }
} // namespace

// Runs the real relay client in one process with a fake relay. Most slots register a device with
// the reply its login gets, log in directly or through a download, upload or command, choose a
// fault, and then compare the returned code, the messages shown and what the fake received. Codes
// seen here are 0 for accepted, -1 for no usable link or a command under way, -2 for no answer in
// time, -3 for no network, -21 for a refusal or another byte, and -24 for CAN.
class TestRelay : public QObject {
    Q_OBJECT
private slots:
    void checksum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sum");
        // An empty text gives an empty sum and not "0".
        QTest::newRow("empty") << "" << "";
        // 97 + 98 + 99 is 294, which is 126 in hexadecimal.
        QTest::newRow("abc") << "abc" << "126";
        QTest::newRow("digits") << "4455667" << QString::number(52 + 52 + 53 + 53 + 54 + 54 + 55, 16);
    }
    void checksum()
    {
        QFETCH(QString, text);
        QFETCH(QString, sum);
        QCOMPARE(RelayChecksum(text), sum);
    }

    void loginReplyIsCleanedAndStaysOpen()
    {
        RemoteFixture fixture;
        // The reply carries an ACK and an LF inside and a CR at the end, and it comes in three
        // pieces, so it has to be put together first and cleaned afterwards.
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,Ann,+391\x06\rY001,DEVICE\n\r");
        fixture.relay.setReplyPieces(3);
        const QString reply = RelayLogin(RelayId, Password);
        QCOMPARE(reply, QStringLiteral("Orvel\rS001,Ann,+391\rY001,DEVICE"));
        QVERIFY(connected());
        // The checksum is taken over Web ID and password joined without the comma, so this line is
        // 4455667,5827,24b.
        QCOMPARE(fixture.relay.loginLines.value(0), (RelayId + "," + Password + "," + RelayChecksum(RelayId + Password)).toLatin1());
    }

    void loginFailures_data()
    {
        QTest::addColumn<QString>("webId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        const int none = int(FakeRelay::Fault::None);
        // The rows that expect ERROR:100 are refused by the client itself before anything goes
        // out. The other errors come from what the relay answers.
        QTest::newRow("short Web ID") << "12" << Password << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        QTest::newRow("web service ID") << QString(30, QLatin1Char('1')) << Password << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        QTest::newRow("empty password") << RelayId << "" << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        // The login is one line of text, so a line end in the Web ID would cut it and let the rest
        // arrive as a line of its own.
        QTest::newRow("line end in Web ID") << "445\n!write" << Password << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        // A comma would end the field in the login line.
        QTest::newRow("comma in Web ID") << "445,1" << Password << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        QTest::newRow("comma in password") << RelayId << "58,27" << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        QTest::newRow("lone comma as password") << RelayId << "," << none << "ERROR:100 BAD ARGUMENTS" << "Device Unknown";
        QTest::newRow("unknown device") << "999999" << Password << none << "ERROR:16 DLE" << "Device Unknown";
        QTest::newRow("wrong password") << RelayId << "1111" << none << "ERROR:21 NAK" << "Wrong password";
        // EM means that the port cannot serve the login. The client goes on to the other port, and
        // reports 103 when both have answered so.
        QTest::newRow("EM on both ports") << RelayId << Password << int(FakeRelay::Fault::LoginEM)
                                          << "ERROR:103 PORTs NOT AVAILABLE" << "TIMEOUT";
        QTest::newRow("relay's own error") << RelayId << Password << int(FakeRelay::Fault::ErrorReply)
                                           << "ERROR:77 queue full" << "77 queue full";
    }
    void loginFailures()
    {
        QFETCH(QString, webId);
        QFETCH(QString, password);
        QFETCH(int, fault);
        QFETCH(QString, result);
        QFETCH(QString, message);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,Ann,+391");
        // A link that was open is closed all the same.
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        // The first login left its line here; it must not count in the check for refused arguments
        // at the end.
        fixture.relay.loginLines.clear();
        // The 3 is a bit mask of the fake's ports, 1 for the first and 2 for the second, so the
        // fault holds on both.
        fixture.relay.setFault(FakeRelay::Fault(fault), 3, "77 queue full");
        const QString reply = RelayLogin(webId, password);
        QCOMPARE(reply.startsWith(QLatin1String("ERROR:")), true);
        // For the relay's own error, the beginning and the text shown to the user are compared,
        // but not the whole reply.
        if (fault != int(FakeRelay::Fault::ErrorReply))
            QCOMPARE(reply, result);
        QCOMPARE(RelayLoginFailureText(reply), message);
        // A failed login leaves no link behind, not even the one that was open before it.
        // Otherwise a later command could reach the device of the earlier login.
        QVERIFY(!connected());
        if (result.startsWith(QLatin1String("ERROR:100")))
            QVERIFY(fixture.relay.loginLines.isEmpty());
    }

    // The Web ID's length limits, each at the limit itself.
    void loginLimits_data()
    {
        QTest::addColumn<QString>("webId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("sent");
        // 3 and 29 are the shortest and longest Web IDs sent; 2 and 30 lie just outside.
        QTest::newRow("3 characters") << "123" << Password << true;
        QTest::newRow("29 characters") << QString(29, QLatin1Char('9')) << Password << true;
        QTest::newRow("password of one character") << RelayId << "7" << true;
        QTest::newRow("2 characters") << "12" << Password << false;
        QTest::newRow("30 characters") << QString(30, QLatin1Char('9')) << Password << false;
    }
    void loginLimits()
    {
        QFETCH(QString, webId);
        QFETCH(QString, password);
        QFETCH(bool, sent);
        RemoteFixture fixture;
        // The device is registered under the very ID and password of the row, so a refusal can
        // come from the client's own check and not from the relay.
        fixture.relay.addDevice(webId, password, "Orvel\rS001,A,1");
        const QString reply = RelayLogin(webId, password);
        QCOMPARE(reply, sent ? QStringLiteral("Orvel\rS001,A,1") : QStringLiteral("ERROR:100 BAD ARGUMENTS"));
        QCOMPARE(fixture.relay.loginLines.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(fixture.relay.loginLines.at(0), (webId + "," + password + "," + RelayChecksum(webId + password)).toLatin1());
        QCOMPARE(connected(), sent);
    }

    // The byte that ends an answer may come alone, after the rest: the
    // answer is judged when it arrives, within the wait.
    void endByteComesAlone_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("result");
        // With the right password the answer ends with EOT; with a wrong one NAK closes it, and
        // the client makes the error text from that byte.
        QTest::newRow("EOT") << Password << "Fenna\rS001,A,1";
        QTest::newRow("NAK") << "1111" << "ERROR:21 NAK";
    }
    void endByteComesAlone()
    {
        QFETCH(QString, password);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Fenna\rS001,A,1");
        fixture.relay.setEndByteDelay(400);
        QTEST(RelayLogin(RelayId, password), "result");
        // One line means that the client waited on the first port and did not take the pause for
        // silence and try the second.
        QCOMPARE(fixture.relay.loginLines.size(), 1);
        QCOMPARE(connected(), password == Password);
    }
    void endByteOfUnknownDeviceComesAlone()
    {
        RemoteFixture fixture;
        // No device is registered, so the fake knows none and answers the login with DLE, here
        // after the delay.
        fixture.relay.setEndByteDelay(400);
        QCOMPARE(RelayLogin(RelayId, Password), QStringLiteral("ERROR:16 DLE"));
        QCOMPARE(fixture.relay.loginLines.size(), 1);
        QVERIFY(!connected());
    }
    void commandAndUploadEndBytesComeAlone_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("upload");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("ACK, EOT") << int(FakeRelay::Fault::None) << 0 << 0 << QStringList();
        // The command still gets its ACK and the upload gets NAK. RelayUpload returns -21 without
        // a message; telling the user is left to its caller.
        QTest::newRow("ACK, NAK") << int(FakeRelay::Fault::UploadOther) << 0 << -21 << QStringList();
        // CAN concerns the command. RelayCommand shows the message itself, and the upload that
        // follows on the same link is accepted.
        QTest::newRow("CAN") << int(FakeRelay::Fault::CommandCAN) << -24 << 0
                             << QStringList{QStringLiteral("Too many commands are waiting to be fetched by remote device")};
    }
    void commandAndUploadEndBytesComeAlone()
    {
        QFETCH(int, fault);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel\r")));
        // Set after the login, so that the delay touches the command and the upload alone.
        fixture.relay.setEndByteDelay(300);
        fixture.relay.setFault(FakeRelay::Fault(fault));
        QTEST(RelayCommand(QStringLiteral("write=\"S001,A,1\"")), "command");
        ConfigText = QStringLiteral("Orvel\rS001,A,1\r");
        QTEST(RelayUpload(), "upload");
        QTEST(MessageBox::shownTexts(), "messages");
        // Each CR of the configuration travels as VT (0x0b), the last one included, so the whole
        // upload fits into one line. RelayUpload sends ConfigText as it stands, with the model
        // word in front.
        QCOMPARE(fixture.relay.uploads, QList<QByteArray>{"Orvel\x0bS001,A,1\x0b"});
        QVERIFY(connected());
    }

    void emOnFirstPortTriesTheSecond()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Fenna\rS001,Ann,+391");
        // The fault is laid on the lower port alone, which a login tries first, so the second
        // attempt can succeed.
        fixture.relay.setFault(FakeRelay::Fault::LoginEM, firstPortMask(fixture.relay));
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Fenna\r")));
        QCOMPARE(fixture.relay.loginPorts.size(), 2);
        // The fake's ports may come in either order; the client sorts them and does not follow the
        // order in RemoteService.txt.
        QVERIFY(fixture.relay.loginPorts.at(0) < fixture.relay.loginPorts.at(1));
    }

    void downloadDropsMailRecords()
    {
        RemoteFixture fixture;
        // ConfigurationPage ends with a CR, and chopped(1) takes it off, so the registered reply
        // ends with its last record.
        fixture.relay.addDevice(RelayId, Password, ConfigurationPage(QStringLiteral("Ilvar"), 2, true).chopped(1));
        WebID = RelayId;
        WebPassword = Password;
        StartRemoteDownload();
        QCOMPARE(ConnectionMode, 3);
        QCOMPARE(DeviceModel, QStringLiteral("Ilvar"));
        QCOMPARE(FirmwareVersion, QStringLiteral("5"));
        QVERIFY(!ConfigText.contains(QLatin1String("Y003")));
        QVERIFY(!ConfigText.contains(QLatin1String("Y004")));
        // The CR in front shows that the records kept are still separate lines after Y003 and Y004
        // were taken out.
        QVERIFY(ConfigText.contains(QLatin1String("\rY002,APN")));
        // A download keeps the link for the commands that follow, whereas an upload from File mode
        // closes it.
        QVERIFY(connected());
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void uploadSendsOneLine()
    {
        RemoteFixture fixture;
        // The device has three SIM positions and the opened file two, so the program has no reason
        // to ask whether to cut the copy short.
        fixture.relay.addDevice(RelayId, Password, ConfigurationPage(QStringLiteral("Orvel"), 3, false).chopped(1));
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
        WebID = RelayId;
        WebPassword = Password;
        StartRemoteUpload(false);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(fixture.relay.uploads.size(), 1);
        const QByteArray upload = fixture.relay.uploads.at(0);
        // Here the upload begins with the first record: the model line of the opened text is not
        // sent, although RelayUpload alone would send whatever ConfigText holds.
        QVERIFY(upload.startsWith("S001,"));
        QVERIFY(!upload.contains('\r'));
        QVERIFY(upload.contains('\x0b'));
        QVERIFY(!connected());
        // After an accepted upload the text and the remote ID are cleared, while the mode is still
        // 1, as it was before.
        QVERIFY(ConfigText.isEmpty() && RemoteWebID.isEmpty());
        QCOMPARE(ConnectionMode, 1);
    }

    // A relay upload from File mode, as the relay answers it: accepted, with
    // another byte, or not within the wait. Each failure is told once, the
    // link is closed and the configuration stays open in its mode.
    void uploadAnswers_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("EOT") << int(FakeRelay::Fault::None) << QStringList();
        // RelayUpload returns its code silently, so this message comes from StartRemoteUpload.
        QTest::newRow("other byte") << int(FakeRelay::Fault::UploadOther) << QStringList{QStringLiteral("Remote Error")};
        // The fake does answer, but after the client's wait is over, so the client has to report a
        // timeout.
        QTest::newRow("no answer in time") << int(FakeRelay::Fault::CommandLate) << QStringList{QStringLiteral("TIMEOUT")};
    }
    void uploadAnswers()
    {
        QFETCH(int, fault);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, ConfigurationPage(QStringLiteral("Orvel"), 3, false).chopped(1));
        fixture.relay.setFault(FakeRelay::Fault(fault));
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
        WebID = RelayId;
        WebPassword = Password;
        StartRemoteUpload(false);
        QTEST(MessageBox::shownTexts(), "messages");
        // The upload reached the relay in each row, so the rows differ just in the answer and not
        // in what was sent.
        QCOMPARE(fixture.relay.uploads.size(), 1);
        QVERIFY(!connected());
        // The ID and password taken over for the upload are forgotten, so the file that stays open
        // is not tied to that device.
        QVERIFY(RemoteWebID.isEmpty() && DevicePassword.isEmpty());
        QCOMPARE(ConnectionMode, 1);
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
    }

    // A relay upload stopped after the login: a device of another model, or
    // a device copy with fewer SIM positions than the SM users page has rows
    // and No to the question. Nothing is sent, the link is closed and the
    // pages take input again.
    void uploadStoppedAfterTheLogin_data()
    {
        QTest::addColumn<QString>("deviceModel");
        QTest::addColumn<int>("deviceUsers");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("another model") << "Fenna" << 3 << QStringList{QStringLiteral("Incompatible Device")};
        // The device's copy has one position, and that number goes into the question: "the first 1
        // positions".
        QTest::newRow("fewer SIM positions, No")
            << "Orvel" << 1 << QStringList{QStringLiteral("Will be copied to the SIM Only the first 1 positions.\nContinue?")};
    }
    void uploadStoppedAfterTheLogin()
    {
        QFETCH(QString, deviceModel);
        QFETCH(int, deviceUsers);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, ConfigurationPage(deviceModel, deviceUsers, false).chopped(1));
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
        WebID = RelayId;
        WebPassword = Password;
        // The row with another model gets a message and no question, so an answer is prepared for
        // the Orvel row alone.
        if (deviceModel == QLatin1String("Orvel"))
            MessageBox::setNextAnswer(MessageBox::No);
        StartRemoteUpload(false);
        QTEST(MessageBox::shownTexts(), "messages");
        // The login is needed to learn the device's model and number of positions, so it has taken
        // place even when the upload is then stopped.
        QCOMPARE(fixture.relay.loginLines.size(), 1);
        QVERIFY(fixture.relay.uploads.isEmpty());
        QVERIFY(!connected());
        QVERIFY(RemoteWebID.isEmpty() && DevicePassword.isEmpty());
        QCOMPARE(ConnectionMode, 1);
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        // The panel and the cursor are checked because a transfer that ends early has to give both
        // back; a disabled panel or a waiting cursor would leave the program unusable.
        QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Characters beyond ASCII travel as their one byte, in a command and in
    // an upload alike.
    void oneByteCharacters()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,J\u00f8rn,+391\"")), 0);
        // The character U+00F8 is sent as the single byte F8. UTF-8 would make two bytes of it, C3
        // B8.
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"S001,J\xf8rn,+391\""});
        ConfigText = QStringLiteral("Orvel\rS001,\u00c6gir,1\r");
        QCOMPARE(RelayUpload(), 0);
        // U+00C6 likewise becomes the one byte C6, and the CRs become VT as in other uploads.
        QCOMPARE(fixture.relay.uploads, QList<QByteArray>{"Orvel\x0bS001,\xc6gir,1\x0b"});
    }

    void uploadWithoutConnection()
    {
        RemoteFixture fixture;
        // The count is compared with its value before the call, because beeps from opening the
        // fixture may already be in it.
        const int beeps = platform::BeepCount();
        QCOMPARE(RelayUpload(), int(RelayNotConnected));
        QCOMPARE(platform::BeepCount(), beeps + 1);
    }

    // The four answers a command can meet: ACK gives 0, CAN gives -24, another byte -21, and no
    // byte within the wait -2. Every result but 0 comes with one message, shown by RelayCommand
    // itself.
    void commandAnswers_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("ACK") << int(FakeRelay::Fault::None) << 0 << "";
        QTest::newRow("CAN") << int(FakeRelay::Fault::CommandCAN) << -24
                             << "Too many commands are waiting to be fetched by remote device";
        QTest::newRow("other") << int(FakeRelay::Fault::CommandOther) << -21 << "Remote Error";
        QTest::newRow("silence") << int(FakeRelay::Fault::CommandSilent) << -2 << "TIMEOUT";
    }
    void commandAnswers()
    {
        QFETCH(int, fault);
        QFETCH(int, result);
        QFETCH(QString, message);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        fixture.relay.setFault(FakeRelay::Fault(fault));
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,Ann,+391\"")), result);
        // The command arrived in each case, even where the client reports an error, so a result
        // other than 0 does not prove that the relay has not received it.
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"S001,Ann,+391\""});
        QCOMPARE(MessageBox::shownTexts().join(QString()), message);
        // Unlike a failed login, a failed command leaves the link open, so the next one needs no
        // new login.
        QVERIFY(connected());
    }

    // An answer that comes in two segments is judged by the byte that ends
    // it, not by its first piece.
    void splitAnswerIsAccepted()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        // Applies to both the command's and the upload's answer, since the fault is not taken back
        // between them.
        fixture.relay.setFault(FakeRelay::Fault::AnswerSplit);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,A,1\"")), 0);
        ConfigText = QStringLiteral("Orvel\rS001,A,1\r");
        QCOMPARE(RelayUpload(), 0);
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    // An ACK that comes after the client gave up is not the acceptance of
    // the next command or upload.
    void lateAnswerIsNotTakenForTheNext()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        fixture.relay.setFault(FakeRelay::Fault::CommandLate);
        // The client gives up first; the fake's ACK is still on its way at this point.
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001\"")), -2);
        // The late ACK arrives meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.relay.lateAnswersSent, 1, 10000);
        // From here the relay says nothing, so a result of 0 for the next command could come just
        // from the late ACK of the previous one.
        fixture.relay.setFault(FakeRelay::Fault::CommandSilent);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S002\"")), -2);
        QCOMPARE(MessageBox::shownTexts(), (QStringList{QStringLiteral("TIMEOUT"), QStringLiteral("TIMEOUT")}));

        // The same once more, with an upload as the next step: the late ACK of S003 must not be
        // read as the upload's answer.
        fixture.relay.setFault(FakeRelay::Fault::CommandLate);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S003\"")), -2);
        // Waits until the fake has sent its second late answer. Without this the upload could be
        // over before the old byte arrives, and the test would show nothing.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.relay.lateAnswersSent, 2, 10000);
        fixture.relay.setFault(FakeRelay::Fault::None);
        ConfigText = QStringLiteral("Orvel\rS001,A,1\r");
        QCOMPARE(RelayUpload(), 0);
        // Three commands and one upload: nothing was sent again by itself after a timeout.
        QCOMPARE(fixture.relay.commands.size(), 3);
        QCOMPARE(fixture.relay.uploads.size(), 1);
    }

    // After the link dropped, only the open configuration's device is
    // logged in to again: another Web ID is refused before anything is sent,
    // a device of another model right after its login reply.
    void reloginOnlyToTheOpenDevice_data()
    {
        QTest::addColumn<QString>("webId");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("logins");
        // This device exists on the relay with the same password and model, so the refusal rests
        // on the Web ID alone and no login line goes out.
        QTest::newRow("another Web ID") << "7654321" << QByteArray("Orvel\rS001,A,1") << 0;
        // The ID is right, so the client has to log in to find out that the model has changed;
        // hence one login more.
        QTest::newRow("another model") << RelayId << QByteArray("Fenna\rS001,A,1") << 1;
    }
    void reloginOnlyToTheOpenDevice()
    {
        QFETCH(QString, webId);
        QFETCH(QByteArray, reply);
        QFETCH(int, logins);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, ConfigurationPage(QStringLiteral("Orvel"), 1, false).chopped(1));
        fixture.relay.addDevice(QStringLiteral("7654321"), Password, "Orvel\rS001,A,1");
        WebID = RelayId;
        WebPassword = Password;
        // The download opens the configuration, which fixes the Web ID and model that a later
        // login is held against.
        StartRemoteDownload();
        QCOMPARE(ConnectionMode, 3);
        // Gives the same ID the reply of this row, as if another device now answered under it.
        fixture.relay.addDevice(RelayId, Password, reply);
        fixture.relay.dropConnections();
        // The client's socket learns of the drop while events run. Without the wait the command
        // could still find the link open and would not ask for a login.
        QVERIFY(RemoteFixture::waitFor([] { return !connected(); }, 2000));
        // The download has logged in already, so the row's logins are counted from here.
        const int loginsBefore = fixture.relay.loginLines.size();

        // Queued before the command, because RelayCommand stays inside the modal window until it
        // is answered.
        RemoteFixture::answerRemoteWindow(webId, Password);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,A,1\"")), -1);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Incompatible Device")});
        QCOMPARE(fixture.relay.loginLines.size(), loginsBefore + logins);
        QVERIFY(fixture.relay.commands.isEmpty());
        QVERIFY(!connected());
        // A refused login leaves the open configuration as it was, with its ID, model and mode, so
        // the user can try again with the right device.
        QCOMPARE(RemoteWebID, RelayId);
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        QCOMPARE(ConnectionMode, 3);
    }

    void commandLogsInThroughTheWindow()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Quenda\rS001,A,1");
        // The open configuration's device, whose link has dropped.
        RemoteWebID = RelayId;
        // Both ID and model are needed, since the login in the window is compared with the device
        // that is open.
        DeviceModel = QStringLiteral("Quenda");
        RemoteFixture::answerRemoteWindow(RelayId, Password);
        // One call does it all: without a link the command opens the window, logs in and then
        // sends itself.
        QCOMPARE(RelayCommand(QStringLiteral("write=\"R\"")), 0);
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"R\""});
        QCOMPARE(RemoteWebID, RelayId);
        QCOMPARE(fixture.window()->RequestOpening, QStringLiteral("Download"));

        // The relay drops the link: the next command asks again.
        fixture.relay.dropConnections();
        QVERIFY(RemoteFixture::waitFor([] { return !connected(); }, 2000));
        // Answers the window with Escape; the two empty texts are not used.
        RemoteFixture::answerRemoteWindow(QString(), QString(), true);
        // Giving up the window is the user's choice, so it returns -1 as a failed login does, but
        // without a message.
        QCOMPARE(RelayCommand(QStringLiteral("write=\"R\"")), -1);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(fixture.relay.commands.size(), 1);
    }

    // A login reply that ends with EOT but names no model is refused, and
    // the link it came on is closed: nothing is sent on it afterwards.
    void replyWithoutModelClosesTheLink()
    {
        RemoteFixture fixture;
        // "Hello" is none of the model words, although the password is right and the reply ends as
        // a good one does.
        fixture.relay.addDevice(RelayId, Password, "Hello\rS001,A,1");
        RemoteWebID = RelayId;
        DeviceModel = QStringLiteral("Orvel");
        RemoteFixture::answerRemoteWindow(RelayId, Password);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001\"")), -1);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Device Unknown")});
        QVERIFY(!connected());
        // The second command has to ask for a login again. Had the first one left its link open,
        // it would go straight out to a device nobody has recognised.
        RemoteFixture::answerRemoteWindow(RelayId, Password);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001\"")), -1);
        // Two login lines and no command: each attempt ended at the login.
        QCOMPARE(fixture.relay.loginLines.size(), 2);
        QVERIFY(fixture.relay.commands.isEmpty());

        // The same reply to a download.
        MessageBox::clearRecord();
        // Mode 0 and an empty model stand for no open configuration, so the download begins
        // without a device to compare with.
        ConnectionMode = 0;
        DeviceModel.clear();
        WebID = RelayId;
        WebPassword = Password;
        StartRemoteDownload();
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Device Unknown")});
        QVERIFY(!connected());
        // The failed download must not leave half of a configuration behind: mode, text and model
        // are as before it.
        QCOMPARE(ConnectionMode, 0);
        QVERIFY(ConfigText.isEmpty() && DeviceModel.isEmpty());
    }

    void commandRefusals()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        // A line end inside a command would let the rest, here beginning with "!write=", arrive as
        // a second command. LF and CR are both refused with -21 before anything is sent.
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,A\n!write=\"Y\"")), -21);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,A\r!write=\"Y\"")), -21);
        // With no network the command returns -3 even though the socket is still connected.
        platform::SetNetworkAnswerForTests(0);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001\"")), -3);
        QVERIFY(fixture.relay.commands.isEmpty());
        // Three refusals, three equal messages; the returned code is what tells them apart.
        QCOMPARE(MessageBox::shownTexts(), QStringList(3, QStringLiteral("Remote Error")));

        // A failed login through the window: reported, nothing sent. A
        // configuration opened through the web service has a Web ID that
        // the relay does not take.
        platform::SetNetworkAnswerForTests(1);
        // Closes the link of the login above, so that the next command has to go through the
        // window.
        RelayClose();
        MessageBox::clearRecord();
        // Thirty characters, one more than a relay login takes. The same ID is set as the open
        // one, so the refusal comes from its length and not from naming another device.
        const QString serviceId(30, QLatin1Char('7'));
        RemoteWebID = serviceId;
        DevicePassword = Password;
        DeviceModel = QStringLiteral("Orvel");
        RemoteFixture::answerRemoteWindow(serviceId, Password);
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001\"")), -1);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Device Unknown")});
        // The single login line is that of the direct login at the start; the one through the
        // window was refused before it was sent.
        QVERIFY(fixture.relay.loginLines.size() == 1 && fixture.relay.commands.isEmpty());
        // The open configuration still names its device; the password that
        // failed is forgotten.
        QCOMPARE(RemoteWebID, serviceId);
        QVERIFY(DevicePassword.isEmpty());
    }
    // Once the program is ending (a termination signal, or its loops told
    // to quit), its waits return at once: the relay's waits give up then
    // instead of going round until their time is up (over a second for each
    // port's login, two seconds for an answer).
    void waitsGiveUpOnceTheProgramEnds_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("login not answered") << false;
        QTest::newRow("command not answered") << true;
    }
    void waitsGiveUpOnceTheProgramEnds()
    {
        QFETCH(bool, loggedIn);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        if (loggedIn) {
            QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
            // The link is up and the command goes unanswered, so it is the wait for the command's
            // answer that is interrupted.
            fixture.relay.setFault(FakeRelay::Fault::CommandSilent);
        } else {
            // No port answers the login, so it is the login's wait, reached through the window,
            // that is interrupted.
            fixture.relay.setFault(FakeRelay::Fault::LoginSilent);
            RemoteWebID = RelayId;
            DeviceModel = QStringLiteral("Orvel");
            RemoteFixture::answerRemoteWindow(RelayId, Password);
        }
        // The signal arrives while the relay is waited for: once it has the
        // login line, or the command.
        testsupport::ProgramEndingGuard ending;
        QElapsedTimer sinceEnding;
        // RelayCommand below does not return until its wait is over. This watcher runs from the
        // events processed meanwhile and sets the flag as soon as the fake holds the line waited
        // on.
        testsupport::WhenReady whileWaited([&] { return loggedIn ? !fixture.relay.commands.isEmpty() : !fixture.relay.loginLines.isEmpty(); },
            [&] {
                platform::SetProgramEnding(true);
                sinceEnding.start();
            });
        const int result = RelayCommand(QStringLiteral("write=\"S001,A,1\""));
        // -1 marks that the flag was not set during the call, and the check below then fails
        // instead of passing on a time that means nothing.
        const qint64 waited = sinceEnding.isValid() ? sinceEnding.elapsed() : -1;
        QVERIFY(platform::ProgramEnding());
        // 900 ms lies under the shortest full wait, over a second for one port's login, so a wait
        // that runs to its end is caught while a slow machine has some room.
        QVERIFY2(waited >= 0 && waited < 900, qPrintable(QString::number(waited)));
        QVERIFY(result != 0);
        // The command had been sent before the program ended in one row; in the other the login
        // was not finished, so it must not go out at all.
        QCOMPARE(fixture.relay.commands.size(), loggedIn ? 1 : 0);
    }
    // While a command waits for the relay's answer nothing else that talks
    // to the device starts: a second command is refused with a beep and not
    // sent, the pages start no switch, read or reset (they ask nothing
    // about the record being written), and the main window does not close,
    // the prompt line saying why until the command has ended.
    void oneCommandAtATime()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        // The silence keeps the first command waiting until its time is up, which leaves room for
        // the steps that are tried meanwhile.
        fixture.relay.setFault(FakeRelay::Fault::CommandSilent);
        bool refusedDuring = false;
        int nested = 0;
        int beeps = -1;
        bool closeAccepted = true;
        QString promptDuring;
        WindowMain *window = WindowMainInstance();
        // While the command waits for the relay's answer.
        testsupport::WhenReady whileWaited([&] { return !fixture.relay.commands.isEmpty(); }, [&] {
            // Reset inside the wait, so that beeps from before do not count.
            platform::ResetBeepCount();
            refusedDuring = RecordExchange::RefusedWhileExchanging();
            // Called from within the wait of the first command. It has to return at once with -1;
            // a second wait inside the first could take the answer meant for the other.
            nested = RelayCommand(QStringLiteral("write=\"S002,B,2\""));
            QCloseEvent close;
            // Sent directly and not through close(), so that the window's handler decides and the
            // event shows whether it was accepted.
            QCoreApplication::sendEvent(window, &close);
            closeAccepted = close.isAccepted();
            // Read while the command still waits, because the prompt changes once it has ended.
            promptDuring = window->LabelMainPrompt()->text();
            beeps = platform::BeepCount();
        });
        QCOMPARE(RelayCommand(QStringLiteral("write=\"S001,A,1\"")), -2);
        QVERIFY(refusedDuring);
        QCOMPARE(nested, -1);
        QVERIFY(!closeAccepted);
        QCOMPARE(promptDuring, ModuleDynamicConstant::KInfoDeviceStillAnswering(QString()));
        QVERIFY(window->LabelMainPrompt()->text() != promptDuring);
        // One beep for each of the three steps refused above: the page's exchange, the second
        // command and the closing of the window.
        QCOMPARE(beeps, 3);
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"S001,A,1\""});
        // The one message belongs to the first command's timeout; the refused second command beeps
        // and shows nothing.
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("TIMEOUT")});
        // The mark of a command under way is taken back after a timeout too. If it stayed set,
        // each later command would be refused and the window could not be closed.
        QVERIFY(!RelayCommandUnderWay());
        QVERIFY(!RecordExchange::RefusedWhileExchanging());
    }
};

REMOTE_TEST(TestRelay)
#include "tst_relay.moc"
