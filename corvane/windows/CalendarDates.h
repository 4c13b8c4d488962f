#pragma once

#include <QDateTime>
#include <array>

// The date arithmetic of the date picker, free of controls.

// The date and time of the fields, a field beyond its range carrying into
// its neighbours as a calendar does: day 32 of January is 1 February, month
// 0 is December of the year before, minute 60 is the next hour.
QDateTime CarriedDateTime(int year, int month, int day, int hour, int minute, int second);

// The date with one field set, carrying as above.
enum class CalendarField { Year, Month, Day, Hour, Minute };
QDateTime WithCalendarField(const QDateTime &date, CalendarField field, int value);

// The month bar: position 0 is January 2013, 600 January 2063.
constexpr int CalendarFirstYear = 2013;
constexpr int CalendarLastPosition = 600;
int CalendarPositionOf(const QDate &date);
int CalendarYearOfPosition(int position);
int CalendarMonthOfPosition(int position);

// The day numbers of the 37 cells of the month grid, seven to a row from
// Sunday; 0 for an empty cell.
std::array<int, 37> CalendarMonthCells(int year, int month);

// The text of an offset of the sun times (-59 to +59 minutes): a sign and
// two digits; 0 is "00".
QString CalendarOffsetText(int offset);
