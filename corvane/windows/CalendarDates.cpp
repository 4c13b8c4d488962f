/*
 * Carries out-of-range date fields into valid dates and converts months to bar positions and grid
 * cells for the date picker.
 */
#include "corvane/windows/CalendarDates.h"

namespace {

// Rounds down for a positive b, where plain division rounds toward zero: -1 by 12 gives -1, not 0.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

QDateTime CarriedDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const int months = year * 12 + (month - 1);
    const QDate first(floorDiv(months, 12), months - floorDiv(months, 12) * 12 + 1, 1);
    const qint64 seconds = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    // With hour 0, minute -1 and second 0, seconds is -60: days becomes -1 and rest 86340, 23:59
    // of the day before.
    const qint64 days = (seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400));
    const qint64 rest = seconds - days * 86400;
    return QDateTime(first.addDays(day - 1 + days), QTime(0, 0).addSecs(int(rest)));
}

QDateTime WithCalendarField(const QDateTime &date, CalendarField field, int value)
{
    const QDate d = date.date();
    const QTime t = date.time();
    int fields[5] = {d.year(), d.month(), d.day(), t.hour(), t.minute()};
    // The array follows the order of CalendarField. The day is kept, so 31 January 2023 set to
    // month 2 becomes 3 March.
    fields[int(field)] = value;
    return CarriedDateTime(fields[0], fields[1], fields[2], fields[3], fields[4], t.second());
}

int CalendarPositionOf(const QDate &date) { return (date.year() - CalendarFirstYear) * 12 + (date.month() - 1); }

int CalendarYearOfPosition(int position) { return position / 12 + CalendarFirstYear; }

int CalendarMonthOfPosition(int position) { return position % 12 + 1; }

std::array<int, 37> CalendarMonthCells(int year, int month)
{
    // The latest start is column 6, and 6 + 31 days fill 37 cells.
    std::array<int, 37> cells{};
    const QDate first(year, month, 1);
    const int column = first.dayOfWeek() % 7; // Sunday first
    for (int day = 1; day <= first.daysInMonth() && column + day - 1 < 37; ++day)
        cells[column + day - 1] = day;
    return cells;
}

QString CalendarOffsetText(int offset)
{
    if (offset == 0)
        return QStringLiteral("00");
    return (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QStringLiteral("%1").arg(qAbs(offset), 2, 10, QLatin1Char('0'));
}
