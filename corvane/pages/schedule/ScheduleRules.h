#pragma once

#include <QDateTime>
#include <QString>

// The Schedule form's rules that need no widget: its key filters and the
// stored form of a record's date and time. Free of widgets, so that they can
// be tried directly.
namespace ScheduleRules {

// The key filters, by the code of the typed character; true refuses the
// key. The editing keys (Home, Ctrl-C, End, Backspace, Tab, Ctrl-V, Ctrl-X,
// the left and right arrows, Delete) always pass; every other control
// character and "~" is refused.
// The name: no double quote and no comma either.
bool RefuseNameKey(int code);
// The AT command: no "<" and no ">" either; quotes and commas pass.
bool RefuseCommandKey(int code);

// The values the date picker works on: a date and time, the sun choice and
// the offset from the sun event in minutes.
struct PickerValues {
    QDateTime date;
    bool sunrise = false;
    bool sunset = false;
    int offset = 0;
};

// The picker's start values for a stored date and time DDMMYYhhmm: that day,
// and either its hour and minute or, for a sun code in hh (above 23: first
// digit 9 sunset, else sunrise; second digit 0 before the event), the sun
// choice and the offset in mm. An empty stored value, or one that names no
// day of the calendar, starts from `now`.
PickerValues PickerValuesOf(const QString &stored, const QDateTime &now);

// The stored form of what the picker chose: day, month and the year's last
// two digits, then the hour, or "8" (sunrise) or "9" (sunset) followed by
// "0" for a negative offset and "1" otherwise, and last the minute, which
// after a sun choice holds the offset's size. Empty when the picker was
// cancelled (a year before 2013, or no date).
QString StoredValueOf(const PickerValues &values);

} // namespace ScheduleRules
