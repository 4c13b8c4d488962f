// The Policy editor's rules without widgets: number rows, the key filter of
// its text controls, the controls each mode and trigger turns on, and the
// look of its captions and descriptions.
#include "corvane/pages/policy/PolicyEditorRules.h"

#include <QtTest>

namespace R = PolicyEditorRules;

// Calls the rule functions directly, with no window and no state carried from one slot to the
// next. Qt Test runs each private slot by itself, and keyFilter once for every row that
// keyFilter_data adds. The expected values are written out in full, so a changed limit or table
// shows up as the one comparison that fails.
class TestPolicyEditorRules : public QObject {
    Q_OBJECT

private slots:
    void numberRows()
    {
        // The width of two is only a minimum: 7 is padded to 07, while 100 keeps its three digits.
        // The optional third argument raises the minimum, so 15 becomes 015.
        QCOMPARE(R::NumberRow(7, 'h'), QString(" 07 h"));
        QCOMPARE(R::NumberRow(100, 'h'), QString(" 100 h"));
        QCOMPARE(R::NumberRow(15, 's', 3), QString(" 015 s"));
        // The second argument is the last number, not a count: 5 to 59 inclusive gives 59 - 5 + 1
        // = 55 rows.
        const QStringList seconds = R::NumberRows(5, 59, 's');
        QCOMPARE(seconds.size(), 55);
        QCOMPARE(seconds.first(), QString(" 05 s"));
        QCOMPARE(seconds.last(), QString(" 59 s"));
    }

    void keyFilter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refusedByField");
        QTest::addColumn<bool>("refusedByArea");
        QTest::newRow("letter") << int('a') << false << false;
        QTest::newRow("closing brace, last taken") << 125 << false << false;
        // The filter is no plain upper limit: 126 is refused, yet 127 and 233 on either side of
        // the extended range are taken.
        QTest::newRow("tilde") << 126 << true << true;
        QTest::newRow("e acute") << 233 << false << false;
        // The double quote and the comma are the rows where field and area differ.
        QTest::newRow("double quote") << 34 << true << false;
        QTest::newRow("comma") << 44 << true << false;
        QTest::newRow("return") << 13 << true << true;
        QTest::newRow("escape") << 27 << true << true;
        QTest::newRow("page up") << 11 << true << true;
        QTest::newRow("up arrow") << 30 << true << true;
        QTest::newRow("down arrow") << 31 << true << true;
        QTest::newRow("left arrow") << 28 << false << false;
        QTest::newRow("home") << 1 << false << false;
        QTest::newRow("tab") << 9 << false << false;
        QTest::newRow("backspace") << 8 << false << false;
        QTest::newRow("delete") << 127 << false << false;
        QTest::newRow("ctrl-v") << 22 << false << false;
        QTest::newRow("no key") << -1 << true << true;
    }
    void keyFilter()
    {
        QFETCH(int, code);
        QFETCH(bool, refusedByField);
        QFETCH(bool, refusedByArea);
        QCOMPARE(R::RefuseTextKey(code, false), refusedByField);
        QCOMPARE(R::RefuseTextKey(code, true), refusedByArea);
    }

    void callsInModes()
    {
        using A = std::array<bool, 6>;
        QCOMPARE(*R::CallsInEnables(0), (A{false, false, false, false, false, false}));
        QCOMPARE(*R::CallsInEnables(1), (A{true, false, false, false, true, true}));
        QCOMPARE(*R::CallsInEnables(2), (A{false, false, false, true, true, true}));
        QCOMPARE(*R::CallsInEnables(3), (A{true, true, true, false, true, true}));
        QCOMPARE(*R::CallsInEnables(4), (A{false, false, false, true, true, true}));
        // Modes outside 0 to 4 give an empty result, so a caller must test it before
        // dereferencing.
        QVERIFY(!R::CallsInEnables(-1));
        QVERIFY(!R::CallsInEnables(5));
        using B = std::array<bool, 3>;
        QCOMPARE(*R::WebEnables(0), (B{false, false, false}));
        QCOMPARE(*R::WebEnables(2), (B{false, false, true}));
        QCOMPARE(*R::WebEnables(3), (B{true, true, true}));
        QVERIFY(!R::WebEnables(-1));
    }

    void captionsAndDescriptions()
    {
        QCOMPARE(R::WeekdayCaption("Monday"), QString("MON"));
        // A name shorter than three letters is upper-cased whole instead of being padded or
        // refused.
        QCOMPARE(R::WeekdayCaption("Mo"), QString("MO"));
        QCOMPARE(R::WeekdayCaption(QString::fromUtf8("mércoles")), QString::fromUtf8("MÉR"));
        // CR LF counts as one break and a lone CR as one each, so the two CRs after b leave an
        // empty line.
        QCOMPARE(R::WithPlatformLineEndings("a\rb\r\rc\r\nd\ne"), QString("a\nb\n\nc\nd\ne"));
        QCOMPARE(R::WithPlatformLineEndings(QString()), QString());
    }
};

QTEST_MAIN(TestPolicyEditorRules)
#include "tst_rules.moc"
