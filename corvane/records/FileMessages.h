#pragma once

#include <QString>

// The messages shown when a configuration file cannot be read or written,
// with the file's path and the system's reason.
namespace MainModule {

QString FileNotSavedMessage(const QString &path, const QString &reason);
QString FileNotOpenedMessage(const QString &path, const QString &reason);

// A file of the program's own (preferences, template, catalog, branding
// file) that is there but could not be read.
QString ProgramFileNotReadMessage(const QString &path, const QString &reason);

// The preferences file that could not be written.
QString PreferencesNotSavedMessage(const QString &path, const QString &reason);

// The QR code page that could not be written.
QString QRCodePageNotWrittenMessage(const QString &path, const QString &reason);

// The QR code page that was written but that nothing could show: where it is.
QString QRCodePageNotShownMessage(const QString &path);

// A file chosen for opening whose extension names no model: the four
// extensions that do.
QString UnknownFileTypeMessage(const QString &path);

} // namespace MainModule
