#pragma once

#include <QString>

namespace platform {
struct FileContents;
struct FileWrite;
}

// The program reads and writes its files only through platform/RegularFiles:
// it reads its own text files (preferences, branding file, model
// templates, command catalog, factory settings) and configuration files
// whole, only when they are regular files up to platform::TextFileSizeLimit:
// a pipe, a device, a folder or a larger file of that name is refused
// without waiting for it. Text is UTF-8, or ISO-8859-1 when it is not valid
// UTF-8.
namespace MainModule {

// Why a file was not read, for a message: empty when it was read.
QString FileRefusalReason(const platform::FileContents &contents);
// Why a file was not written, in the readers' words: empty when it was.
QString FileRefusalReason(const platform::FileWrite &written);

// The text of a program file. False when the file is missing, refused or
// unreadable; a file that is there but is not read is reported to the user
// with its path and the reason, and the caller goes on as without it.
bool ReadProgramTextFile(const QString &path, QString *text);

// The file at path holds the settings that the program writes back when it
// closes (the preferences): the report of its refusal says that they are
// not saved in it.
void MarkSettingsFile(const QString &path);
bool IsSettingsFile(const QString &path);

// The report of a file that is there but was not read: a beep and a message
// with the path and the reason (ProgramFileMessages.cpp).
void ReportProgramFileNotRead(const QString &path, const platform::FileContents &contents);
// The report of a settings file that could not be written: a beep and a
// message with the path and the reason.
void ReportSettingsNotSaved(const QString &path, const platform::FileWrite &written);

} // namespace MainModule
