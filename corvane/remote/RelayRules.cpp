/*
 * Holds the text rules for the relay's login line and answers, with no state kept between calls.
 * RelayChecksum and IsRelayLoginField serve the building of the login line, while RelayAnswerEnded
 * tells a waiting reader when to stop. A login reply is first cleaned by RelayLoginReplyText, and
 * the result can then be sorted into a failure kind.
 */
#include "corvane/remote/RelayRules.h"

#include "corvane/remote/WebAnswerRules.h"

namespace {

constexpr char EOT = 4, ACK = 6, DLE = 16, NAK = 21, CAN = 24, EM = 25;

} // namespace

QString RelayChecksum(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // For example, "AB" gives 65 + 66 = 131, written "83".
    quint32 sum = 0;
    for (const QChar c : text)
        sum += c.unicode();
    return QString::number(sum, 16);
}

bool IsRelayLoginField(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 32 || c == QLatin1Char(',') || c.unicode() > 255)
            return false;
    }
    return true;
}

bool RelayAnswerEnded(const QByteArray &answer)
{
    if (answer.isEmpty())
        return false;
    const char last = answer.back();
    // The size limit also ends the wait, so a true result does not prove that a control byte came;
    // the caller has to look at the last byte.
    return last == EOT || last == ACK || last == DLE || last == NAK || last == CAN || last == EM
        || answer.size() > RelayMaxReplyBytes;
}

QString RelayLoginReplyText(QByteArray reply)
{
    reply.replace(char(ACK), QByteArray()).replace(char(NAK), QByteArray());
    // LFs go before the CRs are chopped; otherwise a reply ending in CR LF EOT would keep its last
    // CR.
    reply.replace(char(EOT), QByteArray()).replace('\n', QByteArray());
    while (reply.endsWith('\r'))
        reply.chop(1);
    return QString::fromLatin1(reply);
}

RelayLoginFailure RelayLoginFailureOf(const QString &reply, QString *words)
{
    // Cleared first, so that the caller finds text here only with RelayWords.
    words->clear();
    const QLatin1String error("ERROR:");
    if (reply.startsWith(error)) {
        const QString rest = reply.mid(error.size());
        if (rest.startsWith(QLatin1String("103")))
            return RelayLoginFailure::NoAnswer;
        if (rest.startsWith(QLatin1String("100")) || rest.startsWith(QLatin1String("16")))
            return RelayLoginFailure::UnknownDevice;
        if (rest.startsWith(QLatin1String("21")))
            return RelayLoginFailure::BadPassword;
        // Another code: the relay's own words, shown as they came. An empty
        // text would show an empty box, so it says who could not be reached.
        if (rest.isEmpty())
            return RelayLoginFailure::UnknownDevice;
        *words = rest;
        return RelayLoginFailure::RelayWords;
    }
    if (!ModelOfPage(reply, true))
        return RelayLoginFailure::UnknownDevice;
    return RelayLoginFailure::None;
}
