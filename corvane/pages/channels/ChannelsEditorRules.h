#pragma once

#include <QString>

// The rules of the Channels editor's fields that need no widget: the key
// filters by the code of the typed character, the numbers read from a
// field's text, the threshold ranges and the hysteresis help tag.
namespace ChannelsEditorRules {

// The code the key filters decide by: the first character of the key text,
// 0 for an empty key text.
int KeyCode(const QString &key);

// Names, traces and units: no double quote, no comma, no "~" and no control
// character other than the editing keys.
bool RefuseTextKey(int code);
// Numeric fields: the editing keys and the digits only.
bool RefuseNumericKey(int code);
// An analog threshold: as a numeric field, and in the NTC kind also a "-"
// that leaves the text (the text before the selection, "-", the text after
// it) starting with its only "-"; a character that would make the text
// longer than limit (0: no limit) is refused too. The limit holds for typing
// only, so that a stored value the program puts in is never cut.
bool RefuseThresholdKey(int code, bool ntc, const QString &text, int selectionStart, int selectionLength,
                        int limit = 0);

// The number the text begins with (leading blanks, a sign, digits and a
// decimal part), 0 when it begins with none.
double NumericValue(const QString &text);
// Whether the whole text is one whole number within low..high; a lone "-"
// is no number, and a number beyond the 32-bit range lies outside any range.
bool IsWholeNumberWithin(const QString &text, int low, int high);
// The text moved to the bound it passes (its NumericValue below low or
// above high), otherwise unchanged; an empty text counts as 0.
QString KeepWithin(const QString &text, int low, int high);

// The hysteresis in the unit: top × (row + 1) / 100 in the form "#####.0#"
// (no integer digit for 0, one or two decimals), the unit after a blank when
// there is one; empty when the top's value is 0.
QString HysteresisHelpTag(const QString &top, int hysteresisRow, const QString &unit);

} // namespace ChannelsEditorRules
