// Fuzzes the console program's decoders of device replies: line verdicts,
// reply tails, the information report's fields, the clock and the counts.
#include "tests/fuzz/FuzzSupport.h"

#include "perrow/ReplyText.h"

#include <QRegularExpression>
#include <cstddef>

using namespace ReplyText;

namespace {
bool HasLineEnd(const QString &text) { return text.contains(QChar(10)) || text.contains(QChar(13)); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList parts = FuzzInputParts(data, size, 2);
    const QString reply = parts.at(0);
    const QString tail = parts.at(1);

    const QString trimmed = Trimmed(reply);
    FUZZ_CHECK(reply.contains(trimmed) && Trimmed(trimmed) == trimmed);
    FUZZ_CHECK(reply.startsWith(FirstLine(reply)));
    FUZZ_CHECK(!Unquoted(reply).contains(QLatin1Char('"')));
    FUZZ_CHECK(ModuleForm(reply).size() == reply.size());

    const QString stripped = StripReplyTail(reply, tail);
    FUZZ_CHECK(reply.startsWith(stripped));
    JudgeLine(reply);
    LeadingNumber(reply);
    LeadingValue(reply);
    PinCounts(reply);

    // The check by form passes only "#HARK:" and six digits; the check by
    // rule only a reply that holds six digits in a row.
    if (GenuineAnswerAccepted(DeviceCheck::Form, 123, 456, reply))
        FUZZ_CHECK(BeginsWith(Trimmed(reply), QStringLiteral("#HARK:")) && Trimmed(reply).size() >= 12);
    if (GenuineAnswerAccepted(DeviceCheck::Rule, 123, 456, reply))
        FUZZ_CHECK(reply.contains(QRegularExpression(QStringLiteral("[0-9]{6}"))));

    // The report's fields.
    // Registered means the home network or roaming: after "+CREG:" the first
    // line of the trimmed rest has, after its first comma, "1" or "5" alone.
    {
        bool expected = false;
        if (reply.startsWith(QStringLiteral("+CREG:"), Qt::CaseInsensitive)) {
            QString rest = Trimmed(reply.mid(6));
            const qsizetype cr = rest.indexOf(QChar(13));
            if (cr >= 1)
                rest.truncate(cr);
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            const QString state = comma >= 0 ? rest.mid(comma + 1) : QString();
            expected = comma >= 0 && (state == QStringLiteral("1") || state == QStringLiteral("5"));
        }
        FUZZ_CHECK(IsRegistered(RegistrationOf(reply, QStringLiteral("+CREG:"))) == expected);
    }
    const int signal = SignalOf(reply);
    if (signal >= 0 && signal <= 31) {
        // The report draws the bar for these alone.
        const int percentage = SignalPercentage(signal);
        FUZZ_CHECK(percentage >= 0 && percentage <= 100);
    }
    OperatorOf(reply);
    ServiceCentreOf(tail, reply);
    const QString capacity = PhonebookCapacityOf(reply);
    FUZZ_CHECK(!capacity.isEmpty());
    int weekday = 0;
    QString clock;
    if (ClockOf(reply, &weekday, &clock))
        FUZZ_CHECK(!clock.contains(QChar(13)));
    for (const QString &line : WorkLines(reply))
        FUZZ_CHECK(!HasLineEnd(line));
    QString value;
    if (AfterColon(reply, &value))
        FUZZ_CHECK(reply.endsWith(value));
    return 0;
}
