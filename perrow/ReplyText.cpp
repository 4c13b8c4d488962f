/*
 * Turns reply texts of the device and the text of the preferences file into strings, numbers and
 * enum values. The functions keep no state between calls apart from a few compiled patterns, so
 * they can be called in any order. Small cutters such as RestAfter, FirstLine and Unquoted do the
 * groundwork; the decoders of single replies first test the reply's prefix and give a "none" value
 * or false when it is another reply. JudgeLine and GenuineAnswerAccepted instead decide how an
 * exchange goes on.
 */
#include "perrow/ReplyText.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ReplyText {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

bool BeginsWith(const QString &text, const QString &prefix) { return text.startsWith(prefix, Qt::CaseInsensitive); }

bool Contains(const QString &text, const QString &part) { return text.contains(part, Qt::CaseInsensitive); }

QString Trimmed(const QString &text)
{
    int begin = 0;
    int end = int(text.size());
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString TrimLineEnds(const QString &text)
{
    int begin = 0;
    int end = int(text.size());
    while (begin < end && (text.at(begin) == QLatin1Char('\r') || text.at(begin) == QLatin1Char('\n')))
        ++begin;
    while (end > begin && (text.at(end - 1) == QLatin1Char('\r') || text.at(end - 1) == QLatin1Char('\n')))
        --end;
    return text.mid(begin, end - begin);
}

QString RestAfter(const QString &text, const QString &prefix) { return Trimmed(text.mid(prefix.size())); }

// Callers here pass the result of RestAfter, which is already trimmed, so the text does not start
// with a CR. Without a CR the whole text is the first line.
QString FirstLine(const QString &text)
{
    const int cr = int(text.indexOf(QLatin1Char('\r')));
    return cr >= 1 ? text.left(cr) : text;
}

QString Unquoted(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char('"'));
    return out;
}

int LeadingNumber(const QString &text)
{
    // The pattern is anchored at the start, so "17 dB" gives 17 but "x17" gives 0.
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([-+]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    if (ok)
        return value;
    // Too many digits for an int: the number is still that far out.
    return match.captured(1).startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                                          : std::numeric_limits<int>::max();
}

double LeadingValue(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([-+]?\\d*\\.?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

QString StripReplyTail(const QString &reply, const QString &tail)
{
    if (reply.isEmpty() || !reply.endsWith(tail, Qt::CaseSensitive))
        return reply;
    // With tail "OK" and CR, the reply "+CSQ: 17,0", CR, LF, "OK", CR is cut to "+CSQ: 17,0":
    // first the tail goes, then the line end before it.
    QString out = reply.left(reply.size() - tail.size());
    while (!out.isEmpty() && (out.endsWith(QLatin1Char('\r')) || out.endsWith(QLatin1Char('\n'))))
        out.chop(1);
    return out;
}

LineVerdict JudgeLine(const QString &line)
{
    if (line.isEmpty())
        return LineVerdict::None;
    if (line.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0)
        return LineVerdict::Error;
    // Both prefixes are 11 characters long, so mid(11) starts at the code: "+CME ERROR: 515" gives
    // 515 and asks for the command to be sent again, any code but 515 and 14 is a plain error.
    if (BeginsWith(line, QStringLiteral("+CME ERROR:")) || BeginsWith(line, QStringLiteral("+CMS ERROR:"))) {
        const int code = LeadingNumber(line.mid(11));
        return code == 515 || code == 14 ? LineVerdict::SendAgain : LineVerdict::Error;
    }
    // These two must be tested before the general "ERROR" prefix below, which would otherwise turn
    // them into errors.
    if (BeginsWith(line, QStringLiteral("ERROR 113")) || BeginsWith(line, QStringLiteral("ERROR 114")))
        return LineVerdict::None;
    if (BeginsWith(line, QStringLiteral("ERROR")))
        return LineVerdict::Error;
    return LineVerdict::None;
}

// The last setting line decides: a later value that is not supported also clears a good one found
// earlier. A line counts only with exactly one "=", unlike in PreferencesValue, which cuts at the
// first "=" and lets the value hold more of them.
QString PreferencesLanguage(const QString &fileText, const QStringList &supported)
{
    QString language;
    // CR LF stands first in the pattern so that it counts as one line break and not as two.
    const QStringList lines = fileText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        if (parts.at(0).trimmed().compare(QLatin1String("Language"), Qt::CaseInsensitive) != 0)
            continue;
        language = parts.at(1);
        if (!language.isEmpty() && !supported.contains(language, Qt::CaseInsensitive))
            language.clear();
    }
    return language;
}

namespace {

// The value of the last setting line of key in a preferences text, trimmed;
// a null text when there is none. Lines starting with ";" are comments.
QString PreferencesValue(const QString &fileText, const QLatin1String &key)
{
    QString value;
    const QStringList lines = fileText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (line.startsWith(QLatin1Char(';')) || equals < 0)
            continue;
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            value = line.mid(equals + 1).trimmed();
    }
    return value;
}

} // namespace

QString PreferencesFactoryPassword(const QString &fileText, const QString &fallback)
{
    // A missing setting gives a null text, which fails the minimum of one character and so leads
    // to the fallback as well.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    const QString value = PreferencesValue(fileText, QLatin1String("FactoryDefaultPassword"));
    return valid.match(value).hasMatch() ? value : fallback;
}

DeviceCheck PreferencesDeviceCheck(const QString &fileText)
{
    const QString value = PreferencesValue(fileText, QLatin1String("DeviceCheck"));
    return value.compare(QLatin1String("rule"), Qt::CaseInsensitive) == 0 ? DeviceCheck::Rule : DeviceCheck::Form;
}

QString ClockCommand(const QDateTime &when)
{
    // The text has no line end; the exchange writes a command just as it is given, so one must be
    // added before sending.
    return QStringLiteral("at#clock=") + when.toString(QStringLiteral("dd/MM/yy,HH:mm:ss"));
}

bool GenuineAnswerAccepted(DeviceCheck check, int first, int second, const QString &reply)
{
    if (check == DeviceCheck::Rule) {
        // This program's own rule (not the devices'), which the simulator
        // answers by; its answer is looked for anywhere in the reply.
        const qint64 value = (qint64(first) * 7919 + qint64(second) * 6271 + qint64(first) * second) % 1000000;
        // The answer is padded to six digits: 100 and 191 give 791900 + 1197761 + 19100 = 2008761,
        // the remainder is 8761 and "008761" is looked for.
        return reply.contains(QStringLiteral("%1").arg(value, 6, 10, QLatin1Char('0')));
    }
    // The form alone: "#HARK:", blanks, six ASCII digits and nothing more.
    static const QRegularExpression form(QStringLiteral("^#HARK:[ \\t]*[0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form.match(Trimmed(reply)).hasMatch();
}

// Only the first "#" is changed, so "at#x=#" becomes "at+x=#"; a command without one comes back as
// it is.
QString ModuleForm(const QString &command)
{
    QString out = command;
    const int hash = int(out.indexOf(QLatin1Char('#')));
    if (hash >= 0)
        out[hash] = QLatin1Char('+');
    return out;
}

QStringList PinCounts(const QString &reply)
{
    if (!BeginsWith(reply, QStringLiteral("+CPINC:")))
        return {};
    // "+CPINC: 3,10" gives "3" and "10". A reply with nothing after the prefix gives a list of one
    // empty text, not an empty list.
    return Trimmed(reply.mid(7)).split(QLatin1Char(','));
}

// The prefix comes from the caller, so one decoder serves several registration replies. With the
// prefix "+CREG:", "+CREG: 0,5" leaves "5" after the comma and gives Roaming. The rest must match
// whole, so a further field after the state gives Unknown, while a missing comma gives None.
Registration RegistrationOf(const QString &stripped, const QString &prefix)
{
    if (!BeginsWith(stripped, prefix))
        return Registration::None;
    const QString rest = FirstLine(RestAfter(stripped, prefix));
    const int comma = int(rest.indexOf(QLatin1Char(',')));
    if (comma < 0)
        return Registration::None;
    const QString state = rest.mid(comma + 1);
    if (state == QLatin1String("0"))
        return Registration::NotRegistered;
    if (state == QLatin1String("1"))
        return Registration::Home;
    if (state == QLatin1String("2"))
        return Registration::Searching;
    if (state == QLatin1String("3"))
        return Registration::Denied;
    if (state == QLatin1String("5"))
        return Registration::Roaming;
    return Registration::Unknown;
}

bool IsRegistered(Registration registration)
{
    return registration == Registration::Home || registration == Registration::Roaming;
}

bool SignalValueOf(const QString &stripped, int *signal)
{
    if (!BeginsWith(stripped, QStringLiteral("+CSQ:")))
        return false;
    const QString rest = FirstLine(RestAfter(stripped, QStringLiteral("+CSQ:")));
    const int comma = int(rest.indexOf(QLatin1Char(',')));
    // A missing comma and an empty first field both count as no value, and *signal then keeps what
    // it held.
    if (comma < 1)
        return false;
    *signal = LeadingNumber(rest.left(comma));
    return true;
}

int SignalOf(const QString &stripped)
{
    int signal = -1;
    return SignalValueOf(stripped, &signal) && signal >= 0 ? signal : -1;
}

SignalQuality SignalQualityOf(int signal)
{
    if (signal == 0)
        return SignalQuality::Bad;
    if (signal >= 1 && signal <= 5)
        return SignalQuality::Poor;
    if (signal >= 6 && signal <= 9)
        return SignalQuality::Medium;
    if (signal >= 10 && signal <= 14)
        return SignalQuality::Good;
    if (signal >= 15 && signal <= 31)
        return SignalQuality::Excellent;
    return SignalQuality::NotDetectable;
}

// Multiplying before the whole-number division keeps the precision: 15 gives 1500 / 31 = 48, and
// 31 gives 100.
int SignalPercentage(int signal) { return signal * 100 / 31; }

QString OperatorOf(const QString &stripped)
{
    if (!BeginsWith(stripped, QStringLiteral("+COPS:")))
        return QString();
    QString rest = FirstLine(RestAfter(stripped, QStringLiteral("+COPS:")));
    // The name starts after the first quote; with no quote the whole rest is taken, so "+COPS: 0"
    // gives "0".
    const int quote = int(rest.indexOf(QLatin1Char('"')));
    if (quote >= 0)
        rest = rest.mid(quote + 1);
    return Unquoted(rest);
}

QString ServiceCentreOf(const QString &lastReply, const QString &stripped)
{
    // The reply is recognised by lastReply but the value is cut from stripped, so both must stem
    // from the same answer.
    if (!BeginsWith(lastReply, QStringLiteral("+CSCA:")))
        return QString();
    QString rest = RestAfter(stripped, QStringLiteral("+CSCA:"));
    const int comma = int(rest.indexOf(QLatin1Char(',')));
    if (comma >= 1)
        rest = rest.left(comma);
    return Unquoted(rest);
}

QString PhonebookCapacityOf(const QString &stripped)
{
    QString reply = stripped;
    while (!reply.isEmpty() && (reply.endsWith(QLatin1Char('\r')) || reply.endsWith(QLatin1Char('\n'))))
        reply.chop(1);
    const QString prefix = QStringLiteral("+CPBS: \"SM\",");
    QString value;
    if (BeginsWith(reply, prefix)) {
        value = reply.mid(prefix.size());
        const int comma = int(value.indexOf(QLatin1Char(',')));
        // For used and total "12,250" the part after the comma, "250", is kept. When no value was
        // found the empty text fails the conversion below and gives "---".
        if (comma >= 0)
            value = value.mid(comma + 1);
    }
    // "nan" and "inf" read as numbers to the conversion, not to the user.
    bool number = false;
    const double read = value.trimmed().toDouble(&number);
    return number && std::isfinite(read) ? value : QStringLiteral("---");
}

bool ClockOf(const QString &stripped, int *weekday, QString *text)
{
    if (!BeginsWith(stripped, QStringLiteral("#CLOCK:")))
        return false;
    // After the quotes are gone, the first character is the weekday digit and the second a
    // separator, which mid(2) skips.
    const QString s = Unquoted(FirstLine(RestAfter(stripped, QStringLiteral("#CLOCK:"))));
    *weekday = LeadingNumber(s.left(1));
    *text = Trimmed(s.mid(2));
    return true;
}

QStringList WorkLines(const QString &stripped)
{
    QString text = stripped;
    // Removing LF first makes CR LF a single break; blank lines stay in the list as empty texts.
    text.remove(QLatin1Char('\n'));
    return text.split(QLatin1Char('\r'));
}

bool AfterColon(const QString &line, QString *value)
{
    // Only the first colon cuts, so a value may hold colons itself; a blank after the colon is
    // kept.
    const int colon = int(line.indexOf(QLatin1Char(':')));
    if (colon < 1)
        return false;
    *value = line.mid(colon + 1);
    return true;
}

} // namespace ReplyText
