// The web exchange as the service sees it and as its HTTP answers reach the
// program: the three requests on the wire for each model, and downloads
// answered with each kind of status, a redirection, a page cut short and a
// refused connection; against the loopback fake.
#include "corvane/records/MainModule.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/remote/RemoteTransfer.h"
#include "corvane/shell/HttpSocket.h"
#include "corvane/shell/WindowMain.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"
#include "tests/support/StateGuards.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace MainModule;
using platform::MessageBox;
using testsupport::FakeWebService;

namespace {
const QString ServiceId = QStringLiteral("abcdefghij0123456789ABCDEFGHIJ");
const QString Password = QStringLiteral("5827");

bool messageShown() { return !MessageBox::shownTexts().isEmpty(); }

// A download that failed: nothing open, no model, no credentials kept, the
// busy display ended.
void verifyNothingOpened(RemoteFixture &fixture)
{
    QCOMPARE(ConnectionMode, 0);
    QVERIFY(DeviceModel.isEmpty());
    QVERIFY(RemoteWebID.isEmpty() && DevicePassword.isEmpty());
    QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
    QCOMPARE(fixture.window()->windowTitle(), AppTitle);
    QVERIFY(RemoteFixture::waitFor([&] { return fixture.window()->PagePanelGroups()->isEnabled(); }, 2000));
}
} // namespace

class TestWebWire : public QObject {
    Q_OBJECT
private slots:
    // An upload chain as the service receives it: the three addresses,
    // methods and content types exactly, with the model letter of the open
    // configuration.
    void uploadRequestsOnTheWire_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("letter");
        QTest::newRow("Orvel") << "Orvel" << QByteArray("o");
        QTest::newRow("Fenna") << "Fenna" << QByteArray("f");
        QTest::newRow("Quenda") << "Quenda" << QByteArray("q");
        QTest::newRow("Ilvar") << "Ilvar" << QByteArray("i");
    }
    void uploadRequestsOnTheWire()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, letter);
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(model, 4, false));
        // A name with a character beyond ASCII goes as its one byte.
        fixture.openInFileMode(model, QString::fromLatin1(ConfigurationPage(model, 2, false).replace("User 002", "J\xf8rn")));
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteUpload(false);
        QVERIFY(RemoteFixture::waitFor([&] { return fixture.web.requestCount(QStringLiteral("API/cmd.php")) == 1; }, 8000));
        QVERIFY(RemoteFixture::waitFor([] { return RemoteModule::PendingRequest.isEmpty(); }, 3000));
        QVERIFY(!messageShown());

        const QList<FakeWebService::Request> requests = fixture.web.requests();
        QCOMPARE(requests.size(), 3);
        const QByteArray id = ServiceId.toLatin1();
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(0).target, "/API/cfg.php?f=" + id + "&p=5827");
        QCOMPARE(requests.at(1).method, QByteArray("POST"));
        QCOMPARE(requests.at(1).target, "/API/put.php?f=" + id + "&d=" + letter + "&p=5827");
        QCOMPARE(requests.at(2).method, QByteArray("GET"));
        QCOMPARE(requests.at(2).target, "/API/cmd.php?f=" + id + "&p=5827&q=SYNC");
        for (const FakeWebService::Request &request : requests)
            QCOMPARE(request.contentType, QByteArray("Text/Plain"));
        QVERIFY(requests.at(0).body.isEmpty() && requests.at(2).body.isEmpty());
        QVERIFY(requests.at(1).body.endsWith("\r\n\r\n\r\n\r\n"));
        QVERIFY(requests.at(1).body.contains("\rS002,J\xf8rn,"));
        QCOMPARE(ConnectionMode, 1);
        QCOMPARE(DeviceModel, model);
    }

    // A download answered by the service in each way that is not a
    // configuration: the message is the answer text alone, and nothing is
    // opened.
    void downloadAnswers_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        const int answer = int(FakeWebService::Behaviour::Answer);
        QTest::newRow("400") << answer << 400 << QByteArray("x") << "400 - BAD REQUEST";
        QTest::newRow("403") << answer << 403 << QByteArray() << "403 - FORBIDDEN";
        QTest::newRow("500") << answer << 500 << QByteArray("Orvel\r") << "500 - INTERNAL SERVER ERROR";
        QTest::newRow("503") << answer << 503 << QByteArray("FAIL") << "503 - SERVICE UNAVAILABLE";
        // A status without a text of its own, and no socket error: the
        // status and the hyphen alone.
        QTest::newRow("unknown status") << answer << 418 << QByteArray("Orvel\r") << "418 - ";
        QTest::newRow("word in mixed case") << answer << 200 << QByteArray("NoSig") << "Missing Signature";
        QTest::newRow("last word") << answer << 200 << QByteArray("BadDest") << "Destination is invalid\r";
        QTest::newRow("empty page") << answer << 200 << QByteArray() << "Generic Error";
        QTest::newRow("model in small letters") << answer << 200 << QByteArray("orvel\rS001,A,1\r") << "Generic Error";
        // A redirection is an answer like any other status; it is not
        // followed to the address it names.
        QTest::newRow("redirection") << int(FakeWebService::Behaviour::Redirect) << 302 << QByteArray() << "302 - ";
    }
    void downloadAnswers()
    {
        QFETCH(int, behaviour);
        QFETCH(int, status);
        QFETCH(QByteArray, page);
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 2, false));
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour(behaviour), status, page);
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        QVERIFY(RemoteFixture::waitFor(messageShown, 5000));
        QFETCH(QString, message);
        QCOMPARE(MessageBox::shownTexts(), QStringList{message});
        QTest::qWait(300);
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cfg.php")), 1);
        verifyNothingOpened(fixture);
        QVERIFY(ConfigText.isEmpty());
    }

    // The service's head promised more than came before the link went down:
    // a page cut short is a lost connection, never a configuration.
    void pageCutShortIsNotLoaded()
    {
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Quenda"), 30, false));
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour::Cut);
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        QVERIFY(RemoteFixture::waitFor(messageShown, 5000));
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error\n 102 - Lost Connection")});
        QVERIFY(RemoteModule::PendingRequest.isEmpty());
        QCOMPARE(RemoteModule::RequestRetries, 0);
        verifyNothingOpened(fixture);
        QVERIFY(ConfigText.isEmpty());
    }

    // The progress of a body being sent counts what is left of it: sent and
    // left add up to the whole body at every step.
    void sendProgressCountsWhatIsLeft()
    {
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 1, false));
        HttpSocket socket;
        const QByteArray body(256 * 1024, 'x');
        socket.SetRequestContent(body, QStringLiteral("Text/Plain"));
        QList<QPair<qint64, qint64>> steps;
        connect(&socket, &HttpSocket::SendProgress, this, [&](qint64 sent, qint64 left, bool *) { steps.append({sent, left}); });
        int status = 0;
        connect(&socket, &HttpSocket::PageReceived, this,
                [&](const QString &, int httpStatus, const HttpHeaders &, const QByteArray &) { status = httpStatus; });
        socket.Post(fixture.web.baseAddress() + QStringLiteral("API/put.php?f=") + ServiceId + QStringLiteral("&d=o&p=") + Password);
        QVERIFY(RemoteFixture::waitFor([&] { return status != 0; }, 5000));
        QCOMPARE(status, 200);
        bool sentSome = false;
        for (const auto &step : steps) {
            if (step.first == 0)
                continue;
            sentSome = true;
            QCOMPARE(step.first + step.second, qint64(body.size()));
        }
        QVERIFY(sentSome);
    }

    // No service listens at the address: the socket's own error code, which
    // has no text of its own, is shown in decimal with the generic text.
    void refusedConnectionShowsItsCode()
    {
        RemoteFixture fixture;
        // A port held by a socket that never listens: connections to it are
        // refused, and no other process can take it while the test runs
        // (a port merely closed again could be).
        const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(holder >= 0);
        const auto release = qScopeGuard([holder] { ::close(holder); });
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        QVERIFY(::bind(holder, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        socklen_t length = sizeof address;
        QVERIFY(::getsockname(holder, reinterpret_cast<sockaddr *>(&address), &length) == 0);
        const quint16 port = ntohs(address.sin_port);
        QFile settings(BaseFolderPath + QStringLiteral("DeviceConfig") + PathSeparator + QStringLiteral("RemoteService.txt"));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("WebServiceAddress=http://127.0.0.1:" + QByteArray::number(port) + "/\n");
        settings.close();
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        QVERIFY(RemoteFixture::waitFor(messageShown, 5000));
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error\n 1 - Generic Error")});
        QVERIFY(RemoteModule::PendingRequest.isEmpty());
        verifyNothingOpened(fixture);
    }
};

REMOTE_TEST(TestWebWire)
#include "tst_webwire.moc"
