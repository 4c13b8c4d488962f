// The SM users page's rules that need no window: the answer of a page read
// and the two fields' key filters.
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/smusers/SMUsersEditor.h"

#include <QtTest>

using namespace ModuleSMUsers;

// Qt Test runs a slot once for each row its _data slot adds, so a new case of a rule is one more
// row there.
class TestSMUsersRules : public QObject {
    Q_OBJECT
private slots:
    // The page read's answer as the shared page exchange takes it apart:
    // the framing off without regard to letter case, and only the page's own
    // valid record lines kept.
    void pageReadAnswer_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("pageText");
        QTest::addColumn<QStringList>("own");
        // A bare OK is a complete answer that carries no page text, so the flag stays false.
        QTest::newRow("OK only") << "OK" << false << QStringList();
        QTest::newRow("ok only, lower case") << "ok" << false << QStringList();
        QTest::newRow("two records") << "#READ=\"S001,Anna,1\"\r\n#READ=\"S002,Bo,\"\r\nOK" << true
                                     << QStringList{"S001,Anna,1", "S002,Bo,"};
        // The lines here end in a lone CR, and the second record keeps its small s: the page
        // letter is matched in either case, but the record is passed on as received.
        QTest::newRow("framing in lower case") << "#read=\"S001,Anna,1\"\r#Read=\"s002,Bo,\"\rok" << true
                                               << QStringList{"S001,Anna,1", "s002,Bo,"};
        // \2C stands for a comma and \22 for a double quote. Decoded this early, the comma in the
        // name would look like a field separator.
        QTest::newRow("escaped fields stay escaped") << "#READ=\"S003,A\\2CB\\22,\"\r\nOK" << true
                                                     << QStringList{"S003,A\\2CB\\22,"};
        // The flag tells only that the answer held text beyond OK. It is true even where no line
        // belongs to this page.
        QTest::newRow("other page and noise") << "#READ=\"U001,x\"\r\nnoise\r\nOK" << true << QStringList();
        QTest::newRow("own lines among others") << "#READ=\"U001,x\"\r#READ=\"S009,Cy,3\"\r\rOK" << true
                                                << QStringList{"S009,Cy,3"};
    }
    void pageReadAnswer()
    {
        QFETCH(QString, reply);
        QFETCH(bool, pageText);
        QFETCH(QStringList, own);
        bool text = false;
        // The first call strips the framing and sets the flag; the second picks the page's lines
        // by their letter.
        const QStringList lines = RecordExchange::PageReadLines(reply, &text);
        QCOMPARE(text, pageText);
        QCOMPARE(RecordExchange::OwnRecordLines(lines, QLatin1Char('S')), own);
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
        // Control codes are not refused as a group: 30 and 31 are refused above, while 28 and 29
        // beside them pass. Backspace (8) and Delete (127) must pass too, or the field could not
        // be corrected.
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
        // The key is judged by the text it would leave, not by itself: "1#" and "1+" are refused,
        // "1*" is accepted.
        QTest::newRow("# after a digit") << "1" << 1 << "" << "#" << true;
        QTest::newRow("+ after a digit") << "1" << 1 << "" << "+" << true;
        QTest::newRow("* after a digit") << "1" << 1 << "" << "*" << false;
        QTest::newRow("+ in front") << "12" << 0 << "" << "+" << false;
        // "##" has to pass as the first half of a token such as ##1; a third # would give "###".
        QTest::newRow("second #") << "#" << 1 << "" << "#" << false;
        QTest::newRow("third #") << "##" << 2 << "" << "#" << true;
        // At caret 4 the 5 would give "+44*5", with the star second to last; at caret 3 it gives
        // "+445*", which passes.
        QTest::newRow("star second to last") << "+44*" << 4 << "" << "5" << true;
        QTest::newRow("digit before the star") << "+44*" << 3 << "" << "5" << false;
        QTest::newRow("third star at the end") << "1*2*34" << 6 << "" << "*" << true;
        QTest::newRow("third star inside") << "1*2*34" << 3 << "" << "*" << true;
        // One more digit would make 21 characters. Backspace passes at the same length because it
        // is an editing key.
        QTest::newRow("twenty characters") << QString(20, '1') << 20 << "" << "1" << true;
        QTest::newRow("Backspace at twenty") << QString(20, '1') << 20 << "" << QString(QChar(8)) << false;
        // Delete at caret 1 would leave "+*", yet the key passes. The key filter alone therefore
        // does not ensure a valid number, and the text has to be checked again later.
        QTest::newRow("Delete breaking the rule") << "+1*" << 1 << "" << QString(QChar(127)) << false;
        QTest::newRow("digit after a token") << "##1" << 3 << "" << "2" << false;
        QTest::newRow("# after a token") << "##1" << 3 << "" << "#" << true;
        // Here the 5 would give "5##1". With the whole token selected, as in the next row, it
        // leaves just "5" and passes.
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
        // The caret is where the selection starts: "1" stays in front, "23" gives way to the 9,
        // and "4" follows, which makes "194".
        QCOMPARE(SMUsersEditor::NumberCandidate("1234", 1, "23", '9'), QString("194"));
        QCOMPARE(SMUsersEditor::NumberCandidate("##1", 0, "##1", '5'), QString("5"));
    }
};

// The rules work on plain strings, so the tests run without a GUI application; a case that needs a
// widget would not work here.
QTEST_GUILESS_MAIN(TestSMUsersRules)
#include "tst_rules.moc"
