// The rules by which the web service's and the relay's answers are read,
// tried directly, without a window or a socket.
#include "corvane/remote/RelayRules.h"
#include "corvane/remote/WebAnswerRules.h"
#include "tests/remote/RemoteTests.h"

#include <QTest>

class TestAnswerRules : public QObject {
    Q_OBJECT
private slots:
    void remoteOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("socketCode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("word");
        QTest::newRow("success") << 200 << "Orvel\r" << -1 << int(RemoteOutcome::Success) << 200 << -1;
        QTest::newRow("first word") << 200 << "missingpara" << -1 << int(RemoteOutcome::AnswerWord) << 200 << 0;
        QTest::newRow("last word") << 200 << "BADDEST" << -1 << int(RemoteOutcome::AnswerWord) << 200 << 8;
        QTest::newRow("word and more") << 200 << "FAILED" << -1 << int(RemoteOutcome::Success) << 200 << -1;
        QTest::newRow("known status, socket ignored") << 404 << "" << 103 << int(RemoteOutcome::KnownStatus) << 404 << -1;
        QTest::newRow("unknown, no socket") << 302 << "" << -1 << int(RemoteOutcome::Generic) << 302 << -1;
        QTest::newRow("unknown, socket without error") << 302 << "" << 0 << int(RemoteOutcome::Bare) << 302 << -1;
        QTest::newRow("unknown, socket's known code") << 0 << "" << 102 << int(RemoteOutcome::KnownStatus) << 102 << -1;
        QTest::newRow("unknown, socket's unknown code") << 0 << "" << 1099 << int(RemoteOutcome::Generic) << 1099 << -1;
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

    void relayAnswerEnds()
    {
        for (const char end : {'\x04', '\x06', '\x10', '\x15', '\x18', '\x19'}) {
            QVERIFY(RelayAnswerEnded(QByteArray("Orvel\r") + end));
            // Only the last byte ends an answer.
            QVERIFY(!RelayAnswerEnded(QByteArray(1, end) + "x"));
        }
        QVERIFY(!RelayAnswerEnded(QByteArray()));
        QVERIFY(!RelayAnswerEnded(QByteArray(RelayMaxReplyBytes, 'x')));
        QVERIFY(RelayAnswerEnded(QByteArray(RelayMaxReplyBytes + 1, 'x')));
    }

    void relayLoginReply()
    {
        QCOMPARE(RelayLoginReplyText(QByteArray("\x06Orvel\r\nS001,A\r\x15\r\r\x04")), QStringLiteral("Orvel\rS001,A"));
        QCOMPARE(RelayLoginReplyText(QByteArray("\r\x04")), QString());
        // Bytes above 127 keep their characters.
        QCOMPARE(RelayLoginReplyText(QByteArray("Fenna\rS001,J\xf8rn\x04")), QStringLiteral("Fenna\rS001,J\u00f8rn"));
    }

    void relayLoginFailure_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("words");
        QTest::newRow("model line") << "Ilvar\rS001,A" << int(RelayLoginFailure::None) << "";
        QTest::newRow("model word alone") << "Ilvar" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("no port") << "ERROR:103 PORTs NOT AVAILABLE" << int(RelayLoginFailure::NoAnswer) << "";
        QTest::newRow("bad arguments") << "ERROR:100 BAD ARGUMENTS" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("unknown device") << "ERROR:16 DLE" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("wrong password") << "ERROR:21 NAK" << int(RelayLoginFailure::BadPassword) << "";
        QTest::newRow("own words") << "ERROR:77 queue full" << int(RelayLoginFailure::RelayWords) << "77 queue full";
        QTest::newRow("empty error") << "ERROR:" << int(RelayLoginFailure::UnknownDevice) << "";
        QTest::newRow("nothing") << "" << int(RelayLoginFailure::UnknownDevice) << "";
    }
    void relayLoginFailure()
    {
        QFETCH(QString, reply);
        QString words = QStringLiteral("left over");
        QTEST(int(RelayLoginFailureOf(reply, &words)), "failure");
        QTEST(words, "words");
    }
};

REMOTE_TEST(TestAnswerRules)
#include "tst_answerrules.moc"
