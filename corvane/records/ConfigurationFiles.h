#pragma once

#include <QString>
#include <QStringList>

// Moving the configuration of the ten page lists to and from a configuration
// file on disk through the open and save dialogs.
namespace MainModule {

// The file types that the dialogs offer, one per model whose template gives
// a display name ("Orvel Files (*.dzo)"), the open model's type first.
QStringList ConfigurationFileTypes();

// Asks for a file and reads its text into ConfigText, decides DeviceModel
// from the file's extension and the firmware version that the text stands
// for. False when the dialog was cancelled, the extension names no model or
// the file could not be read (the reader is told why: a pipe, a device or a
// folder is refused without waiting, and so is a file above
// platform::TextFileSizeLimit); then nothing is changed. A file that is not
// valid UTF-8 is read as ISO-8859-1 (ConfigFileReadAsLatin1).
bool OpenConfigurationFile();

// The path with the model's extension added unless it already ends in one of
// the four models' extensions (in any letter case); a final dot gives way to
// it.
QString WithModelExtension(const QString &path, const QString &model);

// Asks whether empty positions are to be removed, asks for a file and writes
// the visible pages into it, keeping the device's Web ID out of the file. A
// name that does not end in a model's extension gets the open model's; when
// a file of that longer name is there, the user is asked before it is
// replaced, and No shows the dialog again.
// 0 when the file was written; -1 when the dialog was cancelled or the file
// could not be written.
int SaveConfigurationFile();

// Asks whether the changes are to be saved before the caller goes on.
// 1 go on without saving (the user chose not to save, or Remote mode);
// 0 the changes were saved; -1 stop (cancelled, or the save did not happen).
int AskSaveChanges();

// The same question, asked in every connection mode (the main window's close
// request asks it in Remote mode too).
int AskSaveChangesInAnyMode();

} // namespace MainModule
