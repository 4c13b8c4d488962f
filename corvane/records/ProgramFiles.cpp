#include "corvane/records/ProgramFiles.h"

#include "corvane/records/MainModule.h"
#include "platform/RegularFiles.h"

#include <QHash>

namespace MainModule {

namespace {

QHash<QString, QString (*)(const QString &)> &refusalNotes()
{
    static QHash<QString, QString (*)(const QString &)> notes;
    return notes;
}

} // namespace

void SetRefusalNote(const QString &path, QString (*note)(const QString &language))
{
    refusalNotes().insert(path, note);
}

QString RefusalNote(const QString &path)
{
    const auto note = refusalNotes().value(path);
    return note ? note(Language) : QString();
}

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
