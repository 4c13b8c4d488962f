// The Remote button of the main toolbar: the download in mode none, the
// upload in File and Local mode and leaving Remote mode, with the remote
// opening window answered as a user would and the loopback web service and
// relay standing in for the remote side.
#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/ConnectionModes.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"
#include "tests/remote/RemoteFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace MainModule;
using platform::MessageBox;
namespace K = ModuleDynamicConstant;

namespace {

// The length of the Web ID picks the road: 30 characters go to the web service.
const QString ServiceId = QStringLiteral("123456789012345678901234567890");
// One character shorter than ServiceId, which is enough to send the request to the relay instead.
const QString RelayId = QStringLiteral("12345678901234567890123456789");
const QString Password = QStringLiteral("5827");

// The toolbar of the fixture's main window, driven as the pointer does, and
// the remote opening window counted as it is shown.
class RemoteToolbar {
public:
    // The hook captures this and reaches the main window through the fixture. The fixture must
    // therefore be declared before the toolbar, so that it is destroyed after it.
    explicit RemoteToolbar(RemoteFixture &fixture)
        : m_fixture(fixture)
    {
        MainToolbar::ResetRemoteWindows();
        MainToolbar::RemoteWindows().showRemoteWindow = [this] {
            // Count, request and timer come before ShowWindowRemote, so they are in place while
            // the window is open. m_guard is the timer's context object: once the toolbar is
            // destroyed the timer no longer fires, and it cannot close a modal window of a later
            // test.
            ++windowsShown;
            requests << m_fixture.window()->RequestOpening;
            // A window that no test answers must not hold the test up.
            QTimer::singleShot(5000, &m_guard, [] {
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            });
            ShowWindowRemote();
        };
    }
    // Without the reset the hook would stay behind with a pointer to a destroyed toolbar.
    ~RemoteToolbar() { MainToolbar::ResetRemoteWindows(); }

    platform::ImageCanvas *button(int index) const { return m_fixture.window()->CanvasToolbarMain(index); }
    void enter(int index) const { m_fixture.window()->CanvasToolbarMain_MouseEnter(button(index)); }
    // Gives false when the press is not taken, and then sends no release. It does not move the
    // pointer: a test has to call enter first, or the release counts as being off the button.
    bool click(int index) const
    {
        if (!m_fixture.window()->CanvasToolbarMain_MouseDown(button(index), 1, 1))
            return false;
        m_fixture.window()->CanvasToolbarMain_MouseUp(button(index), 1, 1);
        return true;
    }
    // The order is File, Local, Remote. The pictures are compared by pointer, not by their pixels.
    QList<const QPixmap *> faces() const { return {button(0)->Backdrop(), button(1)->Backdrop(), button(2)->Backdrop()}; }

    // A configuration of the model open in the mode, as the cell that began
    // the mode leaves it: pages, faces, title and model label.
    void openInMode(int mode, const QString &model, const QString &text) const
    {
        m_fixture.openInFileMode(model, text);
        ConnectionMode = mode;
        for (int index = 0; index < 3; ++index)
            button(index)->SetBackdrop(MainToolbar::RestingFace(mode, index));
        m_fixture.window()->setWindowTitle(AppTitle + QStringLiteral("   ") + model);
        m_fixture.window()->LabelMainDeviceType()->setText(model);
        if (mode == 2)
            SimPhonebookCapacity = 250;
    }

    int windowsShown = 0;
    // What RequestOpening held each time the window was shown, in order. It grows together with
    // windowsShown.
    QStringList requests;

private:
    RemoteFixture &m_fixture;
    // Serves only as the context that ends the pending timers when the toolbar goes.
    QObject m_guard;
};

// A configuration page without the device's own phone number.
QString withoutPhone(const QByteArray &page)
{
    // The phone number goes but its commas stay, so the later fields keep their places. The page
    // must contain exactly this text: otherwise replace changes nothing, and the upload would open
    // its window instead of the message.
    return QString::fromLatin1(page).replace(QStringLiteral("Y001,DEVICE,,+3912345,"), QStringLiteral("Y001,DEVICE,,,"));
}

// Asks the main window's socket for firmware 5 directly, so a connection left open after a relay
// transfer is noticed.
bool relayConnected() { return WindowMainInstance()->TCPSocketV500()->state() == QAbstractSocket::ConnectedState; }

} // namespace

// Most tests follow one pattern: build fixture and toolbar, prepare the state, register the
// answers to windows and questions, then move the pointer and click. The answers have to be
// registered before the click, because the windows are shown while the click is being handled.
class TestRemoteToolbar : public QObject {
    Q_OBJECT
private slots:
    void downloadOpensRemoteMode_data();
    void downloadOpensRemoteMode();
    void downloadCancelled();
    void downloadReleasedOffTheButton();
    void relayDownloadRefused_data();
    void relayDownloadRefused();
    void uploadNeedsThePhoneNumber_data();
    void uploadNeedsThePhoneNumber();
    void uploadCancelledKeepsTheConfiguration_data();
    void uploadCancelledKeepsTheConfiguration();
    void uploadRoads_data();
    void uploadRoads();
    void leavingRemoteMode_data();
    void leavingRemoteMode();
    void exitUploadLeavesWhenSynchronised_data();
    void exitUploadLeavesWhenSynchronised();
};

void TestRemoteToolbar::downloadOpensRemoteMode_data()
{
    QTest::addColumn<QString>("webId");
    QTest::addColumn<QString>("firmware");
    // The web service keeps the mail records and tells the version by them;
    // the relay's copy loses them and is always taken as firmware 5.
    QTest::newRow("web service, 30 characters") << ServiceId << "4.99";
    // The version is expected as 5 and not 5.00, since the text itself is compared.
    QTest::newRow("relay, 29 characters") << RelayId << "5";
}

void TestRemoteToolbar::downloadOpensRemoteMode()
{
    QFETCH(QString, webId);
    QFETCH(QString, firmware);
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    // Both services hold the same page, so any difference in the result comes from the road taken
    // and not from the data.
    const QByteArray page = ConfigurationPage(QStringLiteral("Fenna"), 2, true);
    fixture.web.addDevice(ServiceId, Password, page);
    fixture.relay.addDevice(RelayId, Password, page);

    toolbar.enter(MainToolbar::RemoteButton);
    RemoteFixture::answerRemoteWindow(webId, Password);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));
    // The web request goes on after the click has returned, so the locked toolbar can be seen only
    // on this road.
    if (webId.size() == 30) {
        // The request is in flight: the toolbar takes no press meanwhile.
        QVERIFY(!fixture.window()->PagePanelGroups()->isEnabled());
        QVERIFY(!toolbar.click(MainToolbar::FileButton));
    }
    // The mode becomes 3 when the configuration has been taken over, so the checks below wait for
    // it.
    QVERIFY(RemoteFixture::waitFor([] { return ConnectionMode == 3; }, 5000));

    QCOMPARE(toolbar.requests, QStringList{QStringLiteral("Download")});
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(FirmwareVersion, firmware);
    QCOMPARE(DeviceModel, QStringLiteral("Fenna"));
    QCOMPARE(RemoteWebID, webId);
    QCOMPARE(fixture.window()->windowTitle(), AppTitle + QStringLiteral("   ") + webId);
    QCOMPARE(toolbar.faces(), (QList<const QPixmap *>{SendToFile_N(), SendToLocal_N(), Remote_S()}));
    QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
    // A null override cursor shows that the busy cursor was taken back.
    QVERIFY(!QApplication::overrideCursor());
    // The Y003 records are those the relay's copy loses, so their presence tells the two roads
    // apart.
    QCOMPARE(ConfigText.contains(QLatin1String("Y003")), webId.size() == 30);
    // One road carries the whole download: one request to the web service and no relay login, or
    // the other way round.
    QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cfg.php")), webId.size() == 30 ? 1 : 0);
    QCOMPARE(fixture.relay.loginLines.size(), webId.size() == 30 ? 0 : 1);
}

void TestRemoteToolbar::downloadCancelled()
{
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    // The version and the label get values a cancelled download must not leave behind. The version
    // goes back to 5.00 and the label becomes empty.
    FirmwareVersion = QStringLiteral("4.99");
    fixture.window()->LabelMainDeviceType()->setText(QStringLiteral("stale"));
    toolbar.enter(MainToolbar::RemoteButton);
    RemoteFixture::answerRemoteWindow(QString(), QString(), true);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    QCOMPARE(toolbar.windowsShown, 1);
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(ConnectionMode, 0);
    QCOMPARE(toolbar.button(2)->Backdrop(), Remote_N());
    QCOMPARE(fixture.window()->windowTitle(), AppTitle);
    QVERIFY(fixture.window()->LabelMainPrompt()->text().isEmpty());
    QVERIFY(fixture.window()->LabelMainDeviceType()->text().isEmpty());
    QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
    QVERIFY(fixture.web.requests().isEmpty());
    QVERIFY(fixture.relay.loginLines.isEmpty());
}

void TestRemoteToolbar::downloadReleasedOffTheButton()
{
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    FirmwareVersion = QStringLiteral("4.99");
    // The press was taken, but the pointer left before the release: the
    // button shows its normal face again.
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));
    QCOMPARE(toolbar.windowsShown, 0);
    QCOMPARE(toolbar.button(2)->Backdrop(), Remote_N());
    // The version is still 4.99, while a download that had begun would have reset it to 5.00.
    QCOMPARE(FirmwareVersion, QStringLiteral("4.99"));

    // Without a network nothing opens either, wherever the pointer is.
    toolbar.enter(MainToolbar::RemoteButton);
    platform::SetNetworkAnswerForTests(0);
    // Only the release is sent. The pointer is on the button by now, so the missing network is
    // what keeps the window from opening.
    fixture.window()->CanvasToolbarMain_MouseUp(toolbar.button(2), 1, 1);
    QCOMPARE(toolbar.windowsShown, 0);
}

void TestRemoteToolbar::relayDownloadRefused_data()
{
    QTest::addColumn<QString>("webId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("relayError");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong password") << RelayId << "9999" << QByteArray() << "Wrong password";
    // 77777 passes the window's rule with its five characters and goes to the relay, being shorter
    // than 30. It was never added there, so the relay does not know it.
    QTest::newRow("unknown device") << "77777" << Password << QByteArray() << "Device Unknown";
    // An error of the relay's own is shown as it came.
    QTest::newRow("relay's own error") << RelayId << Password << QByteArray("QUEUE LOCKED") << "QUEUE LOCKED";
}

void TestRemoteToolbar::relayDownloadRefused()
{
    QFETCH(QString, webId);
    QFETCH(QString, password);
    QFETCH(QByteArray, relayError);
    QFETCH(QString, message);
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    fixture.relay.addDevice(RelayId, Password, ConfigurationPage(QStringLiteral("Orvel"), 1, false));
    // Only the last row sets a fault. The first two are refused because of the password or the Web
    // ID itself.
    if (!relayError.isEmpty())
        fixture.relay.setFault(testsupport::FakeRelay::Fault::ErrorReply, 3, relayError);
    FirmwareVersion = QStringLiteral("4.99");
    toolbar.enter(MainToolbar::RemoteButton);
    RemoteFixture::answerRemoteWindow(webId, password);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    // No wait is needed, as the relay road has ended when the click returns.
    QCOMPARE(MessageBox::shownTexts(), QStringList{message});
    QCOMPARE(ConnectionMode, 0);
    // A refusal must leave nothing half loaded: model, text, Web ID and password are all empty, as
    // in mode none.
    QVERIFY(DeviceModel.isEmpty() && ConfigText.isEmpty() && RemoteWebID.isEmpty() && DevicePassword.isEmpty());
    QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
    QCOMPARE(toolbar.button(2)->Backdrop(), Remote_N());
    QCOMPARE(fixture.window()->windowTitle(), AppTitle);
    QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TestRemoteToolbar::uploadNeedsThePhoneNumber_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("File mode") << 1;
    QTest::newRow("Local mode") << 2;
}

void TestRemoteToolbar::uploadNeedsThePhoneNumber()
{
    QFETCH(int, mode);
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    // The page is complete but for the phone number, so the message below can be traced to that
    // one field.
    toolbar.openInMode(mode, QStringLiteral("Orvel"), withoutPhone(ConfigurationPage(QStringLiteral("Orvel"), 1, false)));
    toolbar.enter(MainToolbar::RemoteButton);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    QCOMPARE(MessageBox::shownTexts(), QStringList{K::KWebErrorMISSINGPARA(Language)});
    // The number is checked before the window opens, so the user is not asked for a Web ID in
    // vain.
    QCOMPARE(toolbar.windowsShown, 0);
    QCOMPARE(ConnectionMode, mode);
    QVERIFY(fixture.web.requests().isEmpty());
    QVERIFY(fixture.relay.loginLines.isEmpty());
}

void TestRemoteToolbar::uploadCancelledKeepsTheConfiguration_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("File mode") << 1;
    QTest::newRow("Local mode") << 2;
}

void TestRemoteToolbar::uploadCancelledKeepsTheConfiguration()
{
    QFETCH(int, mode);
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    toolbar.openInMode(mode, QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 1, true)));
    FirmwareVersion = QStringLiteral("4.99");
    // Taken after the configuration is opened, so that it includes the model name that has to
    // survive the cancel.
    const QString title = fixture.window()->windowTitle();
    toolbar.enter(MainToolbar::RemoteButton);
    RemoteFixture::answerRemoteWindow(QString(), QString(), true);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    // From File and Local mode the request is plain Upload. UploadAndExit belongs to leaving
    // Remote mode.
    QCOMPARE(toolbar.requests, QStringList{QStringLiteral("Upload")});
    QVERIFY(MessageBox::shownTexts().isEmpty());
    // With a configuration open the button goes back to its sending face, not to Remote_N as after
    // a cancelled download.
    QCOMPARE(toolbar.button(2)->Backdrop(), SendToRemote_N());
    QCOMPARE(ConnectionMode, mode);
    // Nothing was sent, so the open configuration is as it was.
    QCOMPARE(fixture.window()->windowTitle(), title);
    QCOMPARE(fixture.window()->LabelMainDeviceType()->text(), QStringLiteral("Orvel"));
    // A cancelled download resets the version to 5.00. A cancelled upload must not, because the
    // version belongs to the configuration still open.
    QCOMPARE(FirmwareVersion, QStringLiteral("4.99"));
    QVERIFY(!QApplication::overrideCursor());
}

void TestRemoteToolbar::uploadRoads_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("webId");
    QTest::newRow("File mode, web service") << 1 << ServiceId;
    QTest::newRow("File mode, relay") << 1 << RelayId;
    QTest::newRow("Local mode, relay") << 2 << RelayId;
}

void TestRemoteToolbar::uploadRoads()
{
    QFETCH(int, mode);
    QFETCH(QString, webId);
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    // Built with 4 where the open configuration is built with 2, so the device's page and the page
    // to be sent differ.
    const QByteArray devicePage = ConfigurationPage(QStringLiteral("Orvel"), 4, false);
    fixture.web.addDevice(ServiceId, Password, devicePage);
    fixture.relay.addDevice(RelayId, Password, devicePage);
    toolbar.openInMode(mode, QStringLiteral("Orvel"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, false)));
    toolbar.enter(MainToolbar::RemoteButton);
    RemoteFixture::answerRemoteWindow(webId, Password);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    if (webId.size() == 30) {
        // The request to cmd.php, which asks the device to synchronise, is the last step of the
        // web road. The service counts it on arrival, before the reply is handled, so the next
        // line waits for PendingRequest to clear as well.
        QVERIFY(RemoteFixture::waitFor([&] { return fixture.web.requestCount(QStringLiteral("API/cmd.php")) == 1; }, 8000));
        QVERIFY(RemoteFixture::waitFor([] { return RemoteModule::PendingRequest.isEmpty(); }, 3000));
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 1);
    } else {
        // The relay road has ended when the cell returns.
        QCOMPARE(fixture.relay.uploads.size(), 1);
        // What reaches the relay is a set of S records, not the Y records of the page as it was
        // read.
        QVERIFY(fixture.relay.uploads.at(0).startsWith("S001,"));
        QVERIFY(!relayConnected());
        // The text and the Web ID of the transfer are cleared, while the model and the mode stay,
        // as checked below.
        QVERIFY(ConfigText.isEmpty() && RemoteWebID.isEmpty());
    }
    QVERIFY(MessageBox::shownTexts().isEmpty());
    // Sending a configuration does not move the program into Remote mode.
    QCOMPARE(ConnectionMode, mode);
    QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
    QVERIFY(fixture.window()->PagePanelGroups()->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

// Each row gives the answers in the order the questions come, and the questions expected. left
// tells whether mode none is reached or the configuration stays open.
void TestRemoteToolbar::leavingRemoteMode_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("left");

    const QString remote = K::KSaveConfRemote(QString());
    const QString noWeb = K::KNoWebConnection(QString());
    const QString save = K::KDialogPromptSave(QString());
    // The answers are kept as plain ints for the QList<int> column and turned back into
    // MessageBox::Answer where they are queued.
    const int yes = MessageBox::Yes;
    const int no = MessageBox::No;
    const int cancel = MessageBox::Cancel;

    // Records edited from firmware 5 on have gone to the device one by one.
    QTest::newRow("firmware 5 with changes") << "5" << true << true << QList<int>{} << QStringList{} << true;
    // An empty version counts as firmware 5 on, so the changes are not asked about.
    QTest::newRow("no version text") << "" << true << true << QList<int>{} << QStringList{} << true;
    QTest::newRow("4.99 without changes") << "4.99" << false << true << QList<int>{} << QStringList{} << true;
    // No to the first question leaves without uploading, so neither the network nor the remote
    // window comes into play.
    QTest::newRow("4.99, changes dropped") << "4.99" << true << true << QList<int>{no} << QStringList{remote} << true;
    // Yes leads to the upload window. The test cancels it, which cancels the leaving too.
    QTest::newRow("4.99, upload window cancelled")
        << "4.99" << true << true << QList<int>{yes} << QStringList{remote} << false;
    // Yes finds no network, which brings the second question. No to that one means staying.
    QTest::newRow("4.99, no network, stay")
        << "4.99" << true << false << QList<int>{yes, no} << QStringList{remote, noWeb} << false;
    // Three questions in a row: upload yes, quit without network yes, save to a file no. Only then
    // is the mode left with the changes dropped.
    QTest::newRow("4.99, no network, quit, Don't Save")
        << "4.99" << true << false << QList<int>{yes, yes, no} << QStringList{remote, noWeb, save} << true;
    // Cancel in the save question keeps the configuration open in Remote
    // mode rather than leaving it shown in mode none.
    QTest::newRow("4.99, no network, quit, Cancel")
        << "4.99" << true << false << QList<int>{yes, yes, cancel} << QStringList{remote, noWeb, save} << false;
}

void TestRemoteToolbar::leavingRemoteMode()
{
    QFETCH(QString, firmware);
    QFETCH(bool, modified);
    QFETCH(bool, network);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, left);
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    toolbar.openInMode(3, QStringLiteral("Quenda"), QString::fromLatin1(ConfigurationPage(QStringLiteral("Quenda"), 2, true)));
    // These values are set after openInMode, so that opening the configuration cannot overwrite
    // them.
    FirmwareVersion = firmware;
    RemoteWebID = ServiceId;
    DevicePassword = Password;
    SetConfigurationModified(modified);
    platform::SetNetworkAnswerForTests(network ? 1 : 0);
    // Queued before the click, in the order in which the questions will take them.
    for (int answer : answers)
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
    // The remote opening window, where it opens, is cancelled.
    const bool windowDue = network && answers.value(0) == MessageBox::Yes;
    // The window opens only when there is a network and the first answer is Yes. Rows without
    // answers are covered too, since QList::value gives 0 for a missing entry instead of failing.
    if (windowDue)
        RemoteFixture::answerRemoteWindow(QString(), QString(), true);
    toolbar.enter(MainToolbar::RemoteButton);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    QCOMPARE(MessageBox::shownTexts(), questions);
    QCOMPARE(toolbar.windowsShown, windowDue ? 1 : 0);
    // Holds for every row: even where the upload is chosen, it ends before anything is sent.
    QVERIFY(fixture.web.requests().isEmpty());
    QCOMPARE(FirmwareVersion, firmware);
    if (left) {
        QCOMPARE(ConnectionMode, 0);
        QVERIFY(DeviceModel.isEmpty() && RemoteWebID.isEmpty() && DevicePassword.isEmpty());
        QVERIFY(!ConfigurationModified);
        // The pointer is still on the button after the click, so Remote shows its pointer-over
        // face and the prompt line its tooltip, while the other two are at rest.
        QCOMPARE(toolbar.faces(), (QList<const QPixmap *>{File_N(), Local_N(), Remote_O()}));
        QCOMPARE(fixture.window()->LabelMainPrompt()->text(), K::KTooltipMainRemote(QString()));
        QCOMPARE(fixture.window()->windowTitle(), AppTitle);
    } else {
        QCOMPARE(ConnectionMode, 3);
        QCOMPARE(DeviceModel, QStringLiteral("Quenda"));
        QCOMPARE(RemoteWebID, ServiceId);
        // The rows that stay all begin with changes, and these must still count as unsaved.
        QVERIFY(ConfigurationModified);
    }
}

void TestRemoteToolbar::exitUploadLeavesWhenSynchronised_data()
{
    QTest::addColumn<QByteArray>("synchronisePage");
    QTest::newRow("synchronised") << QByteArray("queued");
    // A refusal word with status 200: the device was not brought up to
    // date, so the edited configuration stays open in Remote mode.
    QTest::newRow("refused") << QByteArray("INSUFFICIENTCREDITS");
}

void TestRemoteToolbar::exitUploadLeavesWhenSynchronised()
{
    QFETCH(QByteArray, synchronisePage);
    const bool refused = synchronisePage != "queued";
    RemoteFixture fixture;
    RemoteToolbar toolbar(fixture);
    fixture.web.addDevice(ServiceId, Password, ConfigurationPage(QStringLiteral("Orvel"), 4, true));
    // Both rows answer with status 200, so the outcome has to be read from the page text and not
    // from the status.
    fixture.web.setBehaviour(QStringLiteral("API/cmd.php"), testsupport::FakeWebService::Behaviour::Answer, 200,
                             synchronisePage);
    QString text = QString::fromLatin1(ConfigurationPage(QStringLiteral("Orvel"), 2, true));
    // The Web ID of the device record is offered, locked.
    text.replace(QStringLiteral(",5827,\r"), QStringLiteral(",5827,") + ServiceId + QStringLiteral("\r"));
    // The text now ends its device record with the password 5827 and the 30 digits of ServiceId in
    // place of the empty Web ID field.
    toolbar.openInMode(3, QStringLiteral("Orvel"), text);
    // A version below 5 and unsaved changes are both needed for the save question, which the
    // queued Yes then turns into an upload.
    FirmwareVersion = QStringLiteral("4.99");
    SetConfigurationModified(true);
    MessageBox::setNextAnswer(MessageBox::Yes);
    bool webIdLocked = false;
    QString offeredWebId;
    // The callback writes to locals by reference, which is sound because the window is shown and
    // answered within the click below. Return alone confirms: the fields are filled already, and
    // the 30 digits meet the rule for 4.99.
    RemoteFixture::whenRemoteWindowShown([&](WindowRemote *dialog) {
        webIdLocked = !dialog->TextFieldWebID()->isEnabled();
        offeredWebId = dialog->TextFieldWebID()->text();
        QTest::keyClick(dialog->TextFieldKOpen(), Qt::Key_Return);
    });
    toolbar.enter(MainToolbar::RemoteButton);
    QVERIFY(toolbar.click(MainToolbar::RemoteButton));

    QCOMPARE(toolbar.requests, QStringList{QStringLiteral("UploadAndExit")});
    QVERIFY(webIdLocked);
    QCOMPARE(offeredWebId, ServiceId);
    // Remote mode lasts until the device has been asked to synchronise.
    QCOMPARE(ConnectionMode, 3);
    if (refused) {
        // The first text is the save question, the second the error that reports the refusal.
        QVERIFY(RemoteFixture::waitFor([] { return MessageBox::shownTexts().size() == 2; }, 10000));
        QCOMPARE(MessageBox::lastShownText(),
                 K::KErrorRemote(QString()) + QStringLiteral("\n ") + K::KWebErrorINSUFFICIENTCREDITS(Language));
        // The toolbar may be released only after the message, so it gets a wait of its own.
        QVERIFY(RemoteFixture::waitFor([&] { return fixture.window()->PagePanelGroups()->isEnabled(); }, 3000));
        QCOMPARE(ConnectionMode, 3);
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        QVERIFY(ConfigurationModified);
        // The user list must still show its rows, so the configuration is open on the page and not
        // just in the variables.
        QCOMPARE(fixture.window()->SMUsersListbox()->RowCount() >= 2, true);
        // The refused request is not sent a second time.
        QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), 1);
        return;
    }
    QVERIFY(RemoteFixture::waitFor([] { return ConnectionMode == 0; }, 10000));
    QVERIFY(RemoteFixture::waitFor([&] { return fixture.window()->PagePanelGroups()->isEnabled(); }, 3000));
    QCOMPARE(MessageBox::shownTexts(), QStringList{K::KSaveConfRemote(QString())});
    // An upload to the web service also reads cfg.php, the page a download takes, before the
    // counts of put.php and cmd.php come to one each.
    QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cfg.php")), 1);
    QCOMPARE(fixture.web.requestCount(QStringLiteral("API/put.php")), 1);
    QCOMPARE(fixture.web.requestCount(QStringLiteral("API/cmd.php")), 1);
    QVERIFY(!ConfigurationModified);
    // Here the mode ends later than the click, so Remote shows its normal face and the prompt is
    // empty, unlike leaving without an upload, where the button keeps its pointer-over face.
    QCOMPARE(toolbar.faces(), (QList<const QPixmap *>{File_N(), Local_N(), Remote_N()}));
    QVERIFY(fixture.window()->LabelMainPrompt()->text().isEmpty());
}

// Lets main build the test without seeing the class, which is defined here together with its moc
// output. The caller takes ownership, and main holds it in a unique_ptr.
QObject *MakeRemoteToolbarTest() { return new TestRemoteToolbar; }

#include "tst_remotetoolbar.moc"
