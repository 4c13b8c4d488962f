/*
 * Cleans a model template's text into rules and writes what the model lacks into the page lists.
 * TemplateLinesOfText turns raw text into cleaned lines; ApplyTemplateLines takes these in order,
 * keeps the alias, hands lone page letters to pageOff and the other rules to ApplyTemplateLine.
 * That function marks rows the list already holds, so the list must be filled first. The applying
 * steps rely on the cleaning: they neither trim a line nor look for comments in it.
 */
#include "corvane/records/TemplateLines.h"

#include "corvane/records/RecordLines.h"
#include "platform/ListBox.h"

namespace MainModule {

namespace {

const QLatin1String AliasKey("ALIAS=");
const QLatin1String AbsentMark("z");

// The column of a field rule: a whole number, blanks around it and a sign
// allowed, leading zeros read as the number they pad; -1 for anything else
// (a fraction, letters) and for a negative number, which is no column.
int TemplateColumn(const QString &part)
{
    QStringView text = QStringView(part).trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return -1;
    // The cap below also keeps the int from overflowing: from 100000 the next digit gives at most
    // 1000009, which is cut back to 100000.
    int column = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // Any column past the widest list is as good as out of range.
        column = qMin(column * 10 + (c.unicode() - '0'), 100000);
    }
    return negative && column > 0 ? -1 : column;
}

} // namespace

QString CleanTemplateLine(const QString &line)
{
    QString cleaned = line;
    cleaned.remove(QLatin1Char('\t'));
    // The comment is cut before the trim, so "T ;note" shrinks to "T", the single character that
    // ApplyTemplateLines takes for a page-off line.
    const qsizetype comment = cleaned.indexOf(QLatin1Char(';'));
    if (comment >= 0)
        cleaned.truncate(comment);
    return cleaned.trimmed();
}

QStringList TemplateLinesOfText(const QString &text)
{
    QStringList lines;
    const QStringList pieces = NormalizeLineEnds(text).split(QChar(13));
    for (const QString &piece : pieces) {
        const QString cleaned = CleanTemplateLine(piece);
        if (!cleaned.isEmpty())
            lines.append(cleaned);
    }
    return lines;
}

bool IsTemplateAliasLine(const QString &line) { return line.startsWith(AliasKey, Qt::CaseInsensitive); }

QString TemplateAliasOfLine(const QString &line) { return line.mid(AliasKey.size()); }

QString FirstTemplateAlias(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (IsTemplateAliasLine(line))
            return TemplateAliasOfLine(line);
    }
    return QString();
}

void ApplyTemplateLine(platform::ListBox *list, const QString &line)
{
    if (!list || list->RowCount() == 0)
        return;
    const QStringList parts = line.split(QLatin1Char(','));
    // 0 stands for the whole record. A field rule cannot produce it, since "S001,0" and "S001,1"
    // are refused below.
    int column = 0;
    if (parts.size() == 2) {
        column = TemplateColumn(parts.at(1));
        if (column < 2 || column >= list->ColumnCount())
            return;
    } else if (parts.size() > 2) {
        return;
    }

    const QString &record = parts.at(0);
    QList<int> rows;
    // The search starts at index 1, so a star counts only after the first character; "S*" and
    // "S00*" both select every row.
    if (record.indexOf(QLatin1Char('*'), 1) >= 0) {
        for (int row = 0; row < list->RowCount(); ++row)
            rows.append(row);
    } else {
        for (int row = 0; row < list->RowCount(); ++row) {
            if (list->Cell(row, 0).compare(record, Qt::CaseInsensitive) == 0) {
                rows.append(row);
                break;
            }
        }
    }

    for (const int row : rows) {
        if (column == 0) {
            list->SetRowTag(row, QString(AbsentMark));
            const QString id = list->Cell(row, 0);
            // The test keeps a second rule for the same row from making "zzS001". Once marked, the
            // ID no longer equals "S001", so a later rule naming it finds no row, while a star
            // rule still reaches it.
            if (!id.startsWith(AbsentMark, Qt::CaseInsensitive))
                list->SetCell(row, 0, AbsentMark + id);
        } else {
            list->SetCellTag(row, column, QString(AbsentMark));
        }
    }
}

QString ApplyTemplateLines(const QStringList &lines, const std::function<platform::ListBox *(int page)> &pageList,
                           const std::function<void(int page)> &pageOff)
{
    QString alias;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (IsTemplateAliasLine(line)) {
            alias = TemplateAliasOfLine(line);
            continue;
        }
        const int page = PageIndexOfLetter(line.at(0));
        if (page < 0)
            continue;
        if (line.size() == 1)
            pageOff(page);
        else
            ApplyTemplateLine(pageList(page), line);
    }
    return alias;
}

} // namespace MainModule
