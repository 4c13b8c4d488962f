/*
 * Sets up a running program for a test: a temporary program folder, a fake web service and relay
 * on the loopback address, and module-wide state put back to its start. The constructor resets
 * that state, writes RemoteService.txt with the fakes' address and ports, and then runs the open
 * event, which needs the folder in place; the destructor takes the overrides back. Answers to the
 * remote window wait in one static list, so the static helpers need no fixture object, and the
 * destructor empties it. ConfigurationPage builds text to serve as a device's reply or as an
 * opened file.
 */
#include "tests/remote/RemoteFixture.h"

#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/App.h"
#include "corvane/shell/WindowMain.h"
#include "platform/EventPump.h"
#include "platform/Network.h"
#include "platform/ProgramFolder.h"
#include "tests/support/WhenReady.h"
#include "tests/support/Headless.h"
#include "tests/support/corvane/MainWindowLeftOpen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {
// What waits for a remote opening window; gone with the fixture.
std::vector<std::unique_ptr<testsupport::WhenReady>> &remoteWindowWaits()
{
    static std::vector<std::unique_ptr<testsupport::WhenReady>> waits;
    return waits;
}
} // namespace

RemoteFixture::RemoteFixture()
{
    // An ending flag left by an earlier test would make the program's waits give up at once, so it
    // is cleared before anything else runs.
    platform::SetProgramEnding(false);
    testsupport::CloseMainWindowLeftOpen();
    MainModule::resetForTests();
    RemoteModule::resetForTests();
    testsupport::ResetScriptedDialogs();
    // 1 says that there is a network; with 0 a relay command returns -3 without sending.
    platform::SetNetworkAnswerForTests(1);
    QDir().mkpath(m_dir.filePath(QStringLiteral("DeviceConfig")));
    const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
    for (const QString &name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), m_dir.filePath(QStringLiteral("DeviceConfig/") + name));
    QFile settings(m_dir.filePath(QStringLiteral("DeviceConfig/RemoteService.txt")));
    // The loop above may have copied a shipped RemoteService.txt; removing it lets the new file
    // start from nothing, whatever permissions the copy took over.
    QFile::remove(settings.fileName());
    if (settings.open(QIODevice::WriteOnly)) {
        // The fakes are members, so they exist before this body runs. Ports 5001 and 5002 would
        // give the line RelayPorts=5001,5002.
        settings.write(("WebServiceAddress=" + web.baseAddress() + "\nRelayHost=127.0.0.1\nRelayPorts="
                        + QString::number(relay.port(0)) + "," + QString::number(relay.port(1)) + "\n")
                           .toUtf8());
    }
    settings.close();
    platform::SetProgramFolderForTests(m_dir.path());
    // The program's own open event sets the folder and the language: the
    // test program runs with the program's App (REMOTE_FIXTURE_TEST_MAIN).
    App *app = TheApp();
    if (!app)
        qFatal("RemoteFixture: the test program has no App; use REMOTE_FIXTURE_TEST_MAIN");
    app->Event_Open();
    WindowMainInstance();
}

RemoteFixture::~RemoteFixture()
{
    // A wait left in the list could run its action on the remote window of a later test.
    remoteWindowWaits().clear();
    RelayClose();
    testsupport::CloseMainWindowLeftOpen();
    platform::SetProgramFolderForTests(QString());
    platform::SetNetworkAnswerForTests(-1);
    // What a test that failed half-way may have left set.
    platform::SetProgramEnding(false);
    MainModule::TransferAbort = false;
    testsupport::ResetScriptedDialogs();
}

WindowMain *RemoteFixture::window() const { return WindowMainInstance(); }

void RemoteFixture::openInFileMode(const QString &model, const QString &text) const
{
    // LoadConfigurationText takes no arguments and works on the module's variables, so model and
    // text are set first. Mode 1 is File mode.
    MainModule::DeviceModel = model;
    MainModule::ConfigText = text;
    MainModule::LoadConfigurationText();
    MainModule::ConnectionMode = 1;
}

// Returns at once; call it before the step that opens the window, because that step blocks in the
// modal window until the answer comes.
void RemoteFixture::answerRemoteWindow(const QString &webId, const QString &password, bool cancel)
{
    whenRemoteWindowShown([webId, password, cancel](WindowRemote *dialog) {
        if (cancel) {
            QTest::keyClick(dialog->TextFieldWebID(), Qt::Key_Escape);
            return;
        }
        dialog->TextFieldWebID()->setText(webId);
        dialog->TextFieldKOpen()->setText(password);
        QTest::keyClick(dialog->TextFieldKOpen(), Qt::Key_Return);
    });
}

void RemoteFixture::whenRemoteWindowShown(std::function<void(WindowRemote *)> action)
{
    remoteWindowWaits().push_back(std::make_unique<testsupport::WhenReady>(
        [] {
            // With no modal window, or one of another class, the cast gives null and the wait goes
            // on.
            auto *dialog = qobject_cast<WindowRemote *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        },
        [action = std::move(action)] { action(qobject_cast<WindowRemote *>(QApplication::activeModalWidget())); }));
}

// Runs events in slices of up to 10 ms. The last done() counts a condition met in the final slice;
// with ms at 0 no events run.
bool RemoteFixture::waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QByteArray ConfigurationPage(const QString &model, int smUsers, bool withY003)
{
    QByteArray page = model.toLatin1() + "\r";
    // Each %1 takes the same padded number, so user 2 gives S002,User 002,+3900002. With smUsers
    // at 0 there are no S records.
    for (int user = 1; user <= smUsers; ++user)
        page += QStringLiteral("S%1,User %1,+3900%1\r").arg(user, 3, 10, QLatin1Char('0')).toLatin1();
    page += "Y001,DEVICE,,+3912345,0,,5827,\r";
    page += "Y002,APN,web,,\r";
    if (withY003)
        page += "Y003,SMTP,smtp.example,25,,\r";
    page += "Y004,POP3,pop.example,110,,,0\r";
    return page;
}
