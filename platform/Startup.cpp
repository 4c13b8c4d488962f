#include "platform/Startup.h"

#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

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

} // namespace platform
