// The remote opening window: preparation, confirm rule, key filter, outcome.
#include "corvane/records/MainModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"

#include <QLineEdit>
#include <QTest>

using namespace MainModule;

namespace {
WindowRemote *prepared(const QString &request)
{
    WindowMainInstance()->RequestOpening = request;
    WindowRemote *window = WindowRemoteInstance();
    window->Event_Activate();
    return window;
}
bool confirmEnabled(WindowRemote *window) { return window->CanvasRemote(1)->isEnabled(); }
} // namespace

class TestWindowRemote : public QObject {
    Q_OBJECT
private slots:
    void webIdRule_data()
    {
        QTest::addColumn<QString>("webId");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("valid");
        const QString digits30(30, QLatin1Char('3'));
        QTest::newRow("download, 3") << "123" << "Download" << "4.99" << false;
        QTest::newRow("download, 4") << "1234" << "Download" << "4.99" << true;
        QTest::newRow("upload at 5, 4") << "abcd" << "Upload" << "5.00" << true;
        QTest::newRow("upload, empty firmware") << "abcd" << "Upload" << "" << true;
        QTest::newRow("below 5, 29 digits") << QString(29, QLatin1Char('3')) << "UploadAndExit" << "4.99" << false;
        QTest::newRow("below 5, 30 with a letter") << QString(29, QLatin1Char('3')) + "a" << "UploadAndExit" << "4.99" << false;
        QTest::newRow("below 5, 30 digits") << digits30 << "UploadAndExit" << "4.99" << true;
    }
    void webIdRule()
    {
        QFETCH(QString, webId);
        QFETCH(QString, request);
        QFETCH(QString, firmware);
        QFETCH(bool, valid);
        QCOMPARE(IsValidRemoteWebID(webId, request, firmware), valid);
    }

    void downloadNeedsFourCharacters()
    {
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        QVERIFY(window->TextFieldWebID()->text().isEmpty());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("5827"));
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("1 2-3"));
        QCOMPARE(window->TextFieldWebID()->text(), QStringLiteral("123"));
        QVERIFY(!confirmEnabled(window));
        QCOMPARE(window->TextFieldWebID()->palette().color(QPalette::Base), QColor(0xEE, 0xCC, 0x66));
        // Return with an invalid Web ID: nothing is stored, the window stays.
        QTest::keyClick(window->TextFieldWebID(), Qt::Key_Return);
        QVERIFY(WebID.isEmpty());
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("4"));
        QVERIFY(confirmEnabled(window));
        QCOMPARE(window->TextFieldWebID()->palette().color(QPalette::Base), QColor(Qt::white));
        window->TextFieldKOpen()->setText(QStringLiteral("582"));
        QVERIFY(!confirmEnabled(window));
        window->TextFieldKOpen()->setText(QStringLiteral("5829"));
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCOMPARE(WebID, QStringLiteral("1234"));
        QCOMPARE(WebPassword, QStringLiteral("5829"));
        QCOMPARE(fixture.window()->WebIDbyUser, WebID);
        QCOMPARE(fixture.window()->KOpenPasswordByUser, WebPassword);
    }

    void uploadFromLocalModeOffersTheDeviceRecord()
    {
        RemoteFixture fixture;
        fixture.openInFileMode(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39,0,,4321,778899\r"));
        ConnectionMode = 2;
        WindowRemote *window = prepared(QStringLiteral("Upload"));
        QCOMPARE(window->TextFieldWebID()->text(), QStringLiteral("778899"));
        QVERIFY(!window->TextFieldWebID()->isEnabled());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("4321"));
        QVERIFY(confirmEnabled(window));
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }

    void escapeKeepsThePreviousConfirmation()
    {
        RemoteFixture fixture;
        WebID = QStringLiteral("1111");
        WebPassword = QStringLiteral("2222");
        WindowRemote *window = prepared(QStringLiteral("Download"));
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("98765"));
        QTest::keyClick(window->TextFieldWebID(), Qt::Key_Escape);
        QVERIFY(fixture.window()->WebIDbyUser.isEmpty());
        QVERIFY(fixture.window()->KOpenPasswordByUser.isEmpty());
        QCOMPARE(WebID, QStringLiteral("1111"));
        QCOMPARE(WebPassword, QStringLiteral("2222"));
    }

    void reactivationReplacesTypedText()
    {
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("abcdef"));
        window->Event_Activate();
        QVERIFY(window->TextFieldWebID()->text().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Remote"));
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }
};

REMOTE_TEST(TestWindowRemote)
#include "tst_windowremote.moc"
