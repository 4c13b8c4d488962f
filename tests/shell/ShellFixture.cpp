/*
 * Gives a test a temporary program folder and fresh module state, then opens and closes the main
 * window within it. The constructor resets MainModule and the scripted dialogs, so a test must
 * build the fixture before it sets either. The destructor closes a window that is still open
 * before it takes the program folder away.
 */
#include "tests/shell/ShellFixture.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Headless.h"
#include "tests/support/corvane/MainWindowLeftOpen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ShellFixture::ShellFixture()
{
    testsupport::CloseMainWindowLeftOpen();
    MainModule::resetForTests();
    testsupport::ResetScriptedDialogs();
    platform::SetProgramFolderForTests(m_dir.path());
}

ShellFixture::~ShellFixture()
{
    testsupport::CloseMainWindowLeftOpen();
    platform::SetProgramFolderForTests(QString());
}

QString ShellFixture::folder() const { return m_dir.path(); }

void ShellFixture::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = QDir(m_dir.path()).filePath(relativePath);
    // Opening a file for writing does not create its folder, so DeviceConfig/o.viewer needs
    // DeviceConfig made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray ShellFixture::readFile(const QString &relativePath) const
{
    QFile file(QDir(m_dir.path()).filePath(relativePath));
    // A missing file reads the same as an empty one; exists() tells them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ShellFixture::exists(const QString &relativePath) const
{
    return QFileInfo::exists(QDir(m_dir.path()).filePath(relativePath));
}

void ShellFixture::openApp() const { TheApp()->Event_Open(); }

WindowMain *ShellFixture::openWindow() const
{
    openApp();
    return WindowMainInstance();
}

bool ShellFixture::closeWindow()
{
    if (!HasWindowMain())
        return true;
    const bool closed = WindowMainInstance()->close();
    // The close sequence leaves the wait pointer for the program's end.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Carries out deletions queued with deleteLater now, as no event loop may run before the next
    // step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}
