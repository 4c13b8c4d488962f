// The Channels editor's field rules: key filters, numbers read from a
// field, threshold ranges and the hysteresis help tag.
#include "corvane/pages/channels/ChannelsEditorRules.h"

#include <QtTest>

using namespace ChannelsEditorRules;

// Calls the functions of ChannelsEditorRules with plain codes, strings and integers; no control is
// involved. Qt Test runs a slot ending in _data first, then the slot of the same name once for
// each row, where QFETCH reads the columns by name and type. The rows thus spell out the rules,
// and a rule that changes on purpose needs its rows changed with it.
class TestChannelsEditorRules : public QObject {
    Q_OBJECT

private slots:
    // True means the key is refused. The rows form three groups: editing codes and digits pass
    // both filters, codes such as 13, 34 and 44 fail both, and letters, blanks and signs pass as
    // text but fail as numbers. No row passes as a number and fails as text.
    void keyFilters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("textRefused");
        QTest::addColumn<bool>("numericRefused");
        QTest::newRow("home") << 1 << false << false;
        QTest::newRow("enter, ctrl-c") << 3 << false << false;
        QTest::newRow("end") << 4 << false << false;
        QTest::newRow("backspace") << 8 << false << false;
        QTest::newRow("tab") << 9 << false << false;
        QTest::newRow("ctrl-v") << 22 << false << false;
        QTest::newRow("ctrl-x") << 24 << false << false;
        QTest::newRow("left") << 28 << false << false;
        QTest::newRow("right") << 29 << false << false;
        QTest::newRow("delete") << 127 << false << false;
        QTest::newRow("return") << 13 << true << true;
        QTest::newRow("escape") << 27 << true << true;
        QTest::newRow("up") << 30 << true << true;
        QTest::newRow("down") << 31 << true << true;
        QTest::newRow("nul") << 0 << true << true;
        QTest::newRow("blank") << 32 << false << true;
        QTest::newRow("double quote") << 34 << true << true;
        QTest::newRow("comma") << 44 << true << true;
        // Minus and point are barred from numeric typing, although NumericValue below reads both,
        // as in "-5" and "2.5x".
        QTest::newRow("minus") << 45 << false << true;
        QTest::newRow("point") << 46 << false << true;
        QTest::newRow("digit 0") << 48 << false << false;
        QTest::newRow("digit 9") << 57 << false << false;
        QTest::newRow("letter") << 65 << false << true;
        // Three neighbouring codes have three outcomes: 125 is text only, 126 is refused by both
        // filters and 127, the delete key, passes both. A range test that is off by one shows up
        // here.
        QTest::newRow("closing brace") << 125 << false << true;
        QTest::newRow("tilde") << 126 << true << true;
        QTest::newRow("degree sign") << 0xB0 << false << true;
        QTest::newRow("accented letter") << 0xE8 << false << true;
    }
    void keyFilters()
    {
        QFETCH(int, code);
        QFETCH(bool, textRefused);
        QFETCH(bool, numericRefused);
        QCOMPARE(RefuseTextKey(code), textRefused);
        QCOMPARE(RefuseNumericKey(code), numericRefused);
        // Outside the NTC kind a threshold takes what a numeric field takes.
        QCOMPARE(RefuseThresholdKey(code, false, QString(), 0, 0), numericRefused);
    }

    // An empty key text becomes 0, a code both filters refuse in the "nul" row, so such a key
    // needs no case of its own.
    void keyCodeIsTheFirstCharacter()
    {
        QCOMPARE(KeyCode(QString()), 0);
        QCOMPARE(KeyCode(QStringLiteral("ab")), int('a'));
        // The code is the character's Unicode value, not its first UTF-8 byte (0xC3), and so
        // matches the 0xE8 row of the key filters.
        QCOMPARE(KeyCode(QStringLiteral("\u00E8")), 0xE8);
    }

    // start and length give the selection that the key would replace, or a bare caret when length
    // is 0. The rows follow one rule: a minus goes in only at position 0, and only if the text
    // left after removing the selection holds no other minus.
    void ntcMinusSign_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty field") << "" << 0 << 0 << false;
        QTest::newRow("before 12") << "12" << 0 << 0 << false;
        QTest::newRow("inside 12") << "12" << 1 << 0 << true;
        QTest::newRow("after 12") << "12" << 2 << 0 << true;
        QTest::newRow("second minus at the start") << "-12" << 0 << 0 << true;
        QTest::newRow("minus 12 wholly selected") << "-12" << 0 << 3 << false;
        // Removing the selected sign leaves "12", so the typed minus becomes the only one.
        QTest::newRow("only its minus selected") << "-12" << 0 << 1 << false;
        // The text has two characters but the selection claims nine: it counts as everything up to
        // the end.
        QTest::newRow("selection past the end") << "12" << 0 << 9 << false;
    }
    void ntcMinusSign()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, refused);
        QCOMPARE(RefuseThresholdKey('-', true, text, start, length), refused);
        // In the NTC kind digits still go anywhere, other keys nowhere.
        QVERIFY(!RefuseThresholdKey('7', true, text, start, length));
        QVERIFY(RefuseThresholdKey('.', true, text, start, length));
        // The same sign is refused in every row once the NTC flag is off, even where the table
        // accepts it.
        QVERIFY(RefuseThresholdKey('-', false, text, start, length));
    }

    // The limit of 5 applies to what stays after the selection is replaced: "12345" with one
    // character selected leaves four, so one more digit fits.
    void typingLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refused");
        QTest::newRow("room left") << "1234" << 0 << int('5') << false;
        QTest::newRow("full") << "12345" << 0 << int('6') << true;
        QTest::newRow("full, one selected") << "12345" << 1 << int('6') << false;
        // Backspace and delete must pass in a full field, or its text could not be shortened.
        QTest::newRow("full, backspace") << "12345" << 0 << 8 << false;
        QTest::newRow("full, delete") << "12345" << 0 << 127 << false;
    }
    void typingLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(int, code);
        QFETCH(bool, refused);
        QCOMPARE(RefuseThresholdKey(code, false, text, 0, selected, 5), refused);
        // A limit of 0 means no limit, so the digit passes even after five characters.
        QVERIFY(!RefuseThresholdKey(int('6'), false, text, 0, selected, 0));
    }

    // The number at the start of the text counts and the rest is ignored: "12ab" gives 12. A text
    // without a number gives 0, so a caller cannot tell it from a real zero by the result.
    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("whole") << "12345" << 12345.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("digits then letters") << "12ab" << 12.0;
        QTest::newRow("decimal") << "2.5x" << 2.5;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("leading zeros") << "000" << 0.0;
    }
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at 0: rows
        // expecting 0.0 need exactly 0.
        QCOMPARE(NumericValue(text), value);
    }

    // Here the whole text has to be a number, so "12a" fails where NumericValue would read 12.
    // Both bounds belong to the range: 3000 passes, 3001 does not.
    void wholeNumberRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("within");
        QTest::newRow("upper bound") << "3000" << 0 << 3000 << true;
        QTest::newRow("above") << "3001" << 0 << 3000 << false;
        QTest::newRow("leading zeros") << "0042" << 0 << 3000 << true;
        QTest::newRow("lone minus") << "-" << 0 << 3000 << false;
        QTest::newRow("minus zero") << "-0" << 0 << 3000 << true;
        QTest::newRow("negative") << "-5" << 0 << 3000 << false;
        QTest::newRow("celsius low") << "-40" << -40 << 60 << true;
        QTest::newRow("below celsius") << "-41" << -40 << 60 << false;
        QTest::newRow("seven digits") << "1000000" << 0 << 999999 << false;
        // A value too long for an int has to be refused, not wrapped round into the range; the
        // next row asks the same beyond 64 bits.
        QTest::newRow("beyond 32 bits") << "99999999999" << 0 << 99999 << false;
        QTest::newRow("beyond 64 bits") << "999999999999999999999" << 0 << 99999 << false;
        QTest::newRow("letters") << "12a" << 0 << 99999 << false;
    }
    void wholeNumberRange()
    {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, within);
        QCOMPARE(IsWholeNumberWithin(text, low, high), within);
    }

    // A number outside the range moves to the nearer bound: 12345 in -40 to 60 becomes "60", and
    // -50 becomes "-40".
    void keepWithin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("kept");
        QTest::newRow("above celsius") << "12345" << -40 << 60 << "60";
        QTest::newRow("within celsius") << "30" << -40 << 60 << "30";
        QTest::newRow("below analog") << "-5" << 0 << 99999 << "0";
        QTest::newRow("below fahrenheit") << "-50" << -40 << 140 << "-40";
        QTest::newRow("above fahrenheit") << "200" << -40 << 140 << "140";
        QTest::newRow("within fahrenheit") << "100" << -40 << 140 << "100";
        // Empty is not read as 0, although 0 lies in this range; a blank threshold stays blank.
        QTest::newRow("empty stays empty") << "" << -40 << 60 << "";
        QTest::newRow("empty in analog") << "" << 0 << 99999 << "";
        QTest::newRow("not a number stays") << "abc" << 0 << 99999 << "abc";
    }
    void keepWithin()
    {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, kept);
        QCOMPARE(KeepWithin(text, low, high), kept);
    }

    // The popup row counts from 0, so the percentage is row + 1: row 2 of top 1000 is 3 %, giving
    // 30.0. Results below 1 lose the zero before the point (".15"), and without a unit no blank
    // follows the number.
    void hysteresisHelpTag_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("tag");
        QTest::newRow("3 % of 1000 mV") << "1000" << 2 << "mV" << "30.0 mV";
        QTest::newRow("3 % of 5, no unit") << "5" << 2 << "" << ".15";
        QTest::newRow("10 % of 99999") << "99999" << 9 << "" << "9999.9";
        QTest::newRow("1 % of 1") << "1" << 0 << "V" << ".01 V";
        // With no top value, or a top of 0, the tag is wholly empty and even the unit is left out.
        QTest::newRow("empty top") << "" << 2 << "V" << "";
        QTest::newRow("top 0") << "0" << 2 << "V" << "";
    }
    void hysteresisHelpTag()
    {
        QFETCH(QString, top);
        QFETCH(int, row);
        QFETCH(QString, unit);
        QFETCH(QString, tag);
        QCOMPARE(HysteresisHelpTag(top, row, unit), tag);
    }
};

QTEST_MAIN(TestChannelsEditorRules)
#include "tst_rules.moc"
