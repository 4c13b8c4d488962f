#include "corvane/pages/meusers/MEUsersRules.h"

#include "corvane/pages/smusers/SMUsersEditor.h"

#include <QDateTime>

#include <limits>

namespace MEUsersRules {

int LeadingInteger(const QString &text)
{
    int at = 0;
    while (at < text.size() && text.at(at) == QLatin1Char(' '))
        ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+'))) {
        negative = text.at(at) == QLatin1Char('-');
        ++at;
    }
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            value = qint64(std::numeric_limits<int>::max()) + 1;
    }
    if (negative)
        value = -value;
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

QString DateTimeText(const QDateTime &value)
{
    return value.toString(QStringLiteral("dd/MM/yyyy   hh:mm"));
}

QDateTime DateTimeOfText(const QString &text)
{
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
    return text.mid(0, 2) + text.mid(3, 2) + text.mid(8, 2) + text.mid(13, 2) + text.right(2);
}

int TicketRow(const QString &storedCount, int rowCount)
{
    return qBound(0, LeadingInteger(storedCount), qMax(0, rowCount - 1));
}

int NoticeNumberOfRecordId(const QString &recordId) { return LeadingInteger(recordId.right(3)); }

bool EmailKeyRefused(const QString &key)
{
    if (key.isEmpty())
        return false;
    const ushort code = key.at(0).unicode();
    return code >= 128 || SMUsersEditor::NameKeyRefused(key);
}

bool TwitterKeyRefused(const QString &key) { return SMUsersEditor::NameKeyRefused(key); }

} // namespace MEUsersRules
