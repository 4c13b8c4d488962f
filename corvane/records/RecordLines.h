#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Record IDs, record lines and field counts. A record line is the record ID
// followed by its fields, all separated by ","; inside a field a comma is
// written "\2C" and a double quote "\22". Nothing here touches a window.
namespace MainModule {

// The page letters in page order; page i of the main window has letter i.
inline constexpr char PageLetters[] = "SURYHCPMFT";
inline constexpr int PageCount = 10;

// The fixed column counts of the ten page lists, in page order.
inline constexpr int PageColumnCounts[PageCount] = {3, 11, 10, 8, 15, 6, 14, 2, 9, 6};

// Index 0..9 of a page letter (either case), -1 for any other character.
int PageIndexOfLetter(QChar letter);

// The number of cells (the ID included) of the record that the text names
// or begins with; 0 when its first character is no page letter. The counts
// of R records and of Y007 follow FirmwareVersion at the time of the call.
int RecordFieldCount(QStringView recordId);

// Whether a line of text is a record line: a page letter, three characters
// that make a non-zero number, and then nothing or a comma.
bool IsValidRecordLine(QStringView line);

// The line without the surplus empty fields at its end, never cut below the
// record's cell count.
QString TrimRecordLine(const QString &line);

// A field as it is written into a record line, and back.
QString EscapeRecordField(const QString &field);
QString UnescapeRecordField(QStringView field);
QString UnescapeRecordField(const QString &field);

// The cells of a record line: exactly RecordFieldCount pieces, missing ones
// empty, surplus dropped, every piece unescaped. Empty for a line whose
// count is 0.
QStringList RecordLineCells(QStringView line);

// A configuration text with CR, CR LF and LF line ends alike made into one
// with CR line ends only.
QString NormalizeLineEnds(const QString &text);

// The record lines of a configuration text, in text order: the text is split
// at its line ends and every piece that is no record line is skipped.
QStringList RecordLinesOfText(const QString &text);

// Calls visit with each record line of a text, cut as RecordLinesOfText cuts
// it, in text order, until visit returns false.
void ForEachRecordLine(QStringView text, const std::function<bool(QStringView)> &visit);

// The firmware version that a configuration text from a file or the web
// service stands for: "4.99" when it holds a Y003 record, "5" otherwise.
QString FirmwareVersionOfText(const QString &text);

} // namespace MainModule
