/*
 * Translates between the text cells of policy records and the popup rows that show them. Reading
 * goes through CellNumber, then forces the value into a range or onto the popup's last rows, so
 * odd cell text still gives a usable choice. Writing reverses the row arithmetic. The functions
 * keep no state between calls, so a reader and its writer must agree on row offsets and cell
 * widths.
 */
#include "corvane/pages/policy/PolicyRecords.h"

#include "corvane/shell/Preferences.h"

#include <QRegularExpression>

#include <algorithm>

namespace PolicyRecords {

namespace {

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; an
// empty popup (last = -1) therefore yields 0.
int Bounded(int value, int last) { return std::clamp(value, 0, std::max(0, last)); }

// Hour and minute are capped separately: "2575" becomes 23 and 59, not the fallback.
RowPair TimeOfCell(const QString &cell, RowPair fallback)
{
    if (cell.size() != 4)
        return fallback;
    return {std::clamp(CellNumber(cell.left(2)), 0, 23), std::clamp(CellNumber(cell.right(2)), 0, 59)};
}

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// v minutes into an hours popup with " NO" on row 0 and a minutes popup.
WebTimeRows PlaceMinutes(int minutes, int hourRows, int minuteRows)
{
    const int value = std::max(0, minutes);
    // Row 0 is " NO", so hours are shifted by one: 125 minutes give hour row 3 and minute row 5.
    const int hourRow = value / 60 + 1;
    if (hourRow >= hourRows)
        return {hourRows - 1, minuteRows - 1, true};
    return {hourRow, Bounded(value % 60, minuteRows - 1), true};
}

} // namespace

int CellNumber(const QString &cell) { return Preferences::LeadingNumber(cell); }

int RowOrFallback(int row, int rowCount, int fallback) { return row < 0 || row >= rowCount ? fallback : row; }

bool IsOnCell(const QString &cell) { return cell != QLatin1String("0"); }

RowPair StartTimeOfCell(const QString &cell) { return TimeOfCell(cell, {0, 0}); }

RowPair StopTimeOfCell(const QString &cell) { return TimeOfCell(cell, {23, 59}); }

QString TimeCell(int hour, int minute) { return TwoDigits(hour) + TwoDigits(minute); }

int InteractiveSmsNumberOfId(const QString &id) { return CellNumber(id.right(3)); }

RowPair CallTimeOfCell(const QString &cell, int minuteRows)
{
    const int seconds = std::max(5, CellNumber(cell));
    if (seconds / 60 >= minuteRows)
        return {minuteRows - 1, 59};
    return {seconds / 60, seconds % 60};
}

RowPair DelayOfCell(const QString &cell, int minuteRows, int secondRows)
{
    const int seconds = std::max(0, CellNumber(cell));
    if (seconds / 60 >= minuteRows)
        return {minuteRows - 1, secondRows - 1};
    return {seconds / 60, Bounded(seconds % 60, secondRows - 1)};
}

int CallSecondRow(int second, int secondRows)
{
    // With 55 rows, second 5 is row 0 and second 59 is row 54; CallTimeOfRows adds the 5 back.
    return Bounded(secondRows == 60 ? second : second - 5, secondRows - 1);
}

int CallTimeOfRows(int minuteRow, int secondRow, int secondRows)
{
    return minuteRow * 60 + (secondRows == 60 ? secondRow : secondRow + 5);
}

RowPair WebIntervalOfCell(const QString &cell, int hourRows, int minuteRows)
{
    const int minutes = std::max(5, CellNumber(cell));
    if (minutes / 60 >= hourRows)
        return {hourRows - 1, minuteRows - 1};
    return {minutes / 60, Bounded(minutes % 60, minuteRows - 1)};
}

WebTimeRows WebMinimumOfCell(const QString &cell, int hourRows, int minuteRows)
{
    if (cell.isEmpty())
        return {0, 0, false};
    return PlaceMinutes(CellNumber(cell), hourRows, minuteRows);
}

WebTimeRows WebMaximumOfCell(const QString &cell, int hourRows, int minuteRows)
{
    if (cell.isEmpty())
        return {0, 0, false};
    // The length alone tells the units apart: "00125" is 125 minutes, while "2" is 2 hours and
    // lands on hour row 3.
    if (cell.size() == 5)
        return PlaceMinutes(CellNumber(cell), hourRows, minuteRows);
    const int hourRow = std::max(0, CellNumber(cell)) + 1;
    return {hourRow >= hourRows ? hourRows - 1 : hourRow, 0, false};
}

QString WebMinimumCell(int hourRow, int minuteRow)
{
    // A row of -1, a popup without a selection, is treated as " NO" for hours and as 0 for
    // minutes.
    return hourRow <= 0 ? QString() : QString::number((hourRow - 1) * 60 + std::max(0, minuteRow));
}

QString WebMaximumCell(int hourRow, int minuteRow, bool minutesEnabled)
{
    if (hourRow <= 0)
        return QString();
    if (!minutesEnabled)
        return QString::number(hourRow - 1);
    // The zero padding is essential, since WebMaximumOfCell recognises minutes by the five
    // characters.
    return QStringLiteral("%1").arg((hourRow - 1) * 60 + std::max(0, minuteRow), 5, 10, QLatin1Char('0'));
}

QList<int> TamselEventsOfCell(const QString &cell)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    QList<int> events{-1, -1, -1};
    if (!number.match(cell).hasMatch())
        return events;
    for (int i = 0; i < 3; ++i) {
        // A pair counts only when both its digits are there: "0512" gives 5, 12, -1, and "051"
        // gives 5, -1, -1.
        if (cell.size() >= 2 * (i + 1))
            events[i] = CellNumber(cell.mid(2 * i, 2));
    }
    return events;
}

QString TamselEventsCell(const QList<int> &events)
{
    QString cell;
    // Events must lie within 0 to 99; a wider number would shift the pairs after it when the cell
    // is read back.
    for (int event : events)
        cell += TwoDigits(event);
    return cell;
}

} // namespace PolicyRecords
