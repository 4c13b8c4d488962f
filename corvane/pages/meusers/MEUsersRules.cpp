/*
 * Turns the form's date-time text into the stored form and back into a date, and decides on ticket
 * rows, notice numbers and refused keys. The functions keep no state and work on their arguments
 * alone. The text is read by position, so its checks and its conversions rest on the same
 * 18-character layout.
 */
#include "corvane/pages/meusers/MEUsersRules.h"

#include "corvane/shell/Preferences.h"

#include "corvane/pages/smusers/SMUsersEditor.h"

#include <QDateTime>

#include <limits>

namespace MEUsersRules {

QString DateTimeText(const QDateTime &value)
{
    return value.toString(QStringLiteral("dd/MM/yyyy   hh:mm"));
}

QDateTime DateTimeOfText(const QString &text)
{
    // 10 characters of date, 3 blanks and 5 of time make 18. The length comes first, so that
    // left(10) and right(5) below cannot overlap or leave out a part.
    if (text.size() != 18 || text.mid(10, 3) != QLatin1String("   "))
        return QDateTime();
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(text.right(5), QStringLiteral("hh:mm"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

bool IsDateTimeText(const QString &text)
{
    return text.size() == 18 && text.mid(10, 3) == QLatin1String("   ") &&
           QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy")).isValid() &&
           QTime::fromString(text.right(5), QStringLiteral("hh:mm")).isValid();
}

QString DeviceTimeOfText(const QString &text)
{
    // "15/07/2013   11:00" gives 15, 07, 13, 11 and 00, so "1507131100". Nothing is checked here:
    // the text has to have the full form already, and the century is lost.
    return text.mid(0, 2) + text.mid(3, 2) + text.mid(8, 2) + text.mid(13, 2) + text.right(2);
}

int TicketRow(const QString &storedCount, int rowCount)
{
    // With 10 rows a stored 12 gives row 9. With no rows the upper bound is held at 0, so qBound
    // keeps a valid range and the caller has to deal with the empty popup.
    return qBound(0, Preferences::LeadingNumber(storedCount), qMax(0, rowCount - 1));
}

int NoticeNumberOfRecordId(const QString &recordId) { return Preferences::LeadingNumber(recordId.right(3)); }

bool EmailKeyRefused(const QString &key)
{
    if (key.isEmpty())
        return false;
    const ushort code = key.at(0).unicode();
    // Judges the first character of the key alone.
    return code >= 128 || SMUsersEditor::NameKeyRefused(key);
}

bool TwitterKeyRefused(const QString &key) { return SMUsersEditor::NameKeyRefused(key); }

} // namespace MEUsersRules
