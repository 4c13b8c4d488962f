#include "corvane/records/ProgramFiles.h"

#include "corvane/records/MainModule.h"
#include "platform/RegularFiles.h"

#include <QSet>

namespace MainModule {

namespace {

QSet<QString> &settingsFiles()
{
    static QSet<QString> files;
    return files;
}

} // namespace

void MarkSettingsFile(const QString &path) { settingsFiles().insert(path); }

bool IsSettingsFile(const QString &path) { return settingsFiles().contains(path); }

bool ReadProgramTextFile(const QString &path, QString *text)
{
    text->clear();
    const platform::FileContents contents = platform::ReadRegularFile(path);
    if (contents.result == platform::FileReading::Read || contents.result == platform::FileReading::Missing) {
        ProgramFilesReportedUnread.remove(path);
        if (contents.result == platform::FileReading::Missing)
            return false;
        *text = platform::DecodeFileText(contents.bytes);
        return true;
    }
    // The same file is read many times a run (the templates at every file
    // dialog): one message tells of it until it has read again.
    if (!ProgramFilesReportedUnread.contains(path)) {
        ProgramFilesReportedUnread.insert(path);
        ReportProgramFileNotRead(path, contents);
    }
    return false;
}

} // namespace MainModule
