#pragma once

#include <QString>


// The rules of the Commands edit pane that need no page: which typed keys
// its fields take and how long its AT text may grow.
namespace CommandsEditor {

// Whether the name, SMS keyword or trace field refuses the key (a text of
// one character, as the KeyDown handler receives it): the clipboard,
// cursor, Tab and deletion keys pass; the double quote and the comma are
// refused; the printable characters up to "}" and every character from
// code 128 on pass; "~" and the other control keys are refused.
bool TextKeyRefused(const QString &key);

// The same rule for the AT text, which refuses "<" and ">" in place of the
// double quote and the comma (they mark a parameter still to be filled in).
bool AtTextKeyRefused(const QString &key);

// The most characters the AT text takes.
inline constexpr int AtTextLimit = 100;

} // namespace CommandsEditor
