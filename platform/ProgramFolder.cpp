#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace platform {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolderForTests(const QString &folder) { overrideFolder() = folder; }

} // namespace platform
