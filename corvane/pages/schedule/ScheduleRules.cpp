/*
 * Converts between the ten-digit stored text and the date picker's values, and filters typed keys
 * for two text fields. PickerValuesOf and StoredValueOf mirror each other, so a change to the
 * digit layout has to be made in both.
 */
#include "corvane/pages/schedule/ScheduleRules.h"

#include "corvane/pages/common/KeyFilters.h"

namespace ScheduleRules {

namespace {

// The modulo drops the century: 2024 gives "24", and 7 gives "07".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

bool AllDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

bool RefuseNameKey(int code) { return KeyFilters::RefuseTextKey(code, u"\","); }

bool RefuseCommandKey(int code) { return KeyFilters::RefuseTextKey(code, u"<>"); }

PickerValues PickerValuesOf(const QString &stored, const QDateTime &now)
{
    PickerValues values;
    values.date = now;
    if (stored.size() != 10 || !AllDigits(stored))
        return values;
    // A text such as 3102261200 names 31 February, so the values stay at `now`.
    const QDate day(2000 + stored.mid(4, 2).toInt(), stored.mid(2, 2).toInt(), stored.mid(0, 2).toInt());
    if (!day.isValid())
        return values;
    const int hour = stored.mid(6, 2).toInt();
    const int minute = stored.mid(8, 2).toInt();
    // Hour digits above 23 are a sun code: "9015" gives sunset with offset -15.
    if (hour > 23) {
        values.sunset = stored.at(6) == QLatin1Char('9');
        values.sunrise = !values.sunset;
        values.offset = qMin(minute, 59) * (stored.at(7) == QLatin1Char('0') ? -1 : 1);
        // The offset's size also goes into the minute, where StoredValueOf reads it; the hour
        // comes from `now`, as the text holds none.
        values.date = QDateTime(day, QTime(now.time().hour(), qMin(minute, 59)));
    } else {
        values.date = QDateTime(day, QTime(hour, qMin(minute, 59)));
    }
    return values;
}

QString StoredValueOf(const PickerValues &values)
{
    if (!values.date.isValid() || values.date.date().year() <= 2012)
        return QString();
    const QDate day = values.date.date();
    const QTime time = values.date.time();
    QString stored = TwoDigits(day.day()) + TwoDigits(day.month()) + TwoDigits(day.year());
    if (values.sunrise || values.sunset) {
        stored += QLatin1Char(values.sunrise ? '8' : '9');
        stored += QLatin1Char(values.offset < 0 ? '0' : '1');
    } else {
        stored += TwoDigits(time.hour());
    }
    return stored + TwoDigits(time.minute());
}

} // namespace ScheduleRules
