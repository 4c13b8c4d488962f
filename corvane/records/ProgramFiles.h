#pragma once

#include <QString>

namespace platform {
struct FileContents;
}

// The program reads its own text files (preferences, branding file, model
// templates, command catalog, factory settings) and configuration files
// whole, only when they are regular files up to platform::TextFileSizeLimit:
// a pipe, a device, a folder or a larger file of that name is refused
// without waiting for it. Text is UTF-8, or ISO-8859-1 when it is not valid
// UTF-8.
namespace MainModule {

// Why a file was not read, for a message: empty when it was read.
QString FileRefusalReason(const platform::FileContents &contents);

// The text of a program file. False when the file is missing, refused or
// unreadable; a file that is there but is not read is reported to the user
// with its path and the reason, and the caller goes on as without it.
bool ReadProgramTextFile(const QString &path, QString *text);

// The report of a file that is there but was not read: a beep and a message
// with the path and the reason (ProgramFileMessages.cpp).
void ReportProgramFileNotRead(const QString &path, const platform::FileContents &contents);

} // namespace MainModule
