#pragma once

#include <QString>

namespace MainModule {

// Phone numbers and dial strings, at most 20 characters; the empty text
// passes every check.
// numberOnly: digits with an optional leading "+"; otherwise a dial string,
// which may also hold "#" at the start and one "*" as its last character.
bool IsValidDialString(const QString &text, bool numberOnly);
// As IsValidDialString, but the number must begin with "+" or "0" (or, as a
// dial string, with "#" or "*").
bool IsValidPrefixedNumber(const QString &text, bool numberOnly);
// The number of an SM or ME user.
bool IsValidUserNumber(const QString &text);
// A Twitter short code.
bool IsValidShortCode(const QString &text);
// Drops the characters that may not stand where they are. numeric keeps
// digits and a leading "-"; otherwise (phone) digits, "#" in the first two
// places, "*" first or last, "+" first.
QString FilterPhoneInput(const QString &text, bool numeric);

// True when every character is an ASCII letter or digit (and for "").
bool IsAlphanumeric(const QString &text);
// text without ending when it ends with exactly that (letter case counts).
QString RemoveSuffix(const QString &text, const QString &ending);
// True when text is an e-mail address that a mail system takes and a record
// carries, or is empty: one "@"; before it up to 64 letters, digits, dots
// (not first, not last, never two in a row) and the symbols mail allows
// unquoted (!#$%&'*+-/=?^_`{|}~); after it two or more labels of letters,
// digits and "-" (not first or last) separated by dots, the last one letters
// only (or an "xn--" name). Letters beyond ASCII count when the devices' encoding (ISO-8859-1)
// holds them; blanks, control characters, commas and double quotes never
// pass.
bool IsValidEmail(const QString &text);
// text without its characters below code 32.
QString RemoveControlCharacters(const QString &text);

} // namespace MainModule
