#include "corvane/records/RecordLines.h"

#include "corvane/records/MainModule.h"

namespace MainModule {

namespace {

const QChar Comma(QLatin1Char(','));
const QChar CR(QChar(13));
const QChar LF(QChar(10));

// The record number of an ID: the numeric value of its characters 2 to 4,
// or -1 when that is no whole number.
int RecordNumber(const QString &recordId)
{
    const double number = FirmwareVersionValue(recordId.mid(1, 3));
    return number == static_cast<int>(number) ? static_cast<int>(number) : -1;
}

} // namespace

int PageIndexOfLetter(QChar letter)
{
    const QChar upper = letter.toUpper();
    for (int i = 0; i < PageCount; ++i) {
        if (upper == QLatin1Char(PageLetters[i]))
            return i;
    }
    return -1;
}

int RecordFieldCount(const QString &recordId)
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

bool IsValidRecordLine(const QString &line)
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

QString EscapeRecordField(const QString &field)
{
    if (!field.contains(Comma) && !field.contains(QLatin1Char('"')))
        return field;
    QString escaped = field;
    escaped.replace(Comma, QLatin1String("\\2C"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\22"));
    return escaped;
}

QString UnescapeRecordField(const QString &field)
{
    // Only a field with a backslash can hold an escape.
    if (!field.contains(QLatin1Char('\\')))
        return field;
    QString text = field;
    text.replace(QLatin1String("\\2C"), QString(Comma), Qt::CaseInsensitive);
    text.replace(QLatin1String("\\22"), QStringLiteral("\""), Qt::CaseInsensitive);
    return text;
}

QStringList RecordLineCells(const QString &line)
{
    const int count = RecordFieldCount(line);
    if (count <= 0)
        return {};
    QStringList cells = line.split(Comma);
    while (cells.size() < count)
        cells.append(QString());
    if (cells.size() > count)
        cells.erase(cells.begin() + count, cells.end());
    for (QString &cell : cells)
        cell = UnescapeRecordField(cell);
    return cells;
}

QString NormalizeLineEnds(const QString &text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QString(CR));
    normalized.replace(LF, CR);
    return normalized;
}

QStringList RecordLinesOfText(const QString &text)
{
    QStringList lines;
    const QStringList pieces = NormalizeLineEnds(text).split(CR);
    for (const QString &piece : pieces) {
        if (IsValidRecordLine(piece))
            lines.append(piece);
    }
    return lines;
}

QString FirmwareVersionOfText(const QString &text)
{
    const QStringList lines = RecordLinesOfText(text);
    for (const QString &line : lines) {
        if (line.left(4).compare(QLatin1String("Y003"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("4.99");
    }
    return QStringLiteral("5");
}

} // namespace MainModule
