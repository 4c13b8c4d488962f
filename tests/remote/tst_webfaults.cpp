// The web exchange when the service refuses, stays silent, drops the link or
// answers slowly, and uploads that the device's encoding cannot carry;
// against the loopback fakes.
#include "corvane/records/MainModule.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/remote/RemoteTransfer.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"

#include <QTest>

using namespace MainModule;
using platform::MessageBox;
using testsupport::FakeWebService;
namespace K = ModuleDynamicConstant;

namespace {
const QString ServiceId = QStringLiteral("123456789012345678901234567890");
const QString RelayId = QStringLiteral("4455667");
const QString Password = QStringLiteral("5827");

// An Orvel configuration open in the mode, with changes, whose device the
// service knows; the upload is then started as the toolbar starts it.
void openChanged(RemoteFixture &fixture, int mode, const QString &text)
{
    fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 4, false));
    fixture.openInFileMode(QStringLiteral("Orvel"), text);
    ConnectionMode = mode;
    if (mode == 3) {
        FirmwareVersion = QStringLiteral("4.99");
        RemoteWebID = ServiceId;
        DevicePassword = Password;
    }
    SetConfigurationModified(true);
    WebID = ServiceId;
    WebPassword = Password;
}

QString orvelText() { return QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)); }

bool messageShown() { return !MessageBox::shownTexts().isEmpty(); }

// Remote mode as an "UploadAndExit" that failed leaves it: the mode, the
// model and the modified mark stay, and the page panel takes input again.
void verifyStillRemote(RemoteFixture &fixture)
{
    QCOMPARE(ConnectionMode, 3);
    QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
    QVERIFY(ConfigurationModified);
    QVERIFY(RemoteFixture::waitFor([&] { return fixture.window()->PagePanelGroups()->isEnabled(); }, 2000));
}
} // namespace

class TestWebFaults : public QObject {
    Q_OBJECT
private slots:
    // A name or a text holding a character beyond the device's one-byte
    // encoding would reach the device as "?": the upload is refused before
    // any request, by either road.
    void unsendableUploadIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("webId");
        QTest::addColumn<bool>("andExit");
        QTest::newRow("File mode, web service") << 1 << ServiceId << false;
        QTest::newRow("File mode, relay") << 1 << RelayId << false;
        QTest::newRow("leaving Remote mode") << 3 << ServiceId << true;
    }
    void unsendableUploadIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(QString, webId);
        QFETCH(bool, andExit);
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, ConfigurationPage(QStringLiteral("Orvel"), 4, false).chopped(1));
        openChanged(fixture, mode, orvelText().replace(QStringLiteral("User 002"), QStringLiteral("Paweł Łoś")));
        WebID = webId;
        StartRemoteUpload(andExit);
        QTest::qWait(300);

        QCOMPARE(MessageBox::shownTexts(), QStringList{K::KErrorUnsendableCharacter(Language).arg(QStringLiteral("łŁś"))});
        QVERIFY(fixture.web.requests().isEmpty());
        QVERIFY(fixture.relay.loginLines.isEmpty());
        QCOMPARE(ConnectionMode, mode);
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        QVERIFY(ConfigurationModified);
        QCOMPARE(fixture.window()->SMUsersListbox()->Cell(1, 1), QStringLiteral("Paweł Łoś"));
        QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
        QVERIFY(RemoteModule::PendingRequest.isEmpty());
    }

    // A status 200 whose page is a refusal word is a refusal: shown, and an
    // "UploadAndExit" stays in Remote mode with its changes.
    void synchroniseRefusals_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("andExit");
        const struct {
            const char *word;
            QString (*text)(const QString &);
        } words[] = {
            {"MISSINGPARA", K::KWebErrorMISSINGPARA}, {"FAIL", K::KWebErrorFAIL},
            {"NOKEY", K::KWebErrorNOKEY},             {"NOSIG", K::KWebErrorNOSIG},
            {"NOOP", K::KWebErrorNOOP},               {"BADSIG", K::KWebErrorBADSIG},
            {"INVALIDKEY", K::KWebErrorINVALIDKEY},   {"INSUFFICIENTCREDITS", K::KWebErrorINSUFFICIENTCREDITS},
            {"BADDEST", K::KWebErrorBADDEST},
        };
        for (const auto &word : words)
            QTest::newRow(word.word) << QByteArray(word.word) << word.text(QString()) << true;
        QTest::newRow("upload from File mode, small letters") << QByteArray("insufficientcredits")
                                                               << K::KWebErrorINSUFFICIENTCREDITS(QString()) << false;
    }
    void synchroniseRefusals()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, text);
        QFETCH(bool, andExit);
        RemoteFixture fixture;
        openChanged(fixture, andExit ? 3 : 1, orvelText());
        fixture.web.setBehaviour(QStringLiteral("API/cmd.php"), FakeWebService::Behaviour::Answer, 200, page);
        StartRemoteUpload(andExit);
        QVERIFY(RemoteFixture::waitFor(messageShown, 8000));

        QCOMPARE(MessageBox::shownTexts(), QStringList{K::KErrorRemote(QString()) + QStringLiteral("\n ") + text});
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), 1);
        if (andExit) {
            verifyStillRemote(fixture);
        } else {
            QCOMPARE(ConnectionMode, 1);
            QVERIFY(RemoteFixture::waitFor([&] { return fixture.window()->PagePanelGroups()->isEnabled(); }, 2000));
        }
    }

    // A synchronise request that is never answered ends with "Remote Error"
    // alone after its wait, even when the same request lost its connection
    // the time before: the error of an earlier request is not shown again.
    void synchroniseDroppedThenSilent()
    {
        RemoteFixture fixture;
        openChanged(fixture, 3, orvelText());
        fixture.web.setBehaviour(QStringLiteral("API/cmd.php"), FakeWebService::Behaviour::Drop);
        StartRemoteUpload(true);
        QVERIFY(RemoteFixture::waitFor(messageShown, 8000));
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error\n 102 - Lost Connection")});
        verifyStillRemote(fixture);

        MessageBox::clearRecord();
        // The service keeps what was posted; the device's copy is asked for
        // again as it stood.
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 4, false));
        fixture.web.setBehaviour(QStringLiteral("API/cmd.php"), FakeWebService::Behaviour::Silent);
        const int sent = fixture.web.requestCount(QStringLiteral("API/cmd.php"));
        StartRemoteUpload(true);
        QVERIFY(RemoteFixture::waitFor(messageShown, 10000));
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error")});
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), sent + 1);
        QVERIFY(RemoteModule::PendingRequest.isEmpty());
        verifyStillRemote(fixture);
    }

    // An upload the service never answers ends after 12 s; the mode stays.
    void uploadNeverAnswered()
    {
        RemoteFixture fixture;
        openChanged(fixture, 3, orvelText());
        fixture.web.setBehaviour(QStringLiteral("API/put.php"), FakeWebService::Behaviour::Silent);
        StartRemoteUpload(true);
        QVERIFY(RemoteFixture::waitFor([&] { return fixture.web.requestCount(QStringLiteral("API/put.php")) == 1; }, 5000));
        QTest::qWait(10000);
        QVERIFY(!messageShown());
        QVERIFY(RemoteFixture::waitFor(messageShown, 10000));
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error")});
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 1);
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), 0);
        verifyStillRemote(fixture);
        // Only a failed GET_CFG request resets the firmware version.
        QCOMPARE(FirmwareVersion, QStringLiteral("4.99"));
    }

    // The connection drops under the upload: the service got it once, and
    // the drop is reported as such.
    void uploadReachesTheServiceOnce()
    {
        RemoteFixture fixture;
        openChanged(fixture, 3, orvelText());
        fixture.web.setBehaviour(QStringLiteral("API/put.php"), FakeWebService::Behaviour::Drop);
        StartRemoteUpload(true);
        QVERIFY(RemoteFixture::waitFor(messageShown, 8000));
        QTest::qWait(500);
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 1);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error\n 102 - Lost Connection")});
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), 0);
        verifyStillRemote(fixture);
    }

    // The exit upload of a Web ID that is not 30 characters asks the silent
    // service five times: first after 5000 ms, then every 2300 ms (the gaps
    // are measured where the requests arrive, so the first one's way there
    // shortens the first). A busy machine makes a gap longer, never shorter;
    // the upper bounds leave room for that and still tell a wait used twice.
    void fiveSendsForAnotherWebId()
    {
        RemoteFixture fixture;
        openChanged(fixture, 3, orvelText());
        WebID = QStringLiteral("12345678901234567890123456789");
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour::Silent);
        StartRemoteUpload(true);
        QVERIFY(RemoteFixture::waitFor(messageShown, 20000));
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Remote Error")});
        const QList<FakeWebService::Request> requests = fixture.web.requests();
        QCOMPARE(requests.size(), 5);
        for (int i = 1; i < requests.size(); ++i) {
            const qint64 gap = requests.at(i).atMs - requests.at(i - 1).atMs;
            if (i == 1)
                QVERIFY2(gap >= 4500 && gap < 6500, qPrintable(QString::number(gap)));
            else
                QVERIFY2(gap >= 2000 && gap < 3800, qPrintable(QString::number(gap)));
        }
        verifyStillRemote(fixture);
    }

    // A page that takes longer than one wait but keeps arriving is loaded,
    // not abandoned and asked for again.
    void slowPageIsWaitedFor()
    {
        RemoteFixture fixture;
        fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Quenda"), 20, false));
        fixture.web.setBehaviour(QStringLiteral("API/cfg.php"), FakeWebService::Behaviour::Trickle);
        fixture.web.setTrickle(6, 700); // 4.2 s in all
        WebID = ServiceId;
        WebPassword = Password;
        StartRemoteDownload();
        QVERIFY(RemoteFixture::waitFor([] { return ConnectionMode == 3; }, 10000));
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cfg.php")), 1);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(DeviceModel, QStringLiteral("Quenda"));
        QCOMPARE(fixture.window()->SMUsersListbox()->Cell(19, 1), QStringLiteral("User 020"));
    }
};

REMOTE_TEST(TestWebFaults)
#include "tst_webfaults.moc"
