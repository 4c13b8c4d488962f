/*
 * Turns the characters arriving from the device into lines and an answer, and decides what each
 * line means. ReplyAssembly gathers the characters and hands out a line at each CR, JudgeReplyLine
 * gives the verdict on such a line, and for an echo EchoedRecord and FindEchoedLine lead to the
 * sent record it confirms. Only ReplyAssembly holds state, which lasts until Clear; the other
 * functions depend on their arguments alone.
 */
#include "corvane/device/ReplyLines.h"

#include "corvane/records/MainModule.h"

namespace MainModule {

namespace {

const QChar kCR(13);
const QChar kLF(10);

// The number at the start of a text, read as the platform's text-to-number
// conversion reads it (the rule firmware versions are read by).
double LeadingNumber(const QString &text) { return FirmwareVersionValue(text); }

// The fields of a record line, split at ",".
QString FieldAt(const QString &line, int index, bool *present)
{
    // The value call gives an empty text for an index past the end, so present is what tells a
    // missing field from an empty one.
    const QStringList fields = line.split(QLatin1Char(','));
    *present = index < fields.size();
    return fields.value(index);
}

} // namespace

QString TrimCrLf(const QString &text)
{
    int begin = 0;
    int end = text.size();
    // The bound on begin lets a text of nothing but CR and LF end as empty.
    while (begin < end && (text.at(begin) == kCR || text.at(begin) == kLF))
        ++begin;
    while (end > begin && (text.at(end - 1) == kCR || text.at(end - 1) == kLF))
        --end;
    return text.mid(begin, end - begin);
}

// For CR, LF, "OK", CR the first CR ends an empty line and is trimmed from the answer, the LF is
// ignored, and the last CR hands out "OK" and leaves the answer as "OK" with its CR. That CR is
// part of what AnswerEndsWith compares.
ReplyAssembly::Taken ReplyAssembly::Take(QChar c)
{
    Taken taken;
    if (c == kLF)
        return taken;
    taken.counts = true;
    if (c == kCR) {
        taken.lineEnded = true;
        taken.line = m_line;
        m_line.clear();
    } else {
        m_line += c;
    }
    m_answer += c;
    if (m_answer.startsWith(kCR))
        m_answer = TrimCrLf(m_answer);
    return taken;
}

bool ReplyAssembly::AnswerEndsWith(const QString &expected) const
{
    return m_answer.size() >= expected.size() && m_answer.endsWith(expected, Qt::CaseSensitive);
}

void ReplyAssembly::Clear()
{
    // Both go together, or half a line from one command would run into the first line of the next.
    m_answer.clear();
    m_line.clear();
}

ReplyVerdict JudgeReplyLine(const QString &line, bool errorAsksPassword)
{
    if (line.isEmpty())
        return ReplyVerdict::Other;
    if (line.contains(QLatin1String("Console permanently locked"), Qt::CaseInsensitive)
        || line.contains(QLatin1String("Wrong pin"), Qt::CaseInsensitive))
        return ReplyVerdict::Error;
    // The exact match comes before the prefix tests below, and "ERROR 110:" before the general
    // "ERROR", which would otherwise swallow the password request.
    if (line.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0)
        return errorAsksPassword ? ReplyVerdict::ConsolePassword : ReplyVerdict::Error;
    if (line.startsWith(QLatin1String("#WRITE=\""), Qt::CaseInsensitive))
        return ReplyVerdict::Echo;
    if (line.startsWith(QLatin1String("+CME ERROR:"), Qt::CaseInsensitive)
        || line.startsWith(QLatin1String("+CMS ERROR:"), Qt::CaseInsensitive)) {
        // Both prefixes are 11 characters long. "+CME ERROR: 515" gives Busy, "+CME ERROR: 10"
        // gives Error.
        const double number = LeadingNumber(line.mid(11));
        return number == 515 || number == 14 ? ReplyVerdict::Busy : ReplyVerdict::Error;
    }
    if (line.compare(QLatin1String("CONNECT"), Qt::CaseInsensitive) == 0)
        return ReplyVerdict::Connect;
    if (line.startsWith(QLatin1String("ERROR 110:"), Qt::CaseInsensitive))
        return ReplyVerdict::ConsolePassword;
    if (line.startsWith(QLatin1String("ERROR"), Qt::CaseInsensitive))
        return ReplyVerdict::Error;
    return ReplyVerdict::Other;
}

QString EchoedRecord(const QString &echoLine)
{
    // 8 is the length of the prefix with its opening quote, and the chop removes the closing one:
    // '#WRITE="S001,a"' gives 'S001,a'.
    QString echo = echoLine.mid(8);
    echo.chop(1);
    return echo;
}

int FindEchoedLine(const QString &echo, const QStringList &lines)
{
    QString text = echo;
    const QString id = text.left(4);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.left(4).compare(id, Qt::CaseInsensitive) != 0)
            continue;
        if (id.compare(QLatin1String("Y001"), Qt::CaseInsensitive) == 0) {
            // The echo may hold more than was sent, so containing the line is enough.
            if (text.contains(line, Qt::CaseInsensitive))
                return i;
        } else if (id.compare(QLatin1String("Y006"), Qt::CaseInsensitive) == 0) {
            return i;
        } else if (id.compare(QLatin1String("P008"), Qt::CaseInsensitive) == 0) {
            bool echoHas = false;
            bool lineHas = false;
            const QString echoed = FieldAt(text, 3, &echoHas);
            const QString sent = FieldAt(line, 3, &lineHas);
            // Without a fourth field on both sides there is nothing to compare, and the search
            // goes on.
            if (!echoHas || !lineHas)
                continue;
            // An echoed "01440" against a sent "24" matches, as 1440 is 60 times 24. The echo's
            // field is then replaced by "24" and the whole line has to agree. In the other branch
            // the fourth field alone decides.
            if (echoed.size() == 5 && sent.size() != 5) {
                // The device may give the interval in minutes where hours were sent.
                if (LeadingNumber(echoed) == 60 * LeadingNumber(sent)) {
                    QStringList fields = text.split(QLatin1Char(','));
                    fields[3] = sent;
                    text = fields.join(QLatin1Char(','));
                    if (line.compare(text, Qt::CaseInsensitive) == 0)
                        return i;
                }
            } else if (echoed.compare(sent, Qt::CaseInsensitive) == 0) {
                return i;
            }
        } else if (line.compare(text, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace MainModule
