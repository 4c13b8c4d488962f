/*
 * Turns the device's ten characters, DDMMYY and then hour and minute or a sun event with an
 * offset, into display text. Each part is cut out by position, and a part that fails its check
 * gives an empty text.
 */
#include "corvane/device/DeviceTime.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QDate>
#include <QRegularExpression>

namespace MainModule {

namespace {

// A two-character field read as a number: digits, or "-" and a digit.
bool ReadField(const QString &field, int *value)
{
    // toInt alone would turn unreadable text into 0. A negative value such as -5 passes here and
    // is refused by the later range checks.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    if (!number.match(field).hasMatch())
        return false;
    *value = field.toInt();
    return true;
}

} // namespace

QString DeviceTimeToText(const QString &deviceTime)
{
    if (deviceTime.size() != 10)
        return QString();
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    // The year is "20" followed by YY, read as a number.
    if (!ReadField(deviceTime.mid(0, 2), &day) || !ReadField(deviceTime.mid(2, 2), &month)
        || !ReadField(QStringLiteral("20") + deviceTime.mid(4, 2), &year) || !ReadField(deviceTime.mid(6, 2), &hour))
        return QString();
    // A day or month outside the calendar is refused, not carried over.
    const QDate date(year, month, day);
    if (!date.isValid())
        return QString();
    const QString datePart = QStringLiteral("%1/%2/%3   ")
                                 .arg(date.day(), 2, 10, QLatin1Char('0'))
                                 .arg(date.month(), 2, 10, QLatin1Char('0'))
                                 .arg(date.year());
    const QString minuteField = deviceTime.mid(8, 2);
    // An ordinary clock time: 0506241430 becomes 05/06/2024, three spaces and 14:30.
    if (hour >= 0 && hour < 24) {
        int minute = 0;
        if (!ReadField(minuteField, &minute) || minute < 0 || minute >= 60)
            return QString();
        return datePart
            + QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
    }
    if (hour > 23) {
        // From 24 up the hour field is a code: its first digit picks the event, its second the
        // sign. So 0506249015 has hour 90 and gives the sunset text followed by -15 min, while 81
        // in that place gives sunrise and a plus.
        const QString event = deviceTime.at(6) == QLatin1Char('9') ? ModuleDynamicConstant::KSunset(Language)
                                                                   : ModuleDynamicConstant::KSunrise(Language);
        const QChar sign = deviceTime.at(7) == QLatin1Char('0') ? QLatin1Char('-') : QLatin1Char('+');
        return datePart + event + QLatin1Char(' ') + sign + minuteField + QStringLiteral(" min");
    }
    return QString();
}

} // namespace MainModule
