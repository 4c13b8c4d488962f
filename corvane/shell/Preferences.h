#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The preferences file "preferences.vqr" beside the program: one setting per
// line, written as a key, "=" and a value; a line whose first character is
// ";" is a comment. The main window writes it whole when it closes; the
// application object, the main window and the file window read it.
namespace Preferences {

struct Setting {
    QString key;   // trimmed
    QString value; // as written, not trimmed
};

// The file's name and its path in BaseFolderPath.
QString FileName();
QString FilePath();

// One line of the file. Comments, empty lines and lines without "=" give
// false. The key is the text before the first "=", trimmed; the value is all
// the text after it, untouched, so a value may itself hold "=".
bool ParseLine(const QString &line, Setting *setting);

// Every setting line of the file, in file order; none when the file is
// missing or cannot be read. LF, CR LF and CR all end a line.
QList<Setting> ReadSettings(const QString &path);

// True when key names the given key, compared without regard to case.
bool IsKey(const Setting &setting, const char *key);

// The whole number at the start of a value: leading blanks, an optional sign,
// digits and an optional fraction, which is dropped; 0 when there is none.
int LeadingNumber(const QString &text);

// What the close sequence writes back.
struct Values {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool advanced = true;
    QString comPort;
    QString language;
    QString lastFileOpen;
};

// The nine lines of the file, each ended by a line feed, then the kept lines
// as they stand.
QString BuildText(const Values &values, const QStringList &keptLines = {});

// The lines of the file's text that the console program reads and this
// program does not write ("DeviceCheck=", "FactoryDefaultPassword="): they
// are carried over when the file is written anew.
QStringList ConsoleSettingLines(const QStringList &lines);

// Replaces the file at path with the text of values and the console
// program's settings it held, through platform::WriteRegularFile. False when
// it is not written: a file that was refused for reading is left as it is
// (its report has said that the settings are not saved); a file that cannot
// be written is reported once, with the file and the reason.
bool Write(const QString &path, const Values &values);

} // namespace Preferences
