#include "platform/Startup.h"

#include "platform/HtmlView.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace platform {

void PrepareProgram(QApplication &, const char *imagesSubfolder)
{
    PictureCache::SetFolder(QDir(ProgramFolder()).filePath(QString::fromLatin1(imagesSubfolder)));
}

void QuitAfterDelayForSmokeTest(const char *environmentVariable)
{
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue(environmentVariable, &ok);
    if (!ok)
        return;
    QTimer::singleShot(delay, qApp, [] { QApplication::closeAllWindows(); });
}

void KeepClosedWindowsAtQuit(QApplication &app)
{
    // Emitted when the event loop has ended, before the windows deleted on
    // close are deleted.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
        // The HTML engine wants its views gone before it shuts down.
        if (HtmlEngineLoaded())
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                QCoreApplication::removePostedEvents(window, QEvent::DeferredDelete);
        }
    });
}

int EndProgram(int exitCode)
{
    if (HtmlEngineLoaded())
        return exitCode;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
