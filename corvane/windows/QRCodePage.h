#pragma once

#include <QString>

// The QR page: an HTML page that draws, with the scripts it carries inline,
// a QR code for an SMS to the device that writes one record. The page is
// built from a template whose one marker "CTV" takes the device's number,
// ":" and the write command, both escaped so that they stand safely inside
// the page's script.

// The escape of a text for the page: "%", "|", the double quote, CR, LF,
// the backslash, the apostrophe and "<" as "%" and two upper-case hex digits;
// every other character as it is.
QString QRCodeEscaped(const QString &text);

// The write command of a record: the device password, " WRITE=" and the
// record line in double quotes.
QString QRCodeCommandText(const QString &password, const QString &recordLine);

// What the page's marker is replaced by: the escaped number, ":" and the
// escaped command.
QString QRCodeMarkerText(const QString &deviceNumber, const QString &password, const QString &recordLine);

// The page template: lines ended by CR, the scripts inline, the marker
// "CTV" once, in the page's own script.
const QString &QRCodePageTemplate();

// The template with its marker replaced, once, by the marker text.
QString QRCodePageText(const QString &markerText);

// "QR.html" in a folder of this run's own under the system's temporary
// folder, readable by the current user alone; the folder is made on first
// use, and afresh when the old one no longer stands at its path (a cleaner
// of the temporary folder removed it). The page holds the device password in clear, so it never goes into
// the program's folder and lives only while it is shown. Empty when no such
// folder can be made.
QString QRCodePagePath();

// True when path is the QR page of this run.
bool IsQRCodePagePath(const QString &path);

// Removes the QR page and then its folder, once empty: when the browser
// window that shows it closes, and when the program ends. Only the page the
// program wrote goes, from the very folder it made, never through a link and
// never recursively; when something else has taken the folder's name, it and
// whatever it leads to stay as they are. Also removes a "QR.html" that an
// earlier version left in the program's folder.
void RemoveQRCodePage();

// Writes the page as UTF-8 into "QR.html" of this run's folder, made afresh
// when the old one no longer stands at its path, readable and writable by
// the current user alone; *path tells where (empty when no folder can be
// made). The page goes into the folder itself, never through its path, so a
// link put at the folder's name cannot lead it elsewhere; a name in it that
// is no regular file is refused (platform::WriteRegularFileIn). On failure
// returns false and sets reason to why.
bool WriteQRCodePage(const QString &page, QString *path, QString *reason);
