#pragma once

#include <QString>

// The messages shown when a configuration file cannot be read or written,
// with the file's path and the system's reason.
namespace MainModule {

QString FileNotSavedMessage(const QString &path, const QString &reason);
QString FileNotOpenedMessage(const QString &path, const QString &reason);

} // namespace MainModule
