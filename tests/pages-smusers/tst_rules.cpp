// The SM users page's rules that need no window: the command texts, the
// answer of a page read and the two fields' key filters.
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/smusers/SMUsersEditor.h"

#include <QtTest>

using namespace ModuleSMUsers;

class TestSMUsersRules : public QObject {
    Q_OBJECT
private slots:
    void commands()
    {
        QCOMPARE(LocalWriteCommand("S005", "Anna", "12345"), QString("at#write=\"S005,Anna,12345\"\r"));
        // An empty number leaves the last field empty.
        QCOMPARE(LocalWriteCommand("S001", "Bo", ""), QString("at#write=\"S001,Bo,\"\r"));
        // Commas and double quotes travel escaped to the device, unescaped to
        // the relay.
        QCOMPARE(LocalWriteCommand("S002", "Smith, \"Jr\"", "1,2"),
                 QString("at#write=\"S002,Smith\\2C \\22Jr\\22,1\\2C2\"\r"));
        QCOMPARE(RelayWriteCommand("S002", "Smith, Jr", "##3"), QString("write=\"S002,Smith, Jr,##3\""));
        QCOMPARE(LocalDeleteCommand("S007"), QString("at#write=\"S007\"\r"));
        QCOMPARE(LocalDeleteCommand("S"), QString("at#write=\"S\"\r"));
        QCOMPARE(RelayDeleteCommand("S"), QString("write=\"S\""));
    }

    void relayFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("carried");
        QTest::newRow("plain") << "Anna Maria" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("token") << "##4" << true;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("comma") << "a,b" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("carriage return") << "a\rb" << false;
    }
    void relayFields()
    {
        QFETCH(QString, field);
        QFETCH(bool, carried);
        QCOMPARE(IsRelayField(field), carried);
    }

    void pageReadAnswer_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK only") << "OK" << "";
        QTest::newRow("two records") << "#READ=\"S001,Anna,1\"\r\n#READ=\"S002,Bo,\"\r\nOK"
                                     << "S001,Anna,1\rS002,Bo,";
        QTest::newRow("escaped fields stay escaped") << "#READ=\"S003,A\\2CB\\22,\"\r\nOK" << "S003,A\\2CB\\22,";
        QTest::newRow("other page and noise") << "#READ=\"U001,x\"\r\nnoise\r\nOK" << "U001,x\rnoise";
    }
    void pageReadAnswer()
    {
        QFETCH(QString, reply);
        QFETCH(QString, text);
        QCOMPARE(PageReadAnswerText(reply), text);
    }

    void nameKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letter") << "a" << false;
        QTest::newRow("space") << " " << false;
        QTest::newRow("brace") << "}" << false;
        QTest::newRow("beyond ASCII") << QString(QChar(0xE9)) << false;
        QTest::newRow("double quote") << "\"" << true;
        QTest::newRow("comma") << "," << true;
        QTest::newRow("tilde") << "~" << true;
        QTest::newRow("Return") << QString(QChar(13)) << true;
        QTest::newRow("Escape") << QString(QChar(27)) << true;
        QTest::newRow("up") << QString(QChar(30)) << true;
        QTest::newRow("down") << QString(QChar(31)) << true;
        for (int code : {3, 22, 24, 8, 28, 29, 127, 1, 4, 9})
            QTest::addRow("editing key %d", code) << QString(QChar(code)) << false;
    }
    void nameKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, refused);
        QCOMPARE(SMUsersEditor::NameKeyRefused(key), refused);
    }

    void numberKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        for (const char *first : {"+", "#", "*", "0", "9"})
            QTest::addRow("empty takes %s", first) << "" << 0 << "" << first << false;
        for (const char *bad : {"a", " ", "-", "("})
            QTest::addRow("empty refuses %s", bad) << "" << 0 << "" << bad << true;
        QTest::newRow("# after a digit") << "1" << 1 << "" << "#" << true;
        QTest::newRow("+ after a digit") << "1" << 1 << "" << "+" << true;
        QTest::newRow("* after a digit") << "1" << 1 << "" << "*" << false;
        QTest::newRow("+ in front") << "12" << 0 << "" << "+" << false;
        QTest::newRow("second #") << "#" << 1 << "" << "#" << false;
        QTest::newRow("third #") << "##" << 2 << "" << "#" << true;
        QTest::newRow("star second to last") << "+44*" << 4 << "" << "5" << true;
        QTest::newRow("digit before the star") << "+44*" << 3 << "" << "5" << false;
        QTest::newRow("third star at the end") << "1*2*34" << 6 << "" << "*" << true;
        QTest::newRow("third star inside") << "1*2*34" << 3 << "" << "*" << true;
        QTest::newRow("twenty characters") << QString(20, '1') << 20 << "" << "1" << true;
        QTest::newRow("Backspace at twenty") << QString(20, '1') << 20 << "" << QString(QChar(8)) << false;
        QTest::newRow("Delete breaking the rule") << "+1*" << 1 << "" << QString(QChar(127)) << false;
        QTest::newRow("digit after a token") << "##1" << 3 << "" << "2" << false;
        QTest::newRow("# after a token") << "##1" << 3 << "" << "#" << true;
        QTest::newRow("digit before a token") << "##1" << 0 << "" << "5" << true;
        QTest::newRow("digit over the whole token") << "##1" << 0 << "##1" << "5" << false;
        QTest::newRow("double quote") << "12" << 2 << "" << "\"" << true;
        QTest::newRow("Return") << "12" << 2 << "" << QString(QChar(13)) << true;
    }
    void numberKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        QCOMPARE(SMUsersEditor::NumberKeyRefused(text, caret, selected, key), refused);
    }

    void numberCandidate()
    {
        QCOMPARE(SMUsersEditor::NumberCandidate("12", 0, "", '+'), QString("+12"));
        QCOMPARE(SMUsersEditor::NumberCandidate("1234", 1, "23", '9'), QString("194"));
        QCOMPARE(SMUsersEditor::NumberCandidate("##1", 0, "##1", '5'), QString("5"));
    }
};

QTEST_GUILESS_MAIN(TestSMUsersRules)
#include "tst_rules.moc"
