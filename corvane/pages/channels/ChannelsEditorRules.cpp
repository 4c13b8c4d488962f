/*
 * Decides from plain values, without touching a widget, whether a typed character is refused, what
 * number a text begins with, whether it lies in a range and how a hysteresis reads. The key
 * filters answer true to refuse, and the threshold filter falls back on the numeric one for digits
 * and editing keys. NumericValue is the shared reader: KeepWithin and HysteresisHelpTag both build
 * on it, so its 0 for unreadable text reaches both. Nothing is kept between calls except the
 * compiled patterns.
 */
#include "corvane/pages/channels/ChannelsEditorRules.h"

#include "corvane/pages/common/KeyFilters.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ChannelsEditorRules {

int KeyCode(const QString &key) { return key.isEmpty() ? 0 : key.at(0).unicode(); }

bool RefuseTextKey(int code) { return KeyFilters::RefuseTextKey(code, u"\","); }

bool RefuseNumericKey(int code) { return !(KeyFilters::IsEditingKey(code) || (code >= '0' && code <= '9')); }

bool RefuseThresholdKey(int code, bool ntc, const QString &text, int selectionStart, int selectionLength, int limit)
{
    if (KeyFilters::IsEditingKey(code))
        return false;
    // A start of -1 counts as 0, and a length running past the end is cut to what follows the
    // start.
    const int start = qBound(0, selectionStart, int(text.size()));
    const int length = qBound(0, selectionLength, int(text.size()) - start);
    // Selected characters are about to be replaced and don't count: with limit 5, "12345" refuses
    // another digit, but takes it when one character is selected.
    if (limit > 0 && int(text.size()) - length >= limit)
        return true;
    if (!RefuseNumericKey(code))
        return false;
    if (!ntc || code != '-')
        return true;
    const QString after = text.left(start) + QLatin1Char('-') + text.mid(start + length);
    // In "12" a "-" at position 0 gives "-12" and passes; at 1 it gives "1-2" and is refused.
    // Before "-5" it gives "--5", which the search from index 1 catches.
    return !after.startsWith(QLatin1Char('-')) || after.indexOf(QLatin1Char('-'), 1) >= 0;
}

double NumericValue(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

bool IsWholeNumberWithin(const QString &text, int low, int high)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    if (!whole.match(text).hasMatch())
        return false;
    bool ok = false;
    // A number too long even for 64 bits clears ok, so it is refused like one beyond int.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    return value >= low && value <= high;
}

QString KeepWithin(const QString &text, int low, int high)
{
    // An empty text stays empty while 0 lies in the range; with low 1 it becomes "1".
    QString kept = text;
    if (NumericValue(kept) < low)
        kept = QString::number(low);
    if (NumericValue(kept) > high)
        kept = QString::number(high);
    return kept;
}

QString HysteresisHelpTag(const QString &top, int hysteresisRow, const QString &unit)
{
    const double value = NumericValue(top);
    if (value == 0.0)
        return QString();
    const double hysteresis = value * (hysteresisRow + 1) / 100.0;
    // Rounded once, in hundredths, so that a carry reaches the integer part. Top 5 with row 2
    // gives 15 and shows ".15"; top 100 gives 300 and shows "3.0".
    const qlonglong hundredths = std::llround(std::fabs(hysteresis) * 100.0);
    const qlonglong whole = hundredths / 100;
    const int fraction = int(hundredths % 100);
    // The sign goes when rounding leaves nothing: top "-0.1" with row 0 shows ".0", not "-.0".
    QString shown = hysteresis < 0 && hundredths != 0 ? QStringLiteral("-") : QString();
    if (whole != 0)
        shown += QString::number(whole);
    shown += QLatin1Char('.');
    shown += fraction % 10 == 0 ? QString::number(fraction / 10) : QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    if (!unit.isEmpty())
        shown += QLatin1Char(' ') + unit;
    return shown;
}

} // namespace ChannelsEditorRules
