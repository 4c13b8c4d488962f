// The widget-free rules of the Channels editors and checks: the key filters
// of names, traces and battery and temperature thresholds, and the
// threshold rule with its ranges.
#include "corvane/pages/channels/ChannelsOutputEditor.h"
#include "corvane/pages/channels/ChannelsValidators.h"

#include <QTest>

class TestChannelsChecks : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(ChannelsOutputEditor::RefuseTextKey(code), refused);
    }

    void thresholdKeys_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        QTest::newRow("digit") << "H010" << "" << 0 << 0 << "5" << false;
        QTest::newRow("letter") << "H013" << "" << 0 << 0 << "a" << true;
        QTest::newRow("minus on the battery") << "H010" << "" << 0 << 0 << "-" << true;
        QTest::newRow("minus on empty temperature") << "H013" << "" << 0 << 0 << "-" << false;
        QTest::newRow("minus before 40") << "H013" << "40" << 0 << 0 << "-" << false;
        QTest::newRow("minus between digits") << "H013" << "40" << 1 << 0 << "-" << true;
        QTest::newRow("second minus") << "H013" << "-40" << 0 << 0 << "-" << true;
        QTest::newRow("minus over the selected -4") << "H013" << "-40" << 0 << 2 << "-" << false;
        QTest::newRow("backspace") << "H013" << "-40" << 1 << 0 << QString(QChar(8)) << false;
    }
    void thresholdKeys()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        QCOMPARE(ChannelsOutputEditor::RefuseThresholdKey(id, text, start, length, key), refused);
    }

    void thresholdOnLeaving_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "H010" << "" << true;
        QTest::newRow("battery low end") << "H010" << "3200" << true;
        QTest::newRow("battery below") << "H010" << "3199" << false;
        QTest::newRow("battery above") << "H010" << "4201" << false;
        QTest::newRow("temperature -40") << "H013" << "-40" << true;
        QTest::newRow("temperature -41") << "H013" << "-41" << false;
        QTest::newRow("temperature 86") << "H013" << "86" << false;
        QTest::newRow("minus zero") << "H013" << "-0" << true;
        QTest::newRow("lone minus") << "H013" << "-" << false;
        QTest::newRow("other record") << "H011" << "99999" << true;
    }
    void thresholdOnLeaving()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(ChannelsOutputEditor::ThresholdAccepted(id, text), accepted);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("lo");
        QTest::addColumn<qlonglong>("hi");
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("plain");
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
        QVERIFY(!ChannelsValidators::BattTempRange("H012", &lo, &hi));
    }
};

QTEST_GUILESS_MAIN(TestChannelsChecks)
#include "tst_checks.moc"
