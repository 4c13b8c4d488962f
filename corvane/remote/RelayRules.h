#pragma once

#include <QByteArray>
#include <QString>

// The rules by which the legacy relay's answers are read, free of the window
// and its socket.

// The relay's answers are small; a reply beyond this is not a relay's.
constexpr int RelayMaxReplyBytes = 4 * 1024 * 1024;

// The checksum field of the login line: the sum of the character codes of
// text in lower-case hexadecimal ("" for an empty text).
QString RelayChecksum(const QString &text);

// Whether a text can stand as a field of the login line: no field separator,
// no control character, nothing outside ISO-8859-1.
bool IsRelayLoginField(const QString &text);

// Whether what has arrived so far is the whole answer: it ends with one of
// the control bytes that end the relay's answers (EOT, ACK, DLE, NAK, CAN,
// EM), or it has grown past RelayMaxReplyBytes.
bool RelayAnswerEnded(const QByteArray &answer);

// The login reply that ended with EOT as the caller gets it: without the
// control bytes ACK, NAK and EOT, without LFs and without the CRs at its end.
QString RelayLoginReplyText(QByteArray reply);

// Why a RelayLogin result cannot open a configuration.
enum class RelayLoginFailure {
    None,          // the reply begins with a model word and CR
    NoAnswer,      // "ERROR:103": no port answered in time
    UnknownDevice, // "ERROR:100" or "ERROR:16", an empty error, or no model word
    BadPassword,   // "ERROR:21"
    RelayWords,    // another error: the relay's own words, in *words
};
RelayLoginFailure RelayLoginFailureOf(const QString &reply, QString *words);
