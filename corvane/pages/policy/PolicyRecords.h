#pragma once

#include <QList>
#include <QString>

// The cells of the Policy records as the Policy forms read and write them,
// free of any control: what a cell shows as, and what a form's choice is
// stored as. A popup's choice is its row index ("row" below); the row counts
// of the popups are handed in, so a caller can pass the popup's own count.
namespace PolicyRecords {

// The whole number at the start of a cell; 0 for an empty text or one that
// does not begin with a number.
int CellNumber(const QString &cell);

// The row, or the fallback when the row lies outside a list of rowCount rows.
int RowOrFallback(int row, int rowCount, int fallback);

// A popup pair of hours (or minutes) and minutes (or seconds).
struct RowPair {
    int first = 0;
    int second = 0;
    bool operator==(const RowPair &other) const { return first == other.first && second == other.second; }
};

// Users and recipients (P001 to P003).
// A weekday or the enable flag: only "0" is off.
bool IsOnCell(const QString &cell);
// The daily start (00:00 by default) and stop (23:59 by default) times of
// four characters hhmm: hour and minute, each capped, a part that is no
// number 0; any other length gives the default.
RowPair StartTimeOfCell(const QString &cell);
RowPair StopTimeOfCell(const QString &cell);
// hhmm of an hour and a minute.
QString TimeCell(int hour, int minute);
// The number of an Interactive SMS record in its ID ("M004" gives 4).
int InteractiveSmsNumberOfId(const QString &id);

// Originated calls (P005): the call time of a cell in seconds, at least 5,
// as minutes and seconds; beyond the minutes popup's last row its last
// minute and 59 seconds.
RowPair CallTimeOfCell(const QString &cell, int minuteRows);
// A delay in seconds (P005, P007) as minutes and seconds; a negative delay
// counts as 0, and one beyond the minutes popup's rows shows its last rows.
RowPair DelayOfCell(const QString &cell, int minuteRows, int secondRows);
// The seconds popup's row of a second while it holds secondRows rows: the
// 55-row form starts at 05 s. Kept within the popup.
int CallSecondRow(int second, int secondRows);
// The call time in seconds that a minute row and a seconds row stand for.
int CallTimeOfRows(int minuteRow, int secondRow, int secondRows);

// Web link below firmware 5 (P008): the interval in minutes, at least 5, as
// hours and minutes; beyond the hours popup's last row both last rows.
RowPair WebIntervalOfCell(const QString &cell, int hourRows, int minuteRows);

// Web link from firmware 5 (P008). The hours popups have " NO" as row 0, and
// row r from 1 on stands for r - 1 hours.
struct WebTimeRows {
    int hourRow = 0;
    int minuteRow = 0;
    bool minutesEnabled = false;
    bool operator==(const WebTimeRows &other) const
    {
        return hourRow == other.hourRow && minuteRow == other.minuteRow && minutesEnabled == other.minutesEnabled;
    }
};
// The minimum: empty " NO", otherwise a number of minutes.
WebTimeRows WebMinimumOfCell(const QString &cell, int hourRows, int minuteRows);
// The maximum: empty " NO"; five characters a number of minutes; any other
// length a number of hours, the minutes popup then disabled on row 0.
WebTimeRows WebMaximumOfCell(const QString &cell, int hourRows, int minuteRows);
// The stored minimum and maximum of the popups' rows; " NO" is empty. The
// maximum is five digits of minutes while its minutes popup is enabled,
// else a number of hours.
QString WebMinimumCell(int hourRow, int minuteRow);
QString WebMaximumCell(int hourRow, int minuteRow, bool minutesEnabled);

// Tamsel rules (P011 to P020): the three event numbers of an events cell,
// -1 where there is none. Only a cell that as a whole reads as a number
// holds events: two digits each, the first three pairs.
QList<int> TamselEventsOfCell(const QString &cell);
// The events cell of the chosen event numbers, two digits each, in order.
QString TamselEventsCell(const QList<int> &events);

} // namespace PolicyRecords
