#pragma once

#include <QString>
#include <QStringList>

// The model templates in the "DeviceConfig" folder: "o.viewer", "f.viewer",
// "q.viewer" and "i.viewer" (see TemplateLines.h for their lines).
namespace MainModule {

// The four model words in the order Orvel, Fenna, Quenda, Ilvar.
QStringList ModelWords();

// The configuration-file extension of a model word (".dzo" for "Orvel"),
// empty for any other word.
QString FileExtensionOfModel(const QString &model);

// The model word that a file's extension (its last four characters,
// compared without regard to case) names; empty for any other ending.
QString ModelOfFileName(const QString &path);

// The template file name of a model word ("Orvel" gives "o.viewer"), empty
// for any other word. Compared without regard to case.
QString TemplateFileOfModel(const QString &model);

// The full path of a template file in the "DeviceConfig" folder.
QString TemplateFilePath(const QString &fileName);

// The cleaned lines of a template file (see TemplateLines.h); false when
// the file is missing or cannot be read.
bool ReadTemplateLines(const QString &fileName, QStringList *lines);

// Enables all ten page buttons, then applies the template to the page
// buttons and the page lists that have just been filled, and sorts every
// page list. Returns the display name of the template's last "ALIAS=" line,
// empty when it has none or does not exist.
QString ApplyDeviceTemplate(const QString &fileName);

// The display name of the template's first "ALIAS=" line, empty when it has
// none or does not exist. Changes nothing.
QString ReadTemplateAlias(const QString &fileName);

// Sorts each of the ten page lists by record ID.
void SortPageLists();

} // namespace MainModule
