#pragma once

#include <QString>

// The rules of the SM users form's fields that need no widget: which keys
// each field takes.
namespace SMUsersEditor {

// Whether the name field refuses the key (a text of one character, as the
// field's KeyDown handler receives it): the double quote, the comma, "~",
// and the control keys other than the clipboard, cursor, Tab and deletion
// keys.
bool NameKeyRefused(const QString &key);

// The text the number field would hold if the character replaced the
// selection (or went in at the caret when nothing is selected): the first
// `caret` characters, the character, then the rest without the first
// occurrence of the selected text.
QString NumberCandidate(const QString &text, int caret, const QString &selected, QChar typed);

// Whether the number field refuses the key: the clipboard, cursor, Tab and
// deletion keys pass; a digit, "#", "*" or "+" passes only when the text it
// makes is an SM user's number; every other key is refused.
bool NumberKeyRefused(const QString &text, int caret, const QString &selected, const QString &key);

} // namespace SMUsersEditor
