// The rules by which the web service's and the relay's answers are read,
// tried directly, without a window or a socket.
#include "corvane/remote/RelayRules.h"
#include "corvane/remote/WebAnswerRules.h"
#include "tests/remote/RemoteTests.h"

#include <QTest>

// Feeds fixed input to the pure functions that judge answers: the outcome of a web request, the
// model word of a page, the relay's checksum, the end of a relay answer, and the text and failure
// of a login reply. Each _data slot fills the table for the slot of the same name, which Qt Test
// runs once for each row. QTEST compares a result with the column named in its second argument, so
// column names and those strings must stay the same.
class TestAnswerRules : public QObject {
    Q_OBJECT
private slots:
    void remoteOutcome_data()
    {
        // Three inputs come first, then the three expected results. A socketCode of -1 stands for
        // no socket result and 0 for a socket without error; a word of -1 means that no answer
        // word was found.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("socketCode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("word");
        QTest::newRow("success") << 200 << "Orvel\r" << -1 << int(RemoteOutcome::Success) << 200 << -1;
        QTest::newRow("first word") << 200 << "missingpara" << -1 << int(RemoteOutcome::AnswerWord) << 200 << 0;
        // word is the position in the list of answer words, counted from 0: "missingpara" is 0,
        // "InsufficientCredits" 7 and "BADDEST" 8. A new word put in the middle would shift these
        // numbers.
        QTest::newRow("last word") << 200 << "BADDEST" << -1 << int(RemoteOutcome::AnswerWord) << 200 << 8;
        // The whole page has to be the word; a longer text that begins like one is taken as a
        // configuration.
        QTest::newRow("word and more") << 200 << "FAILED" << -1 << int(RemoteOutcome::Success) << 200 << -1;
        QTest::newRow("known status, socket ignored") << 404 << "" << 103 << int(RemoteOutcome::KnownStatus) << 404 << -1;
        QTest::newRow("unknown, no socket") << 302 << "" << -1 << int(RemoteOutcome::Generic) << 302 << -1;
        // A socket code of 0 gives Bare and keeps the status as the code, while -1 in the row
        // above gives Generic for the same status.
        QTest::newRow("unknown, socket without error") << 302 << "" << 0 << int(RemoteOutcome::Bare) << 302 << -1;
        QTest::newRow("unknown, socket's known code") << 0 << "" << 102 << int(RemoteOutcome::KnownStatus) << 102 << -1;
        // When the status is unknown and the socket reports an error, the socket's code takes its
        // place: 1099 is reported, not 0. It is then looked up like a status, so 102 in the row
        // above becomes KnownStatus.
        QTest::newRow("unknown, socket's unknown code") << 0 << "" << 1099 << int(RemoteOutcome::Generic) << 1099 << -1;
        // Letter case does not count for the words; anything around them does.
        QTest::newRow("word in mixed case") << 200 << "InsufficientCredits" << -1 << int(RemoteOutcome::AnswerWord) << 200 << 7;
        QTest::newRow("word after a blank") << 200 << " FAIL" << -1 << int(RemoteOutcome::Success) << 200 << -1;
        QTest::newRow("word and its text's CR") << 200 << "BADDEST\r" << -1 << int(RemoteOutcome::Success) << 200 << -1;
        // An empty page with status 200 still counts as success here; finding no model in it is
        // left to ModelOfPage.
        QTest::newRow("empty page") << 200 << "" << 0 << int(RemoteOutcome::Success) << 200 << -1;
        // A known status is told by its own text, also a socket code passed
        // as the status; the socket is not asked.
        QTest::newRow("socket code as status") << 102 << "FAIL" << 103 << int(RemoteOutcome::KnownStatus) << 102 << -1;
        QTest::newRow("last known status") << 103 << "" << 0 << int(RemoteOutcome::KnownStatus) << 103 << -1;
        QTest::newRow("0, nothing pending") << 0 << "" << -1 << int(RemoteOutcome::Generic) << 0 << -1;
        QTest::newRow("0, socket without error") << 0 << "" << 0 << int(RemoteOutcome::Bare) << 0 << -1;
        QTest::newRow("negative, socket without error") << -1 << "" << 0 << int(RemoteOutcome::Bare) << -1 << -1;
        // Answer words are looked for with status 200. Here the page text plays no part, 201 is
        // unknown, and the socket's 103 decides.
        QTest::newRow("201, socket's 103") << 201 << "FAIL" << 103 << int(RemoteOutcome::KnownStatus) << 103 << -1;
    }
    void remoteOutcome()
    {
        QFETCH(int, status);
        QFETCH(QString, page);
        QFETCH(int, socketCode);
        const RemoteOutcome outcome = RemoteOutcomeOf(status, page, socketCode);
        QTEST(int(outcome.kind), "kind");
        QTEST(outcome.code, "code");
        QTEST(outcome.word, "word");
    }

    void modelOfPage_data()
    {
        QTest::addColumn<QString>("page");
        // With lineEnd false the page has to begin with the model word; with true a CR must also
        // follow the word directly.
        QTest::addColumn<bool>("lineEnd");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("letter");
        QTest::newRow("Orvel") << "Orvel\rS001,A" << false << "Orvel" << "o";
        QTest::newRow("Fenna") << "Fenna" << false << "Fenna" << "f";
        QTest::newRow("Quenda") << "Quenda\r" << false << "Quenda" << "q";
        // Without lineEnd the text after the word is not looked at, so "IlvarX" still gives Ilvar;
        // with it, the last row refuses the same word.
        QTest::newRow("Ilvar and more") << "IlvarX" << false << "Ilvar" << "i";
        QTest::newRow("word cut short") << "Quend" << false << "" << "";
        // Unlike the answer words, model words are compared with their letter case.
        QTest::newRow("small letters") << "orvel\rS001,A" << false << "" << "";
        QTest::newRow("after a blank") << " Orvel\r" << false << "" << "";
        QTest::newRow("empty") << "" << false << "" << "";
        // The relay's login reply: the word and a CR directly after it.
        QTest::newRow("line: word and CR") << "Ilvar\r" << true << "Ilvar" << "i";
        QTest::newRow("line: word alone") << "Ilvar" << true << "" << "";
        QTest::newRow("line: word and LF") << "Ilvar\nS001" << true << "" << "";
        QTest::newRow("line: word and more") << "IlvarX\r" << true << "" << "";
    }
    void modelOfPage()
    {
        QFETCH(QString, page);
        QFETCH(bool, lineEnd);
        const RemoteModel *model = ModelOfPage(page, lineEnd);
        // ModelOfPage returns null when no model fits. That is turned into an empty string, which
        // equals the empty text in the table.
        QTEST(model ? QString(model->word) : QString(), "model");
        QTEST(model ? QString(model->letter) : QString(), "letter");
    }

    void relayChecksum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sum");
        QTest::newRow("one character") << "A" << "41";
        // The sum is written in hexadecimal without padding, so 15 gives "f" and not "0f".
        QTest::newRow("lower-case digits, no leading zero") << "\x0f" << "f";
        QTest::newRow("beyond ASCII") << QStringLiteral("\u00f8") << "f8";
        // The characters' codes are added up. These 11 digits give 11 times 48, plus 59 for the
        // digits themselves, which is 587, or 24b in hexadecimal.
        QTest::newRow("Web ID and password") << "44556675827" << "24b";
    }
    void relayChecksum()
    {
        QFETCH(QString, text);
        QTEST(RelayChecksum(text), "sum");
    }

    void relayAnswerEnds()
    {
        // The ending bytes are EOT, ACK, DLE, NAK, CAN and EM, in this order.
        for (const char end : {'\x04', '\x06', '\x10', '\x15', '\x18', '\x19'}) {
            QVERIFY(RelayAnswerEnded(QByteArray("Orvel\r") + end));
            // Only the last byte ends an answer.
            QVERIFY(!RelayAnswerEnded(QByteArray(1, end) + "x"));
        }
        // Nothing received is not yet an answer. A reply without an ending byte goes on up to
        // RelayMaxReplyBytes and counts as ended one byte beyond, which keeps an endless reply
        // from being collected forever.
        QVERIFY(!RelayAnswerEnded(QByteArray()));
        QVERIFY(!RelayAnswerEnded(QByteArray(RelayMaxReplyBytes, 'x')));
        QVERIFY(RelayAnswerEnded(QByteArray(RelayMaxReplyBytes + 1, 'x')));
    }

    void relayLoginReply()
    {
        // ACK, LF, NAK and the closing EOT are dropped wherever they stand. The CRs that are then
        // left at the end go too, while the CR between the records stays because it separates
        // them.
        QCOMPARE(RelayLoginReplyText(QByteArray("\x06Orvel\r\nS001,A\r\x15\r\r\x04")), QStringLiteral("Orvel\rS001,A"));
        QCOMPARE(RelayLoginReplyText(QByteArray("\r\x04")), QString());
        // Bytes above 127 keep their characters.
        QCOMPARE(RelayLoginReplyText(QByteArray("Fenna\rS001,J\xf8rn\x04")), QStringLiteral("Fenna\rS001,J\u00f8rn"));
        // The end byte alone; DLE, CAN and EM are kept; CRs go only at the end.
        QCOMPARE(RelayLoginReplyText(QByteArray("\x04")), QString());
        QCOMPARE(RelayLoginReplyText(QByteArray("Orvel\r\x10\x18\x19S001\x04")), QStringLiteral("Orvel\r\x10\x18\x19S001"));
        // The CRs at the start and the doubled one in the middle stay. At the end, dropping LF,
        // ACK and EOT leaves two CRs side by side, and both are cut.
        QCOMPARE(RelayLoginReplyText(QByteArray("\rOrvel\r\rS001\r\n\r\x06\x04")), QStringLiteral("\rOrvel\r\rS001"));
    }

    void relayLoginFailure_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("words");
        // None is the one result that means a login. It needs a model word with a CR directly
        // after it, so the bare word in the next row is refused.
        QTest::newRow("model line") << "Ilvar\rS001,A" << int(RelayLoginFailure::None) << "";
        QTest::newRow("model word alone") << "Ilvar" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("no port") << "ERROR:103 PORTs NOT AVAILABLE" << int(RelayLoginFailure::NoAnswer) << "";
        // Code 100, a refusal of the arguments, is told to the user in the same way as an unknown
        // device.
        QTest::newRow("bad arguments") << "ERROR:100 BAD ARGUMENTS" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("unknown device") << "ERROR:16 DLE" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("wrong password") << "ERROR:21 NAK" << int(RelayLoginFailure::BadPassword) << "";
        // Text after "ERROR:" that begins with none of the known codes is handed on in words, so
        // the relay's own explanation can be shown.
        QTest::newRow("own words") << "ERROR:77 queue full" << int(RelayLoginFailure::RelayWords) << "77 queue full";
        QTest::newRow("empty error") << "ERROR:" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("nothing") << "" << int(RelayLoginFailure::UnknownDevice) << "";
        // The model words, each followed directly by CR, whatever follows.
        QTest::newRow("Orvel and CR alone") << "Orvel\r" << int(RelayLoginFailure::None) << "";
        QTest::newRow("Fenna") << "Fenna\rS001,A" << int(RelayLoginFailure::None) << "";
        QTest::newRow("Quenda") << "Quenda\rY001,D" << int(RelayLoginFailure::None) << "";
        QTest::newRow("model in small letters") << "orvel\rS001,A" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("model and blank") << "Orvel S001,A" << int(RelayLoginFailure::UnknownDevice) << "";
        // The code is told by how the text after "ERROR:" starts.
        QTest::newRow("103 alone") << "ERROR:103" << int(RelayLoginFailure::NoAnswer) << "";
        // The comparison is by beginning and not by number: 1003 begins with 100 and is treated as
        // 100. A new code that begins like a known one would be caught by it.
        QTest::newRow("starts with 100") << "ERROR:1003 X" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("starts with 16") << "ERROR:160" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("starts with 21") << "ERROR:2100" << int(RelayLoginFailure::BadPassword) << "";
        QTest::newRow("10, no known start") << "ERROR:10 x" << int(RelayLoginFailure::RelayWords) << "10 x";
        // The blank is not skipped, so 21 is not recognised, and the words keep the blank.
        QTest::newRow("blank first") << "ERROR: 21 NAK" << int(RelayLoginFailure::RelayWords) << " 21 NAK";
    }
    void relayLoginFailure()
    {
        QFETCH(QString, reply);
        // Starts with text in it, so the rows that expect empty words prove that the function
        // clears the variable.
        QString words = QStringLiteral("left over");
        QTEST(int(RelayLoginFailureOf(reply, &words)), "failure");
        QTEST(words, "words");
    }
};

REMOTE_TEST(TestAnswerRules)
#include "tst_answerrules.moc"
