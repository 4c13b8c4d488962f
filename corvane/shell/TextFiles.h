#pragma once

#include <QStringList>

namespace platform {
struct FileContents;
}

// The program reads all its own text files (preferences, branding file,
// model templates, command catalog) whole, as UTF-8, or as ISO-8859-1 when
// they are not valid UTF-8; LF, CR LF and CR all end a line. Only regular
// files up to platform::TextFileSizeLimit are read: a pipe, a device, a
// folder or a larger file of that name is refused without waiting for it.

// Why a file was not read, for a message: empty when it was read.
QString FileRefusalReason(const platform::FileContents &contents);

// The text of a program file. False when the file is missing, refused or
// unreadable; a file that is there but is not read is reported to the user
// with its path and the reason, and the caller goes on as without it.
bool ReadProgramTextFile(const QString &path, QString *text);

// The same, split into lines; a final line end does not begin another line.
bool ReadTextFileLines(const QString &path, QStringList *lines);
