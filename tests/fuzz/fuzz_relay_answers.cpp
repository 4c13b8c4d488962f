// Fuzzes the reading of the legacy relay's answers: when an answer arriving
// in pieces is whole, the login reply as the caller gets it, the reason a
// login reply cannot open a configuration, and the login line's checksum.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/remote/RelayRules.h"
#include "corvane/remote/WebAnswerRules.h"

#include <cstddef>

namespace {
bool IsAnswerEnd(char byte) { return byte == 4 || byte == 6 || byte == 16 || byte == 21 || byte == 24 || byte == 25; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The answer gathered piece by piece (the first byte sets the pieces'
    // size) is whole at its first end byte, and not before.
    const int piece = bytes.isEmpty() ? 1 : 1 + uchar(bytes.at(0)) % 16;
    QByteArray answer;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        answer += bytes.mid(at, piece);
        if (RelayAnswerEnded(answer))
            break;
    }
    if (RelayAnswerEnded(answer)) {
        FUZZ_CHECK(IsAnswerEnd(answer.back()));
    } else {
        FUZZ_CHECK(answer == bytes);
        FUZZ_CHECK(bytes.isEmpty() || !IsAnswerEnd(bytes.back()));
    }
    FUZZ_CHECK(!RelayAnswerEnded(QByteArray()));

    // The login reply as the caller gets it.
    const QString reply = RelayLoginReplyText(bytes);
    for (const char removed : {'\x04', '\x06', '\x15', '\n'})
        FUZZ_CHECK(!reply.contains(QLatin1Char(removed)));
    FUZZ_CHECK(!reply.endsWith(QLatin1Char('\r')));
    FUZZ_CHECK(reply.size() <= bytes.size());

    // The login's verdict, on the cleaned reply and on the input as it is.
    for (const QString &text : {reply, QString::fromLatin1(bytes)}) {
        QString words;
        const RelayLoginFailure failure = RelayLoginFailureOf(text, &words);
        FUZZ_CHECK((failure == RelayLoginFailure::RelayWords) == !words.isEmpty());
        if (failure == RelayLoginFailure::RelayWords)
            FUZZ_CHECK(text == QLatin1String("ERROR:") + words);
        if (failure == RelayLoginFailure::None)
            FUZZ_CHECK(ModelOfPage(text, true) != nullptr && !text.startsWith(QLatin1String("ERROR:")));
        if (text.startsWith(QLatin1String("ERROR:")))
            FUZZ_CHECK(failure != RelayLoginFailure::None);
    }

    // The checksum: lower-case hexadecimal of the sum of the codes.
    const QString text = FuzzInputText(data, size);
    const QString sum = RelayChecksum(text);
    FUZZ_CHECK(text.isEmpty() == sum.isEmpty());
    if (!text.isEmpty()) {
        quint64 expected = 0;
        for (const QChar c : text)
            expected += c.unicode();
        bool ok = false;
        FUZZ_CHECK(sum.toULongLong(&ok, 16) == (expected & 0xffffffffu) && ok);
        FUZZ_CHECK(sum == sum.toLower());
    }
    if (IsRelayLoginField(text))
        FUZZ_CHECK(!text.contains(QLatin1Char(',')) && !text.contains(QChar(10)) && !text.contains(QChar(13)));
    return 0;
}
