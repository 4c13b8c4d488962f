#include "corvane/device/InputChecks.h"

#include <QStringList>

#include <cstring>

namespace MainModule {

namespace {

const QLatin1String kDigits("0123456789");

// The rules the number checks share, and what each check adds to them.
struct NumberRules {
    QLatin1String firstSet;
    QLatin1String secondSet;
    QLatin1String restSet; // empty: characters from position 3 on are not examined
    bool leadingZero = false; // first "0" needs a second "0"
    bool secondZero = false;  // a second "0" needs a first "0" or "+"
    bool hash = false;        // a second "#" needs a first "#"
    bool noDoubleStar = false;
    bool noPlusStar = false;
    bool singleStar = false; // at most one "*", and only as the last character
    bool userStar = false;   // from 3 characters: at most two "*", none next-to-last
};

bool Passes(const QString &text, const NumberRules &rules)
{
    if (text.size() > 20)
        return false;
    if (text.isEmpty())
        return true;
    const auto singleStarHolds = [&] {
        const int stars = int(text.count(QLatin1Char('*')));
        return stars == 0 || (stars == 1 && text.endsWith(QLatin1Char('*')));
    };
    if (!QString(rules.firstSet).contains(text.at(0)))
        return false;
    if (text.size() == 1)
        return !rules.singleStar || singleStarHolds();

    const QChar first = text.at(0);
    const QChar second = text.at(1);
    if (!QString(rules.secondSet).contains(second))
        return false;
    if (rules.leadingZero && first == QLatin1Char('0') && second != QLatin1Char('0'))
        return false;
    if (rules.secondZero && second == QLatin1Char('0') && first != QLatin1Char('0') && first != QLatin1Char('+'))
        return false;
    if (rules.hash && second == QLatin1Char('#') && first != QLatin1Char('#'))
        return false;
    if (rules.noDoubleStar && text.startsWith(QLatin1String("**")))
        return false;
    if (rules.noPlusStar && text.startsWith(QLatin1String("+*")))
        return false;
    if (text.size() == 2)
        return !rules.singleStar || singleStarHolds();

    if (rules.restSet.size() == 0)
        return true;
    for (int i = 2; i < text.size(); ++i) {
        if (!QString(rules.restSet).contains(text.at(i)))
            return false;
    }
    if (rules.singleStar && !singleStarHolds())
        return false;
    if (rules.userStar && (text.count(QLatin1Char('*')) > 2 || text.at(text.size() - 2) == QLatin1Char('*')))
        return false;
    return true;
}

NumberRules DialRules(bool numberOnly, QLatin1String numberFirst, QLatin1String dialFirst)
{
    NumberRules rules;
    rules.leadingZero = true;
    rules.secondZero = true;
    if (numberOnly) {
        rules.firstSet = numberFirst;
        rules.secondSet = kDigits;
        rules.restSet = kDigits;
    } else {
        rules.firstSet = dialFirst;
        rules.secondSet = QLatin1String("0123456789#*");
        rules.restSet = QLatin1String("0123456789*");
        rules.hash = true;
        rules.singleStar = true;
    }
    return rules;
}

} // namespace

bool IsValidDialString(const QString &text, bool numberOnly)
{
    return Passes(text, DialRules(numberOnly, QLatin1String("+0123456789"), QLatin1String("+#*0123456789")));
}

bool IsValidPrefixedNumber(const QString &text, bool numberOnly)
{
    return Passes(text, DialRules(numberOnly, QLatin1String("+0"), QLatin1String("+#*0")));
}

bool IsValidUserNumber(const QString &text)
{
    NumberRules rules;
    rules.firstSet = QLatin1String("+#*0123456789");
    rules.secondSet = QLatin1String("0123456789#*");
    rules.restSet = QLatin1String("0123456789*");
    rules.noDoubleStar = true;
    rules.noPlusStar = true;
    rules.hash = true;
    rules.userStar = true;
    return Passes(text, rules);
}

bool IsValidShortCode(const QString &text)
{
    NumberRules rules;
    rules.firstSet = QLatin1String("+#0123456789");
    rules.secondSet = kDigits;
    return Passes(text, rules);
}

QString FilterPhoneInput(const QString &text, bool numeric)
{
    QString kept;
    const int last = int(text.size()) - 1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        bool keep = false;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            keep = true;
        else if (numeric)
            keep = c == QLatin1Char('-') && i == 0;
        else if (c == QLatin1Char('#'))
            keep = i <= 1;
        else if (c == QLatin1Char('*'))
            keep = i == 0 || i == last;
        else if (c == QLatin1Char('+'))
            keep = i == 0;
        if (keep)
            kept += c;
    }
    return kept;
}

bool IsAlphanumeric(const QString &text)
{
    for (QChar c : text) {
        const ushort code = c.unicode();
        const bool accepted = (code >= 48 && code <= 57) || (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
        if (!accepted)
            return false;
    }
    return true;
}

QString RemoveSuffix(const QString &text, const QString &ending)
{
    if (text.isEmpty())
        return text;
    if (text.right(ending.size()) == ending && ending.size() <= text.size())
        return text.left(text.size() - ending.size());
    return text;
}

namespace {

// The characters a mail system takes unquoted in the part before the "@"
// besides letters, digits and the dot.
bool IsAtomSymbol(ushort code)
{
    return code != 0 && code < 128 && std::strchr("!#$%&'*+-/=?^_`{|}~", char(code)) != nullptr;
}

bool IsAsciiLetterOrDigit(ushort code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// A letter or digit beyond ASCII that the devices' encoding holds.
bool IsWideLetterOrDigit(QChar c) { return c.unicode() >= 0xA0 && c.unicode() <= 0xFF && c.isLetterOrNumber(); }

bool IsLocalPart(const QString &local)
{
    // Dots part the words of the local part: never first, last or two in a
    // row.
    if (local.isEmpty() || local.size() > 64 || local.startsWith(QLatin1Char('.')) ||
        local.endsWith(QLatin1Char('.')) || local.contains(QLatin1String("..")))
        return false;
    for (const QChar c : local) {
        const ushort code = c.unicode();
        if (!(IsAsciiLetterOrDigit(code) || code == '.' || IsAtomSymbol(code) || IsWideLetterOrDigit(c)))
            return false;
    }
    return true;
}

bool IsDomainLabel(const QString &label)
{
    if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
        label.endsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : label) {
        const ushort code = c.unicode();
        // A host name has no "_": mail systems refuse a domain with one.
        if (!(IsAsciiLetterOrDigit(code) || code == '-' || IsWideLetterOrDigit(c)))
            return false;
    }
    return true;
}

// The last label names a top-level domain: letters only, or the ASCII
// form of an international one.
bool IsTopLevelLabel(const QString &label)
{
    if (label.startsWith(QLatin1String("xn--"), Qt::CaseInsensitive))
        return label.size() > 4;
    if (label.size() < 2)
        return false;
    for (const QChar c : label) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

} // namespace

bool IsValidEmail(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.size() > 254)
        return false;
    // What a record cannot carry, or carries only escaped: blanks and
    // control characters, commas, double quotes, characters beyond the
    // devices' encoding.
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code <= ' ' || code == 127 || (code >= 0x80 && code < 0xA0) || code > 0xFF || code == ',' || code == '"')
            return false;
    }
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0 || at != text.lastIndexOf(QLatin1Char('@')))
        return false;
    if (!IsLocalPart(text.left(at)))
        return false;
    const QStringList labels = text.mid(at + 1).split(QLatin1Char('.'));
    if (labels.size() < 2)
        return false;
    for (const QString &label : labels) {
        if (!IsDomainLabel(label))
            return false;
    }
    return IsTopLevelLabel(labels.last());
}

QString RemoveControlCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 32)
            kept += c;
    }
    return kept;
}

} // namespace MainModule
