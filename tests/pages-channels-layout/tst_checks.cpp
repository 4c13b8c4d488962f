// The widget-free rules of the Channels editors and checks: the key filter
// of names and traces, and the threshold rule with its ranges. The battery
// and temperature thresholds' key filter and check on leaving are tried
// through their fields (tst_layout).
#include "corvane/pages/channels/ChannelsEditorRules.h"
#include "corvane/pages/channels/ChannelsValidators.h"

#include <QTest>

// Calls the key filter and the validators directly. The validators return a verdict and hand their
// results back through pointers, so a test looks at the verdict first and at the values behind the
// pointers afterwards.
class TestChannelsChecks : public QObject {
    Q_OBJECT

private slots:
    // Control codes fall on both sides: 8, 9 and 22 pass while 13, 27 and 30 are refused, so the
    // filter cannot treat them as one group.
    void textKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Ctrl-V") << 22 << false;
        QTest::newRow("backspace") << 8 << false;
        QTest::newRow("tab") << 9 << false;
        QTest::newRow("delete") << 127 << false;
        QTest::newRow("blank") << 32 << false;
        QTest::newRow("letter") << int('a') << false;
        QTest::newRow("closing brace") << 125 << false;
        QTest::newRow("double quote") << 34 << true;
        QTest::newRow("comma") << 44 << true;
        QTest::newRow("tilde") << 126 << true;
        QTest::newRow("return") << 13 << true;
        QTest::newRow("escape") << 27 << true;
        QTest::newRow("up arrow") << 30 << true;
        QTest::newRow("accented letter") << 0xE8 << false;
    }
    void textKeys()
    {
        QFETCH(int, code);
        QFETCH(bool, refused);
        QCOMPARE(ChannelsEditorRules::RefuseTextKey(code), refused);
    }

    // With ranged false, lo and hi are ignored: 123456 passes against 0 and 0. The plain column is
    // the text as rewritten, and it stays empty in refused rows, where it is not compared.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("lo");
        QTest::addColumn<qlonglong>("hi");
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("plain");
        // An empty text passes although it is no number, and is not rewritten as 0.
        QTest::newRow("empty stays empty") << "" << 0LL << 10LL << true << true << "";
        QTest::newRow("leading zeros go") << "0040" << 0LL << 99999LL << true << true << "40";
        QTest::newRow("negative with zeros") << "-05" << -40LL << 60LL << true << true << "-5";
        QTest::newRow("high end") << "3000" << 0LL << 3000LL << true << true << "3000";
        QTest::newRow("above") << "3001" << 0LL << 3000LL << true << false << "";
        QTest::newRow("below") << "-1" << 0LL << 999999LL << true << false << "";
        QTest::newRow("digits then letter") << "12a" << 0LL << 99999LL << true << false << "";
        QTest::newRow("lone minus") << "-" << -40LL << 85LL << true << false << "";
        QTest::newRow("fraction") << "1.5" << 0LL << 10LL << true << false << "";
        QTest::newRow("no range") << "123456" << 0LL << 0LL << false << true << "123456";
        // This is 2 to the power of 32. It is refused with no range given, so the size limit holds
        // by itself.
        QTest::newRow("beyond 32 bits") << "4294967296" << 0LL << 0LL << false << false << "";
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, lo);
        QFETCH(qlonglong, hi);
        QFETCH(bool, ranged);
        QFETCH(bool, passes);
        QFETCH(QString, plain);
        QString rewritten;
        QCOMPARE(ChannelsValidators::WholeNumberPasses(text, lo, hi, ranged, &rewritten), passes);
        if (passes)
            QCOMPARE(rewritten, plain);
    }

    // The first flag of AnalogRange chooses the NTC range over the analog one; the second chooses
    // Fahrenheit and counts only with the first.
    void ranges()
    {
        long long lo = 0;
        long long hi = 0;
        ChannelsValidators::AnalogRange(true, true, &lo, &hi);
        QCOMPARE(lo, -40LL);
        QCOMPARE(hi, 140LL);
        ChannelsValidators::AnalogRange(true, false, &lo, &hi);
        QCOMPARE(hi, 60LL);
        // Fahrenheit chosen while the input is analog: the analog range.
        ChannelsValidators::AnalogRange(false, true, &lo, &hi);
        QCOMPARE(lo, 0LL);
        QCOMPARE(hi, 99999LL);
        QVERIFY(ChannelsValidators::BattTempRange("H010", &lo, &hi));
        QCOMPARE(lo, 3200LL);
        QVERIFY(ChannelsValidators::BattTempRange("H013", &lo, &hi));
        QCOMPARE(hi, 85LL);
        // False means the record has no such range. H012 is an analog input, not the battery
        // (H010) or the temperature (H013).
        QVERIFY(!ChannelsValidators::BattTempRange("H012", &lo, &hi));
    }
};

// Only a core application is started, without a GUI. A test that creates a widget would need
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestChannelsChecks)
#include "tst_checks.moc"
