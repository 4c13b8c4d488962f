/*
 * Splits configuration text into record lines and record lines into cells, and holds the rules for
 * what a valid line is and how many fields it has. ForEachRecordLine cuts the text and passes on
 * only the pieces that IsValidRecordLine accepts; RecordLineCells then splits a line and undoes
 * its escapes. The field count comes from the page letter, the record number and, for some
 * records, the shared FirmwareVersion, so the version must be set before lines are split or
 * trimmed.
 */
#include "corvane/records/RecordLines.h"

#include "corvane/records/MainModule.h"

namespace MainModule {

namespace {

const QChar Comma(QLatin1Char(','));
const QChar CR(QChar(13));
const QChar LF(QChar(10));

// The record number of an ID: the numeric value of its characters 2 to 4,
// or -1 when that is no whole number.
int RecordNumber(QStringView recordId)
{
    // Three digits, as nearly every ID has them, need no conversion.
    if (recordId.size() >= 4) {
        int number = 0;
        int i = 1;
        for (; i <= 3; ++i) {
            const char16_t c = recordId.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            number = number * 10 + (c - u'0');
        }
        if (i == 4)
            return number;
    }
    // Reached by short or irregular IDs: "Y7" gives 7, while "Y1.5" gives 1.5, which is no whole
    // number and so ends as -1. At most three characters are converted, so the cast to int cannot
    // overflow.
    const double number = FirmwareVersionValue(recordId.mid(1, 3).toString());
    return number == static_cast<int>(number) ? static_cast<int>(number) : -1;
}

} // namespace

// The pieces are views into the text, so a visitor that keeps a line must copy it. A visitor ends
// the walk by returning false.
void ForEachRecordLine(QStringView text, const std::function<bool(QStringView)> &visit)
{
    // The text is cut at every CR and every LF: a CR LF pair leaves an empty
    // piece between them, and an empty piece is no record line. Each kind of
    // line end is searched for ahead, once per line end of that kind.
    const qsizetype size = text.size();
    qsizetype nextCr = -1;
    // Taking size as the position of a line end that does not occur keeps the search from being
    // repeated for every line. For "S001", CR, LF, "S002" the cuts fall at 4, 5 and 10, giving
    // "S001", an empty piece and "S002".
    qsizetype nextLf = text.contains(LF) ? -1 : size;
    qsizetype start = 0;
    while (start <= size) {
        if (nextCr < start) {
            nextCr = text.indexOf(CR, start);
            if (nextCr < 0)
                nextCr = size;
        }
        if (nextLf < start) {
            nextLf = text.indexOf(LF, start);
            if (nextLf < 0)
                nextLf = size;
        }
        const qsizetype end = qMin(nextCr, nextLf);
        const QStringView piece = text.sliced(start, end - start);
        if (IsValidRecordLine(piece) && !visit(piece))
            return;
        start = end + 1;
    }
}

int PageIndexOfLetter(QChar letter)
{
    const char16_t code = letter.unicode();
    // ASCII letters are raised by arithmetic, 'y' (121) minus 32 giving 'Y' (89); only other
    // characters need the Unicode conversion.
    const QChar upper = code < 128 ? QChar(code >= u'a' && code <= u'z' ? code - 32 : code) : letter.toUpper();
    for (int i = 0; i < PageCount; ++i) {
        if (upper == QLatin1Char(PageLetters[i]))
            return i;
    }
    return -1;
}

// Looks only at the first four characters, so a whole record line can be passed as well as a bare
// ID. An unknown page letter gives 0, and a number without a rule of its own gets the page's full
// column count, as P009 and P010 do.
int RecordFieldCount(QStringView recordId)
{
    if (recordId.isEmpty())
        return 0;
    const int page = PageIndexOfLetter(recordId.at(0));
    if (page < 0)
        return 0;
    const int columns = PageColumnCounts[page];
    const int n = RecordNumber(recordId);
    switch (PageLetters[page]) {
    case 'R':
        return FirmwareAtLeast(4) ? columns : 9;
    case 'Y':
        switch (n) {
        case 1: return 8;
        case 2: return 5;
        case 3: return 6;
        case 4: return 7;
        case 5: return 3;
        case 6: return 5;
        // The version "4.99" that FirmwareVersionOfText can return gives 5 fields here, yet still
        // passes the test for 4 in the R records.
        case 7: return FirmwareAtLeast(5) ? 6 : 5;
        default: return columns;
        }
    case 'H':
        if (n >= 1 && n <= 9) return 8;
        if (n >= 10 && n <= 13) return 14;
        if (n == 14 || n == 15) return 8;
        if (n == 16 || n == 17) return 9;
        if (n == 18 || n == 19) return 15;
        if (n == 20) return 9;
        if (n >= 21 && n <= 24) return 10;
        return columns;
    case 'P':
        if (n == 1 || n == 2) return 14;
        if (n == 3) return 13;
        if (n == 4) return 9;
        if (n == 5) return 6;
        if (n == 6) return 4;
        if (n == 7 || n == 8) return 5;
        if (n >= 11 && n <= 20) return 5;
        return columns;
    default:
        return columns;
    }
}

// Stricter than RecordNumber: exactly three digits, not 000, followed by the end or a comma.
// "S001" and "S001,x" pass, "S000" and "S0011" do not.
bool IsValidRecordLine(QStringView line)
{
    if (line.size() < 4)
        return false;
    if (PageIndexOfLetter(line.at(0)) < 0)
        return false;
    int number = 0;
    for (int i = 1; i <= 3; ++i) {
        const QChar c = line.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        number = number * 10 + (c.unicode() - '0');
    }
    if (number == 0)
        return false;
    return line.size() == 4 || line.at(4) == Comma;
}

// Removes only empty fields beyond the record's count. A Y005 record has 3 fields, so "Y005,a,,,,"
// with 6 becomes "Y005,a,". A surplus field with content stops the trimming, so no value is lost.
QString TrimRecordLine(const QString &line)
{
    if (!line.endsWith(Comma))
        return line;
    const int count = RecordFieldCount(line);
    QString trimmed = line;
    qsizetype fields = trimmed.count(Comma) + 1;
    while (fields > count && trimmed.endsWith(Comma)) {
        trimmed.chop(1);
        --fields;
    }
    return trimmed;
}

// A bare comma would split the field when the line is read back, so it is written as a backslash
// and its hexadecimal code: "a,b" becomes "a\2Cb".
QString EscapeRecordField(const QString &field)
{
    if (!field.contains(Comma) && !field.contains(QLatin1Char('"')))
        return field;
    QString escaped = field;
    escaped.replace(Comma, QLatin1String("\\2C"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\22"));
    return escaped;
}

QString UnescapeRecordField(QStringView field)
{
    // Only a field with a backslash can hold an escape.
    if (!field.contains(QLatin1Char('\\')))
        return field.toString();
    QString text = field.toString();
    // The comparison ignores case, so an escape written as "\2c" is read as well.
    text.replace(QLatin1String("\\2C"), QString(Comma), Qt::CaseInsensitive);
    text.replace(QLatin1String("\\22"), QStringLiteral("\""), Qt::CaseInsensitive);
    return text;
}

QString UnescapeRecordField(const QString &field)
{
    // Returning the QString itself shares its data, where going through a view would make a new
    // copy.
    return field.contains(QLatin1Char('\\')) ? UnescapeRecordField(QStringView(field)) : field;
}

// Returns exactly as many cells as the record has fields, with the ID as cell 0. For Y005, with 3
// fields, "Y005,a" gives "Y005", "a" and an empty cell, and "Y005,a,b,c" loses its "c". A line
// with an unknown page letter gives an empty list.
QStringList RecordLineCells(QStringView line)
{
    const int count = RecordFieldCount(line);
    if (count <= 0)
        return {};
    QStringList cells;
    cells.reserve(count);
    // One pass over the line finds the commas and tells which fields hold
    // a backslash, the only ones that can hold an escape.
    const QChar *data = line.data();
    const qsizetype size = line.size();
    qsizetype start = 0;
    bool backslash = false;
    // The step at i == size closes the last field, which has no comma after it; no character is
    // read there.
    for (qsizetype i = 0; i <= size && cells.size() < count; ++i) {
        if (i < size) {
            const char16_t c = data[i].unicode();
            if (c == u'\\')
                backslash = true;
            if (c != u',')
                continue;
        }
        const QStringView field = line.sliced(start, i - start);
        cells.append(backslash ? UnescapeRecordField(field) : field.toString());
        backslash = false;
        start = i + 1;
    }
    while (cells.size() < count)
        cells.append(QString());
    return cells;
}

// Makes CR the only line end: CR LF and a lone LF both become one CR. The result is never longer
// than the text, so a buffer of the same size is enough and is cut to length at the end.
QString NormalizeLineEnds(const QString &text)
{
    // A text without LF is already in form and is handed back as it is.
    if (!text.contains(LF))
        return text;
    QString normalized(text.size(), Qt::Uninitialized);
    QChar *out = normalized.data();
    const QChar *in = text.constData();
    const QChar *end = in + text.size();
    for (; in < end; ++in) {
        if (*in == LF) {
            *out++ = CR;
        } else {
            *out++ = *in;
            // The bounds test comes first, so a CR at the very end does not look past the text.
            if (*in == CR && in + 1 < end && in[1] == LF)
                ++in;
        }
    }
    normalized.truncate(out - normalized.constData());
    return normalized;
}

QStringList RecordLinesOfText(const QString &text)
{
    QStringList lines;
    ForEachRecordLine(text, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

// Tells the version from the records alone: a Y003 line gives "4.99", and a text without one, even
// an empty text, gives "5".
QString FirmwareVersionOfText(const QString &text)
{
    bool belowFive = false;
    ForEachRecordLine(text, [&belowFive](QStringView line) {
        belowFive = line.left(4).compare(QLatin1String("Y003"), Qt::CaseInsensitive) == 0;
        // Stopping at the first Y003 line is needed for the result too, since the next line would
        // set belowFive back to false.
        return !belowFive;
    });
    return belowFive ? QStringLiteral("4.99") : QStringLiteral("5");
}

} // namespace MainModule
