#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

// What stands at a name on disk, looked at without following a link: tests
// of the file writers check that a pipe, a folder or a link is left as it
// was.
namespace testsupport {

// The name's type and permission bits; 0 when nothing has that name.
inline mode_t ModeOf(const QString &path)
{
    struct stat state {};
    return ::lstat(QFile::encodeName(path).constData(), &state) == 0 ? state.st_mode : 0;
}

inline bool IsPipe(const QString &path) { return S_ISFIFO(ModeOf(path)); }

// Every entry of a folder, hidden ones too, by name: a temporary file left
// beside a target shows here.
inline QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace testsupport
