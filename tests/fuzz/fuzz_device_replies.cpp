// Fuzzes how the device's answer to a command is read: arriving characters
// gathered into lines and the answer, each line's verdict, and the echoes of
// a bulk write matched against the lines sent.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/device/ReplyLines.h"

#include <cstddef>

using namespace MainModule;

namespace {
const QChar kCR(13);
const QChar kLF(10);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reply arrives byte by byte, as the port hands it over; the second
    // part is the expected tail, the rest the lines of a bulk write.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray reply = nul < 0 ? bytes : bytes.left(nul);
    const QStringList parts = FuzzInputParts(data, size, 3);
    const QString expected = parts.at(1).left(8);
    const QStringList sent = parts.mid(2);

    ReplyAssembly assembly;
    QString gathered; // the current line, kept here alongside
    QString answerChars; // every character that counts
    for (const char byte : reply) {
        const QChar c = QChar(uchar(byte));
        const ReplyAssembly::Taken taken = assembly.Take(c);
        FUZZ_CHECK(taken.counts == (c != kLF));
        FUZZ_CHECK(taken.lineEnded == (c == kCR));
        if (!taken.counts)
            continue;
        answerChars += c;
        if (taken.lineEnded) {
            FUZZ_CHECK(taken.line == gathered);
            gathered.clear();
            const QString line = TrimCrLf(taken.line);
            FUZZ_CHECK(!line.contains(kCR) && !line.contains(kLF));
            const ReplyVerdict verdict = JudgeReplyLine(line, false);
            const ReplyVerdict asking = JudgeReplyLine(line, true);
            // Only the bare "ERROR" depends on whether a password is asked for.
            if (verdict != asking)
                FUZZ_CHECK(line.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0
                           && verdict == ReplyVerdict::Error && asking == ReplyVerdict::ConsolePassword);
            if (line.isEmpty())
                FUZZ_CHECK(verdict == ReplyVerdict::Other);
            if (verdict == ReplyVerdict::Busy)
                FUZZ_CHECK(line.startsWith(QLatin1String("+CME ERROR:"), Qt::CaseInsensitive)
                           || line.startsWith(QLatin1String("+CMS ERROR:"), Qt::CaseInsensitive));
            if (verdict == ReplyVerdict::Connect)
                FUZZ_CHECK(line.compare(QLatin1String("CONNECT"), Qt::CaseInsensitive) == 0);
            if (verdict == ReplyVerdict::Echo) {
                const QString record = EchoedRecord(line);
                FUZZ_CHECK(line.mid(8).startsWith(record));
                const int found = FindEchoedLine(record, sent);
                FUZZ_CHECK(found >= -1 && found < sent.size());
                if (found >= 0)
                    FUZZ_CHECK(sent.at(found).left(4).compare(record.left(4), Qt::CaseInsensitive) == 0);
            }
            // A line the device ends an exchange with is told by its words
            // alone: any other line is not an error.
            if (verdict == ReplyVerdict::Other)
                FUZZ_CHECK(!line.startsWith(QLatin1String("ERROR"), Qt::CaseInsensitive));
        } else {
            gathered += c;
        }
        // The answer is what counted so far, less the line ends at its start.
        const QString &answer = assembly.Answer();
        FUZZ_CHECK(!answer.startsWith(kCR) && !answer.startsWith(kLF) && !answer.contains(kLF));
        FUZZ_CHECK(answerChars.endsWith(answer));
        FUZZ_CHECK(assembly.AnswerEndsWith(expected) == answer.endsWith(expected));
    }

    // Echoes against the lines of the bulk write, one part an echo.
    for (const QString &echo : sent) {
        const int found = FindEchoedLine(echo, sent);
        FUZZ_CHECK(found >= -1 && found < sent.size());
        // An echo of a line that was sent finds a line (P008 one with its
        // fourth field alone).
        if (echo.left(4).compare(QLatin1String("P008"), Qt::CaseInsensitive) != 0)
            FUZZ_CHECK(found >= 0);
    }
    assembly.Clear();
    FUZZ_CHECK(assembly.Answer().isEmpty());
    return 0;
}
