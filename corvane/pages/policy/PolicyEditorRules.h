#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The pure rules of the Policy editor: the rows of its number popups, the key
// filter of its text controls, which controls a mode or trigger turns on, and
// the look of its weekday captions and description texts. Free of widgets, so
// that they can be tried directly.
namespace PolicyEditorRules {

// The rows of a number popup: for each number from `first` to `last` a
// blank, the number with at least `digits` digits, a blank and the unit
// letter (" 07 h", " 015 s").
QStringList NumberRows(int first, int last, QChar unit, int digits = 2);
// One row of a number popup, as NumberRows makes it.
QString NumberRow(int number, QChar unit, int digits = 2);

// Whether a typed key (the code of its first character, -1 for none) is
// refused by a trace field or the rule name (`textArea` false) or by the AT
// command area (`textArea` true, which takes the double quote and the comma).
bool RefuseTextKey(int code, bool textArea);

// The controls that a mode of the incoming-call record turns on, in the order
// OUT1 time, pause, OUT2 time, time to answer, feedback, trace; none for a
// mode outside the list (no row chosen).
std::optional<std::array<bool, 6>> CallsInEnables(int mode);

// The controls that a trigger of the web link below firmware 5 turns on, in
// the order interval hours, interval minutes, trace; none for a trigger
// outside the list.
std::optional<std::array<bool, 3>> WebEnables(int trigger);

// The caption of a weekday box: the first three characters of the day's
// name, in capitals.
QString WeekdayCaption(const QString &dayName);

// A description text with each of its line endings (CR, LF or CR LF) made
// the platform's.
QString WithPlatformLineEndings(const QString &text);

} // namespace PolicyEditorRules
