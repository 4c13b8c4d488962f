// The web service exchange against the loopback fake: answers, download,
// upload chain, retries and failures.
#include "corvane/records/MainModule.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/remote/RemoteSettings.h"
#include "corvane/remote/RemoteTransfer.h"
#include "corvane/remote/WebAnswers.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"
#include "tests/support/FileProbes.h"

#include <QApplication>
#include <QFile>
#include <QNetworkReply>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace MainModule;
using platform::MessageBox;
using testsupport::FakeWebService;

namespace {
// Thirty characters long on purpose: silenceIsAskedEightTimes bounds its gaps by the wait that
// belongs to an ID of this length, so a shorter or longer value here upsets that test.
const QString ServiceId = QStringLiteral("123456789012345678901234567890");
// uploadPostsAndSynchronises also spells this value out in the address ending it expects, so the
// two change together.
const QString Password = QStringLiteral("5827");

} // namespace

// Checks the pieces of the exchange that need no answering service: error texts, socket codes,
// record counting, settings parsing and the building of addresses. Most tests are tables: Qt Test
// calls the slot ending in _data once and then the test once for each row. Only the pipe test
// builds a RemoteFixture, because it needs a settings file on disk.
class TestWebAnswers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each row, not just before each test, so the global state one row
    // leaves behind, such as ConfigText, does not decide the next.
    void init()
    {
        MainModule::resetForTests();
        RemoteModule::resetForTests();
    }

    // A page counts as an answer word only when the whole of it matches, in capitals or small
    // letters; other pages under status 200 give "OK". A status other than 200 decides before the
    // page does, so 503 with "FAIL" reports the 503.
    void remoteErrorText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("answer word") << 200 << "FAIL" << "Operation Failed (however API key, signature etc were okay)";
        QTest::newRow("word in small letters") << 200 << "fail" << "Operation Failed (however API key, signature etc were okay)";
        // The trailing line break keeps this page from matching the word, so it passes as "OK"
        // here. downloadRefusals sends the same page through a whole download, where it is turned
        // down later.
        QTest::newRow("word and line break") << 200 << "FAIL\r\n" << "OK";
        QTest::newRow("empty page") << 200 << "" << "OK";
        QTest::newRow("configuration") << 200 << "Orvel\rS001,A,1" << "OK";
        // The carriage return belongs to the expected text; the comparison is exact.
        QTest::newRow("last word") << 200 << "baddest" << "Destination is invalid\r";
        QTest::newRow("503 whatever the page") << 503 << "FAIL" << "503 - SERVICE UNAVAILABLE";
        QTest::newRow("404") << 404 << "" << "404 - Unknown device / Wrong password / Account locked";
        QTest::newRow("socket 103") << 103 << "" << "103 - Name Resolution Error";
        // Status 0 gives the bare text, while an unlisted status such as 302 is put in front of
        // it.
        QTest::newRow("0, nothing pending") << 0 << "" << "Generic Error";
        QTest::newRow("302, nothing pending") << 302 << "" << "302 - Generic Error";
    }
    void remoteErrorText()
    {
        QFETCH(int, status);
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QCOMPARE(RemoteErrorText(status, page), expected);
    }

    // The network layer's errors as the failure message shows them: a lost
    // connection and a name that cannot be resolved have codes of their own.
    void socketErrorCodes_data()
    {
        // The enum values are cast to int in the rows because a row's value must have exactly the
        // type its column was added with.
        QTest::addColumn<int>("networkError");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << int(QNetworkReply::NoError) << 0 << "";
        QTest::newRow("lost connection") << int(QNetworkReply::RemoteHostClosedError) << 102 << "102 - Lost Connection";
        QTest::newRow("name not resolved") << int(QNetworkReply::HostNotFoundError) << 103 << "103 - Name Resolution Error";
    }
    void socketErrorCodes()
    {
        QFETCH(int, networkError);
        const int code = WebErrorCodeOf(networkError);
        // QTEST compares with the current row's column of that name, so no QFETCH is needed for
        // it.
        QTEST(code, "code");
        // Code 0 means no error and has no text to check. RemoteErrorText would answer "Generic
        // Error" for it, as the table above shows, and not the empty text of the "none" row.
        if (code > 0)
            QTEST(RemoteErrorText(code, QString()), "text");
    }

    void countSmUserRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("two lines") << "S001,A,1\rS002,B,2" << 2;
        // Every line end counts alike.
        QTest::newRow("CR LF") << "S001,A,1\r\nS002,B,2\r\nS003,C,3\r\n" << 3;
        QTest::newRow("LF") << "S001,A,1\nS002,B,2" << 2;
        // Of the five lines only S001 counts: the model line, the Y and R records and the record
        // numbered 000 are all passed over.
        QTest::newRow("other pages and model line") << "Orvel\rY001,D\rR001,X\rS000,Z\rS001,A" << 1;
    }
    void countSmUserRecords()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        // CountSmUserRecords takes no argument and reads the global ConfigText, so the text has to
        // be in place before the call.
        ConfigText = text;
        QCOMPARE(CountSmUserRecords(), count);
    }

    void settings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("ports");
        // An empty text gives the shipped value for all three settings.
        QTest::newRow("shipped") << "" << "https://web.corvane.example/" << "relay.corvane.example" << "20238,20239";
        QTest::newRow("given") << "WebServiceAddress=http://127.0.0.1:8080\nRelayHost=10.0.0.1\nRelayPorts=1,2"
                               << "http://127.0.0.1:8080/" << "10.0.0.1" << "1,2";
        // Each setting falls back by itself. The file address is not a web address, and 70000 is
        // above 65535, the highest port; that one bad entry discards the whole list, so the valid
        // 3 is not kept either. RelayHost is absent and takes its shipped value.
        QTest::newRow("not a web address, bad ports")
            << "; comment\nWebServiceAddress=file:///etc\nRelayPorts=70000,3" << "https://web.corvane.example/"
            << "relay.corvane.example" << "20238,20239";
    }
    void settings()
    {
        QFETCH(QString, text);
        const RemoteServiceSettings settings = ParseRemoteServiceSettings(text);
        QFETCH(QString, address);
        QCOMPARE(settings.webServiceAddress, address);
        QFETCH(QString, host);
        QCOMPARE(settings.relayHost, host);
        // The ports are joined into one string so that a row can state them as text; the
        // comparison covers their order and number as well.
        QStringList given;
        for (const quint16 port : settings.relayPorts)
            given.append(QString::number(port));
        QFETCH(QString, ports);
        QCOMPARE(given.join(QLatin1Char(',')), ports);
    }

    // A pipe in the settings file's place is refused, not waited for: the
    // shipped values stand and the file is told of once, with its name.
    void settingsFileThatIsAPipe()
    {
        RemoteFixture fixture;
        const QString path = BaseFolderPath + QStringLiteral("DeviceConfig/RemoteService.txt");
        // mkfifo fails when the path already exists, so the fixture's file has to go first.
        QVERIFY(QFile::remove(path));
        // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
        // does here, so a plain open in ReadRemoteServiceSettings would hang the test rather than
        // fail it.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Two reads, so that the single message counted below proves the second one stays quiet.
        for (int read = 0; read < 2; ++read)
            QCOMPARE(ReadRemoteServiceSettings().relayHost, QStringLiteral("relay.corvane.example"));
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::lastShownText().contains(path), qPrintable(MessageBox::lastShownText()));
        // The refusal leaves the pipe where it is; it is neither removed nor replaced by a fresh
        // settings file.
        QVERIFY(testsupport::IsPipe(path));
    }

    void urlValuesCannotExtendTheQuery()
    {
        // The arguments are Web ID, password and type, while the template asks for them in the
        // order ID, type, password. Left as it is, the "&q=SYNC" in the ID would add a parameter
        // of its own to the query; encoded, & becomes %26, = becomes %3D and the carriage return
        // %0D. Only the ending is compared because the service address stands in front.
        const QString url = WebRequestUrl(QStringLiteral("API/put.php?f=<WebID>&d=<TYPE>&p=<PWD>"),
                                          QStringLiteral("12&q=SYNC"), QStringLiteral("a\rb"), QStringLiteral("o"));
        QVERIFY(url.endsWith(QLatin1String("API/put.php?f=12%26q%3DSYNC&d=o&p=a%0Db")));
    }
};

// Runs whole downloads and uploads against the fake service. A test prepares the fake and sets
// WebID and WebPassword, then starts the transfer, which goes on in the event loop; so it waits
// for a visible sign (a mode, a request count or a message) before it checks anything. An upload
// first fetches the device's copy from API/cfg.php and compares it with the open configuration,
// then posts to API/put.php, and last sends SYNC to API/cmd.php. A refusal at one step keeps the
// later ones from being sent.
class TestWebExchange : public QObject {
    Q_OBJECT
private slots:
    // The rows differ only in whether the page holds the Y003 record, and the firmware version
    // follows from that: "4.99" with it, "5" without. The latter is not the "5.00" that a refused
    // download leaves.
    void downloadOpensRemoteMode_data()
    {
        QTest::addColumn<bool>("withY003");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("SMTP record") << true << "4.99";
        QTest::newRow("no SMTP record") << false << "5";
    }
    void downloadOpensRemoteMode()
    {
        QFETCH(bool, withY003);
        RemoteFixture fixture;
        // A name with a character beyond ASCII, one byte in the page.
        fixture.web.addDevice(ServiceId, Password,
                              ConfigurationPage(QStringLiteral("Quenda"), 3, withY003).replace("User 002", "J\xf8rn"));
        // The model label shows the model's display name.
        ModelAliasQuenda = QStringLiteral("Quenda Mini");
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        // ConnectionMode becomes 3 when the downloaded configuration is open. A configuration
        // opened from a file has 1, and after a refused download it is 0.
        QVERIFY(RemoteFixture::waitFor([] { return ConnectionMode == 3; }, 5000));
        QCOMPARE(fixture.window()->LabelMainDeviceType()->text(), QStringLiteral("Quenda Mini"));
        QFETCH(QString, firmware);
        QCOMPARE(FirmwareVersion, firmware);
        // The alias changes only the label; DeviceModel keeps the name the page gave, which is
        // what uploads compare.
        QCOMPARE(DeviceModel, QStringLiteral("Quenda"));
        QCOMPARE(RemoteWebID, ServiceId);
        QCOMPARE(DevicePassword, Password);
        QCOMPARE(fixture.window()->windowTitle(), AppTitle + QStringLiteral("   ") + ServiceId);
        QCOMPARE(fixture.window()->SMUsersListbox()->RowCount() >= 3, true);
        QCOMPARE(fixture.window()->SMUsersListbox()->Cell(1, 1), QStringLiteral("J\u00f8rn"));
        QCOMPARE(fixture.window()->CanvasToolbarMain(0)->Backdrop(), SendToFile_N());
        QVERIFY(MessageBox::shownTexts().isEmpty());
        // value(0) yields an empty request when none arrived, so the comparisons below fail in the
        // ordinary way, where at(0) would go out of bounds.
        const FakeWebService::Request request = fixture.web.requests().value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("f")), ServiceId);
    }

    void downloadRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        QTest::newRow("answer word") << 200 << QByteArray("fail")
                                     << "Operation Failed (however API key, signature etc were okay)";
        // No answer word is recognised here because of the line break, so the page is taken for a
        // configuration and fails for want of a model.
        QTest::newRow("word and line break: no model") << 200 << QByteArray("FAIL\r\n") << "Generic Error";
        QTest::newRow("unknown device") << 404 << QByteArray("nope")
                                        << "404 - Unknown device / Wrong password / Account locked";
    }
    void downloadRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, page);
        RemoteFixture fixture;
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour::Answer, status, page);
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        QVERIFY(RemoteFixture::waitFor([] { return !MessageBox::shownTexts().isEmpty(); }, 5000));
        QFETCH(QString, message);
        QCOMPARE(MessageBox::lastShownText(), message);
        QCOMPARE(ConnectionMode, 0);
        // DevicePassword and RemoteWebID are filled only by a download that succeeds, so the ID
        // and password just tried must not show up in them.
        QVERIFY(DeviceModel.isEmpty() && RemoteWebID.isEmpty() && DevicePassword.isEmpty());
        QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
        QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
    }

    void lostConnectionIsReportedOnce()
    {
        RemoteFixture fixture;
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour::Drop);
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        QVERIFY(RemoteFixture::waitFor([] { return !MessageBox::shownTexts().isEmpty(); }, 5000));
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Remote Error\n 102 - Lost Connection"));
        // With no pending request and the retry count back at 0, nothing is left for a later timer
        // to send again.
        QVERIFY(RemoteModule::PendingRequest.isEmpty());
        QCOMPARE(RemoteModule::RequestRetries, 0);
        QCOMPARE(fixture.window()->CanvasToolbarMain(2)->Backdrop(), Remote_N());
        // The network stack may send an idempotent GET once more on its own
        // when the link drops; the exchange itself sends nothing after it.
        const int sent = fixture.web.requestCount(QStringLiteral("API/cfg.php"));
        // Longer than the 2300 ms this Web ID waits between attempts, so a retry still scheduled
        // would arrive within it.
        QTest::qWait(2600);
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cfg.php")), sent);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
    }

    void silenceIsAskedEightTimes()
    {
        RemoteFixture fixture;
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour::Silent);
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        // Eight waits of 2300 ms make 18.4 seconds before the message appears; the limit has to
        // stay well above that.
        QVERIFY(RemoteFixture::waitFor([] { return !MessageBox::shownTexts().isEmpty(); }, 25000));
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cfg.php")), 8);
        // Every wait of a 30-character Web ID, the first among them, is
        // 2300 ms. The gaps are measured where the requests arrive, so the
        // first request's way there (the network stack is set up for it)
        // shortens the first gap; a busy machine makes a gap longer, never
        // shorter, and the upper bound still tells a first wait of 5000 ms.
        const QList<FakeWebService::Request> requests = fixture.web.requests();
        for (int i = 1; i < requests.size(); ++i) {
            const qint64 gap = requests.at(i).atMs - requests.at(i - 1).atMs;
            QVERIFY2(gap >= (i == 1 ? 0 : 1800) && gap < 3800, qPrintable(QStringLiteral("%1: %2").arg(i).arg(gap)));
        }
        // Silence gives no status, so the message carries no code or reason after "Remote Error".
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error")});
        QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
    }

    void uploadPostsAndSynchronises_data()
    {
        QTest::addColumn<bool>("andExit");
        QTest::newRow("upload") << false;
        QTest::newRow("upload and leave") << true;
    }
    void uploadPostsAndSynchronises()
    {
        QFETCH(bool, andExit);
        RemoteFixture fixture;
        // The device's copy has four users and the open file two, so the question about too few
        // positions does not come up; smallerSimAsksFirst covers that case.
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 4, false));
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
        // openInFileMode leaves mode 1, and leaving starts from a remote session, so the mode is
        // set by hand.
        if (andExit)
            ConnectionMode = 3;
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteUpload(andExit);
        QVERIFY(RemoteFixture::waitFor([&] { return fixture.web.requestCount(QStringLiteral("API/cmd.php")) == 1; }, 8000));
        // The count above rises when SYNC reaches the service. Its answer still has to come back
        // and be handled before the final state can be checked.
        QVERIFY(RemoteFixture::waitFor([] { return RemoteModule::PendingRequest.isEmpty(); }, 3000));
        QVERIFY(MessageBox::shownTexts().isEmpty());

        const QList<FakeWebService::Request> requests = fixture.web.requests();
        // In order: the GET of the device's copy, the POST of the configuration, and SYNC.
        QCOMPARE(requests.size(), 3);
        const FakeWebService::Request put = requests.at(1);
        QCOMPARE(put.method, QByteArray("POST"));
        QCOMPARE(put.contentType, QByteArray("Text/Plain"));
        // The address ends with the password itself, which the service
        // compares exactly.
        QVERIFY(put.target.endsWith("&d=o&p=5827"));
        QVERIFY(put.body.startsWith("S001,"));
        // One carriage return ends the last record, and four CR LF pairs follow it.
        QVERIFY(put.body.endsWith("\r\r\n\r\n\r\n\r\n"));
        QCOMPARE(requests.at(2).query.queryItemValue(QStringLiteral("q")), QStringLiteral("SYNC"));
        if (andExit) {
            QCOMPARE(ConnectionMode, 0);
            QVERIFY(DeviceModel.isEmpty());
            QCOMPARE(fixture.window()->CanvasToolbarMain(2)->Backdrop(), Remote_N());
            for (int button = 0; button < 10; ++button)
                QVERIFY(!fixture.window()->CanvasToolbarGroups(button)->isEnabled());
        } else {
            QCOMPARE(ConnectionMode, 1);
            QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        }
    }

    // The progress bar while the page arrives and while the body is sent:
    // a share in hundredths, or a bar without an end while the total is
    // not known.
    void progressOfPageAndBody()
    {
        RemoteFixture fixture;
        WindowMain *window = fixture.window();
        QProgressBar *bar = window->ProgressBarGroups();
        // The receive handler is given the amount so far and the total: 50 of 200 is 25
        // hundredths.
        window->DataSocketGET_CFG_ReceiveProgress(nullptr, 50, 200, QByteArray());
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 25);
        window->DataSocketGET_CFG_ReceiveProgress(nullptr, 200, 200, QByteArray());
        QCOMPARE(bar->value(), 100);
        window->DataSocketGET_CFG_ReceiveProgress(nullptr, 70, 0, QByteArray());
        // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar instead of a
        // share.
        QCOMPARE(bar->maximum(), 0);
        // Sent and left: 30 of 90 sent in all is a third.
        QCOMPARE(window->DataSocketPOST_PUT_SendProgress(nullptr, 30, 60), false);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 33);
        // Nothing sent and nothing left make a total of 0, which must lead to the busy bar and not
        // to a division by it.
        window->DataSocketPOST_PUT_SendProgress(nullptr, 0, 0);
        QCOMPARE(bar->maximum(), 0);
    }

    void uploadToAnotherModelSendsNothing()
    {
        RemoteFixture fixture;
        // The device reports another model than the open file, which shows only once its copy has
        // been fetched; that is why the refusal comes after the first request and before the POST.
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Fenna"), 4, false));
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteUpload(false);
        QVERIFY(RemoteFixture::waitFor([] { return !MessageBox::shownTexts().isEmpty(); }, 5000));
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Incompatible Device"));
        // Gives a POST sent in spite of the message time to arrive, so that the count of 0 means
        // something.
        QTest::qWait(400);
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 0);
        QCOMPARE(ConnectionMode, 1);
        // The busy display has ended: the pages take input again.
        QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The device copy's SM user records against the SM users page's three
    // rows: one fewer asks first (No sends nothing), exactly as many asks
    // nothing and uploads.
    void smallerSimAsksFirst_data()
    {
        QTest::addColumn<int>("copyUsers");
        QTest::addColumn<bool>("asked");
        QTest::newRow("one position fewer") << 2 << true;
        QTest::newRow("exactly as many") << 3 << false;
    }
    void smallerSimAsksFirst()
    {
        QFETCH(int, copyUsers);
        QFETCH(bool, asked);
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), copyUsers, false));
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 3, false)));
        // The rows above are chosen around this count, so it is confirmed before the upload
        // starts.
        QCOMPARE(fixture.window()->PageListbox(0)->RowCount(), 3);
        WebID = ServiceId;
        WebPassword = Password;
        if (!asked) {
            StartRemoteUpload(false);
            QVERIFY(RemoteFixture::waitFor([&] { return fixture.web.requestCount(QStringLiteral("API/cmd.php")) == 1; }, 8000));
            QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 1);
            QCOMPARE(MessageBox::shownTexts(), QStringList());
            return;
        }
        // The answer is set beforehand because the question opens inside the wait below, where the
        // test cannot step in.
        MessageBox::setNextAnswer(MessageBox::No);
        StartRemoteUpload(false);
        QVERIFY(RemoteFixture::waitFor([] { return !MessageBox::shownTexts().isEmpty(); }, 5000));
        QCOMPARE(MessageBox::lastShownText(),
                 QStringLiteral("Will be copied to the SIM Only the first 2 positions.\nContinue?"));
        QTest::qWait(400);
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 0);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        // The upload stopped; the configuration stays open as it was, and
        // the pages take input again.
        QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(ConnectionMode, 1);
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        QCOMPARE(fixture.window()->PageListbox(0)->RowCount(), 3);
    }

    void refusedUploadKeepsTheMode()
    {
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 4, false));
        // The first step still succeeds with the device's copy; only the POST is answered with a
        // refusal word, under status 200.
        fixture.web.setBehaviour(QStringLiteral("API/put.php"), FakeWebService::Behaviour::Answer, 200, "NOKEY");
        fixture.openInFileMode(QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
        // uploadPostsAndSynchronises ends at mode 0 from this same start, so a 3 afterwards shows
        // that a refused upload does not leave the session.
        ConnectionMode = 3;
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteUpload(true);
        QVERIFY(RemoteFixture::waitFor([] { return !MessageBox::shownTexts().isEmpty(); }, 8000));
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Remote Error\n Missing Key"));
        QCOMPARE(ConnectionMode, 3);
        // SYNC follows only an accepted POST.
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), 0);
    }
};

REMOTE_TEST(TestWebAnswers)
REMOTE_TEST(TestWebExchange)
#include "tst_web.moc"
