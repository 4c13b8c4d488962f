/*
 * Gives a test its own main window over a temporary program folder. The constructor closes what an
 * earlier test left open, resets the module state, fills the folder and points the program at it,
 * and only then opens the application and the window. The destructor closes the windows before it
 * clears the folder path; the temporary folder goes after that, as a member.
 */
#include "tests/windows/WindowsFixture.h"

#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {
void closeWindows()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QDialog"))
            top->close();
    }
    if (HasWindowBrowser())
        WindowBrowserInstance()->close();
    if (HasWindowMain())
        WindowMainInstance()->close();
    // Runs the deletions queued by deleteLater at once, without waiting for an event loop to turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

WindowsFixture::WindowsFixture()
{
    closeWindows();
    MainModule::resetForTests();
    testsupport::ResetScriptedDialogs();
    QDir().mkpath(m_dir.filePath(QStringLiteral("DeviceConfig")));
    const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
    for (const QString &name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), m_dir.filePath(QStringLiteral("DeviceConfig/") + name));
    platform::SetProgramFolderForTests(m_dir.path());
    TheApp()->Event_Open();
    WindowMainInstance();
}

WindowsFixture::~WindowsFixture()
{
    closeWindows();
    platform::SetProgramFolderForTests(QString());
}

WindowMain *WindowsFixture::window() const { return WindowMainInstance(); }

void WindowsFixture::load(const QString &model, const QString &text) const
{
    MainModule::DeviceModel = model;
    MainModule::ConfigText = text;
    MainModule::LoadConfigurationText();
    MainModule::ConnectionMode = 1;
}
