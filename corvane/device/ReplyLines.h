#pragma once

#include <QString>
#include <QStringList>

// The rules by which the device's answer to a command is read: how the
// arriving characters become lines and the answer, and what each line tells
// the exchange. Free of the window and the port, so that they can be tried
// on any input.
namespace MainModule {

// The text without the CRs and LFs at either end.
QString TrimCrLf(const QString &text);

// The device's answer as it arrives, one character at a time. A LF counts
// for nothing; a CR ends the line being gathered. Every other character, and
// the CR, goes to the answer, which never begins with a CR or LF.
class ReplyAssembly {
public:
    struct Taken {
        bool counts = false;    // false for a LF, which changes nothing
        bool lineEnded = false; // the character was a CR: line holds the line it ended
        QString line;           // as it came, without the CR
    };

    Taken Take(QChar c);
    // Whether the answer so far ends with expected (compared exactly).
    bool AnswerEndsWith(const QString &expected) const;
    const QString &Answer() const { return m_answer; }
    void Clear();

private:
    QString m_answer;
    QString m_line;
};

// What one line of the device's answer means to the exchange.
enum class ReplyVerdict {
    Other,           // nothing in itself (an empty line, data, a page's line)
    Error,           // an error line: the exchange ends with it
    ConsolePassword, // the console asks for its password
    Echo,            // the echo of a record written in bulk
    Busy,            // "+CME ERROR:" or "+CMS ERROR:" 515 or 14: send again
    Connect,         // "CONNECT": bulk data follows
};

// The verdict on a line of the answer (without CR or LF at its ends). A bare
// "ERROR" asks for the console password when errorAsksPassword (no password
// given yet in a session opened in local mode), otherwise it is an error.
ReplyVerdict JudgeReplyLine(const QString &line, bool errorAsksPassword);

// The record that an echo line ("#WRITE=" and the double-quoted record)
// carries.
QString EchoedRecord(const QString &echoLine);

// The position in lines of the first line that a bulk-write echo confirms,
// or -1. An echo confirms only a line with its own record ID; among those,
// Y001 confirms a line it contains, Y006 the first Y006 line whatever it
// holds, P008 compares its fourth field (a five-character echoed minute
// count confirms a sent hour count sixty times smaller), any other ID a line
// equal to the echo. Letter case is ignored.
int FindEchoedLine(const QString &echo, const QStringList &lines);

} // namespace MainModule
