#pragma once

#include <QString>
#include <QStringView>

// The key filters of the record forms' text fields, by the code
// of the typed character (1 Home, 3 Ctrl-C, 4 End, 8 Backspace, 9 Tab,
// 22 Ctrl-V, 24 Ctrl-X, 28 and 29 the left and right arrows, 127 Delete).
// Each answers whether the key is refused; a refused key is dropped without
// a sound. Free of widgets, so that the rules can be tried directly.
namespace KeyFilters {

// The keys that edit or move and never type: always let through.
bool IsEditingKey(int code);

// Whether the code types a character of the free-text fields: from the
// blank to "}" (125), and every code from 128 on.
bool TypesCharacter(int code);

// The rule of every free-text field: the editing keys pass, the characters
// of `refused` are refused, the characters TypesCharacter names pass, and
// every other code ("~" and the control keys among them, Return and Escape
// too) is refused.
bool RefuseTextKey(int code, QStringView refused);

// The SMS text: no double quote, no "~", no other control character.
bool RefuseSmsTextKey(int code);

// A keyword: no blank, no double quote, no comma, no control character.
bool RefuseKeywordKey(int code);

// The sender, a dial string: a digit, "#", "*" or "+" only, and only when
// the text it leaves (text before the selection, the key, the text after
// the selection) is still a dial string; every other character is refused.
bool RefuseSenderKey(const QString &text, int selectionStart, int selectionLength, QChar key);

} // namespace KeyFilters
