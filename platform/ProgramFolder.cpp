/*
 * Picks the program's folder from the first source that is set: the test's folder, the test
 * program's fallback, then the executable's own directory.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace platform {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString &defaultFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    if (!defaultFolder().isEmpty())
        return defaultFolder();
    // Qt needs the application object to exist by now.
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolderForTests(const QString &folder) { overrideFolder() = folder; }
void SetDefaultProgramFolderForTests(const QString &folder) { defaultFolder() = folder; }

} // namespace platform
