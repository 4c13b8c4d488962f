/*
 * Turns numbers, key codes and texts into the row texts, key refusals and enable patterns of the
 * Policy editor. Nothing is kept between calls, so they may come in any order. CallsInEnables and
 * WebEnables answer an unknown choice with no value instead of an all-off pattern, so that a
 * caller can tell the two apart.
 */
#include "corvane/pages/policy/PolicyEditorRules.h"

#include "corvane/pages/common/KeyFilters.h"

#include <QLatin1Char>

namespace PolicyEditorRules {

QString NumberRow(int number, QChar unit, int digits)
{
    // The digits are a minimum width: with two digits, 7 becomes "07" while 120 keeps its three.
    return QStringLiteral(" %1 %2").arg(number, digits, 10, QLatin1Char('0')).arg(unit);
}

QStringList NumberRows(int first, int last, QChar unit, int digits)
{
    QStringList rows;
    // Both ends are included; a first number above the last gives no rows.
    for (int number = first; number <= last; ++number)
        rows << NumberRow(number, unit, digits);
    return rows;
}

bool RefuseTextKey(int code, bool textArea)
{
    // Outside the text area the double quote and the comma are refused too, the two characters
    // that a record line has to escape.
    return KeyFilters::RefuseTextKey(code, textArea ? u"" : u"\",");
}

std::optional<std::array<bool, 6>> CallsInEnables(int mode)
{
    switch (mode) {
    case 0: // NONE
        return std::array<bool, 6>{false, false, false, false, false, false};
    case 1: // PULSE
        return std::array<bool, 6>{true, false, false, false, true, true};
    case 2: // TOGGLE
        return std::array<bool, 6>{false, false, false, true, true, true};
    case 3: // REVERSE
        // The one mode that uses both output times and the pause; it leaves the time to answer
        // off.
        return std::array<bool, 6>{true, true, true, false, true, true};
    case 4: // ANSWER
        return std::array<bool, 6>{false, false, false, true, true, true};
    default:
        return std::nullopt;
    }
}

std::optional<std::array<bool, 3>> WebEnables(int trigger)
{
    switch (trigger) {
    case 0: // NEVER
        return std::array<bool, 3>{false, false, false};
    case 1: // at any incoming call
    case 2: // at any local event
        return std::array<bool, 3>{false, false, true};
    case 3: // at specified intervals
        return std::array<bool, 3>{true, true, true};
    default:
        return std::nullopt;
    }
}

QString WeekdayCaption(const QString &dayName) { return dayName.left(3).toUpper(); }

QString WithPlatformLineEndings(const QString &text)
{
#ifdef Q_OS_WIN
    const QString ending = QStringLiteral("\r\n");
#else
    const QString ending = QStringLiteral("\n");
#endif
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            // Skips the LF of a CR LF pair, which would otherwise count as a second line end.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += ending;
        } else if (c == QLatin1Char('\n')) {
            result += ending;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace PolicyEditorRules
