// The Policy records' cells as the forms read and store them, and the Tamsel
// events offered per model and firmware.
#include "corvane/pages/policy/PolicyRecords.h"
#include "corvane/pages/policy/TamselEvents.h"

#include <QtTest>

using namespace PolicyRecords;
using Pair = QList<int>;

namespace {

// Both overloads flatten a result into a plain list of numbers, so that the expected values can
// stand in a data table and QCOMPARE needs only one list type.
Pair Of(const RowPair &rows) { return {rows.first, rows.second}; }
// The enabled flag becomes a third number, 1 or 0. A web time therefore has to be compared with
// three numbers; a list of two would fail by its length alone.
Pair Of(const WebTimeRows &rows) { return {rows.hourRow, rows.minuteRow, rows.minutesEnabled ? 1 : 0}; }

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row and takes the columns by name with QFETCH, so column
// name and type must agree in both.
class TestPolicyRules : public QObject {
    Q_OBJECT

private slots:
    void cellNumber_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "ab" << 0;
        // Reading stops at the first character that doesn't fit a whole number: "12ab" gives 12,
        // and "7.9" below gives 7, cut and not rounded. Without leading digits the result is 0.
        QTest::newRow("leading") << "12ab" << 12;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("fraction") << "7.9" << 7;
    }
    void cellNumber()
    {
        QFETCH(QString, cell);
        QFETCH(int, number);
        QCOMPARE(CellNumber(cell), number);
    }

    // Daily times: four characters or the default; parts capped.
    void dailyTimes_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<Pair>("start");
        QTest::addColumn<Pair>("stop");
        QTest::newRow("empty") << "" << Pair{0, 0} << Pair{23, 59};
        QTest::newRow("three characters") << "930" << Pair{0, 0} << Pair{23, 59};
        // A longer cell isn't cut to its first four characters; any length but four gives the
        // defaults, 00:00 for the start and 23:59 for the stop.
        QTest::newRow("five characters") << "12345" << Pair{0, 0} << Pair{23, 59};
        // Hour and minute are capped separately: 25 becomes 23 and 75 becomes 59.
        QTest::newRow("capped") << "2575" << Pair{23, 59} << Pair{23, 59};
        // A part that is no number counts as 0 while the other part is kept, so the stop time is
        // 00:30 here and not its default 23:59.
        QTest::newRow("hour no number") << "ab30" << Pair{0, 30} << Pair{0, 30};
        QTest::newRow("plain") << "0805" << Pair{8, 5} << Pair{8, 5};
    }
    void dailyTimes()
    {
        QFETCH(QString, cell);
        QFETCH(Pair, start);
        QFETCH(Pair, stop);
        QCOMPARE(Of(StartTimeOfCell(cell)), start);
        QCOMPARE(Of(StopTimeOfCell(cell)), stop);
    }

    void usersCells()
    {
        QVERIFY(!IsOnCell("0"));
        // An empty cell and arbitrary text count as on; of the cells tried here only "0" is off.
        QVERIFY(IsOnCell(""));
        QVERIFY(IsOnCell("x"));
        // Both parts are padded to two digits, which gives the four characters that the daily
        // times above need to be read back.
        QCOMPARE(TimeCell(8, 5), QString("0805"));
        QCOMPARE(InteractiveSmsNumberOfId("M004"), 4);
    }

    // Originated call time: at least 5 s, at most 59 m 59 s; the seconds
    // popup starts at 05 s while it holds 55 rows.
    void callTime_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("secondRows");
        QTest::addColumn<Pair>("rows");
        QTest::addColumn<int>("written");
        QTest::newRow("empty") << "" << 55 << Pair{0, 0} << 5;
        // Less than 5 s is raised to the minimum: row 0 of the 55 rows is shown, and 5 is written
        // back.
        QTest::newRow("4") << "4" << 55 << Pair{0, 0} << 5;
        QTest::newRow("15") << "15" << 55 << Pair{0, 10} << 15;
        QTest::newRow("57") << "57" << 55 << Pair{0, 52} << 57;
        // From a full minute on the popup holds 60 rows, so the row equals the second: 60 s is
        // minute 1, row 0.
        QTest::newRow("60") << "60" << 60 << Pair{1, 0} << 60;
        QTest::newRow("90") << "90" << 60 << Pair{1, 30} << 90;
        QTest::newRow("3599") << "3599" << 60 << Pair{59, 59} << 3599;
        // One second too many is held at 59 m 59 s, so this cell comes back as 3599.
        QTest::newRow("3600") << "3600" << 60 << Pair{59, 59} << 3599;
    }
    void callTime()
    {
        QFETCH(QString, cell);
        QFETCH(int, secondRows);
        QFETCH(Pair, rows);
        QFETCH(int, written);
        const RowPair time = CallTimeOfCell(cell, 60);
        // The row depends on the number of rows, so both calls must get the same secondRows: with
        // 55 rows, 57 s is row 52, and row 52 is written back as 52 + 5 = 57.
        const int secondRow = CallSecondRow(time.second, secondRows);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((Pair{time.first, secondRow}), rows);
        QCOMPARE(CallTimeOfRows(time.first, secondRow, secondRows), written);
    }

    void delays_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("minuteRows");
        QTest::addColumn<Pair>("rows");
        QTest::newRow("empty") << "" << 60 << Pair{0, 0};
        QTest::newRow("59") << "59" << 60 << Pair{0, 59};
        QTest::newRow("150") << "150" << 60 << Pair{2, 30};
        // The cell is in seconds. 3600 would need minute row 60, but the last of 60 rows is 59, so
        // the delay stops at 59:59.
        QTest::newRow("3600") << "3600" << 60 << Pair{59, 59};
        QTest::newRow("negative") << "-70" << 60 << Pair{0, 0};
        QTest::newRow("75 below firmware 4") << "75" << 10 << Pair{1, 15};
        // The cap follows the number of minute rows: 900 s are 15 minutes, more than ten rows can
        // show, hence 9:59.
        QTest::newRow("900 below firmware 4") << "900" << 10 << Pair{9, 59};
    }
    void delays()
    {
        QFETCH(QString, cell);
        QFETCH(int, minuteRows);
        QFETCH(Pair, rows);
        QCOMPARE(Of(DelayOfCell(cell, minuteRows, 60)), rows);
    }

    void webInterval_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<Pair>("rows");
        QTest::newRow("empty") << "" << Pair{0, 5};
        // The interval is in minutes and at least 5, so both an empty cell and 4 show 0 h 5 min.
        QTest::newRow("4") << "4" << Pair{0, 5};
        QTest::newRow("60") << "60" << Pair{1, 0};
        QTest::newRow("90") << "90" << Pair{1, 30};
        // 1500 minutes are 25 hours; with 24 hour rows that ends at 23 h 59 min.
        QTest::newRow("1500") << "1500" << Pair{23, 59};
    }
    void webInterval()
    {
        QFETCH(QString, cell);
        QFETCH(Pair, rows);
        QCOMPARE(Of(WebIntervalOfCell(cell, 24, 60)), rows);
    }

    // Firmware-5 web link: hours row r stands for r - 1 hours, row 0 " NO";
    // the maximum's form follows its length.
    void webV500Times_data()
    {
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<Pair>("rows"); // hour row, minute row, minutes enabled
        QTest::addColumn<QString>("written");
        QTest::newRow("minimum empty") << false << "" << Pair{0, 0, 0} << "";
        QTest::newRow("minimum 0") << false << "0" << Pair{1, 0, 1} << "0";
        // 61 minutes are 1 hour and 1 minute: hour row 1 + 1 = 2, minute row 1.
        QTest::newRow("minimum 61") << false << "61" << Pair{2, 1, 1} << "61";
        // 24 hours would need row 25, but 25 rows end at row 24, which is 23 hours. The time
        // becomes 23:59, written back as 1439.
        QTest::newRow("minimum 1440") << false << "1440" << Pair{24, 59, 1} << "1439";
        QTest::newRow("maximum empty") << true << "" << Pair{0, 0, 0} << "";
        QTest::newRow("maximum 48 hours") << true << "48" << Pair{49, 0, 0} << "48";
        // Five characters mean minutes, fewer mean whole hours as with "48" above. Both give row
        // 49, but only the minute form enables the minutes, and its leading zero must survive the
        // way back.
        QTest::newRow("maximum 02880") << true << "02880" << Pair{49, 0, 1} << "02880";
        QTest::newRow("maximum 10080 minutes") << true << "10080" << Pair{168, 59, 1} << "10079";
        // 168 hours would need row 169, so the last row, 167 hours, is taken. The hour form has no
        // minutes to raise to 59.
        QTest::newRow("maximum 168 hours") << true << "168" << Pair{168, 0, 0} << "167";
        QTest::newRow("maximum five letters") << true << "abcde" << Pair{1, 0, 1} << "00000";
    }
    void webV500Times()
    {
        QFETCH(bool, maximum);
        QFETCH(QString, cell);
        QFETCH(Pair, rows);
        QFETCH(QString, written);
        // The row counts include the " NO" row: 169 leaves 0 to 167 hours for the maximum, 25
        // leaves 0 to 23 for the minimum.
        const WebTimeRows shown = maximum ? WebMaximumOfCell(cell, 169, 60) : WebMinimumOfCell(cell, 25, 60);
        QCOMPARE(Of(shown), rows);
        const QString back = maximum ? WebMaximumCell(shown.hourRow, shown.minuteRow, shown.minutesEnabled)
                                     : WebMinimumCell(shown.hourRow, shown.minuteRow);
        QCOMPARE(back, written);
    }

    void webV500MaximumForms()
    {
        QCOMPARE(WebMaximumCell(3, 0, true), QString("00120"));
        // With the minutes disabled the minute row 30 is ignored and row 13 is written as 12
        // hours.
        QCOMPARE(WebMaximumCell(13, 30, false), QString("12"));
        // Hour row 0 wins over the minute row and the flag: the cell is empty.
        QCOMPARE(WebMaximumCell(0, 30, true), QString());
    }

    void tamselEventsOfCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<Pair>("events");
        QTest::newRow("two") << "2131" << Pair{21, 31, -1};
        QTest::newRow("empty") << "" << Pair{-1, -1, -1};
        // One unreadable pair discards the whole cell, even the valid 21 before it.
        QTest::newRow("not a number") << "21a5" << Pair{-1, -1, -1};
        QTest::newRow("one character") << "5" << Pair{-1, -1, -1};
        // Events take two characters each; the odd 5 left over is dropped, and -1 fills the unused
        // places.
        QTest::newRow("three characters") << "215" << Pair{21, -1, -1};
        // Only three events are taken, so 99 is ignored, while the repeated 5 is kept.
        QTest::newRow("three events and more") << "05210599" << Pair{5, 21, 5};
    }
    void tamselEventsOfCell()
    {
        QFETCH(QString, cell);
        QFETCH(Pair, events);
        QCOMPARE(TamselEventsOfCell(cell), events);
    }

    void tamselEventsCell()
    {
        QCOMPARE(TamselEventsCell({}), QString());
        QCOMPARE(TamselEventsCell({5, 21, 5}), QString("052105"));
        // 0 is a real event and is written as "00"; only an empty list gives an empty cell.
        QCOMPARE(TamselEventsCell({0}), QString("00"));
    }

    // Rows per model, NONE not counted; 90 to 96 from firmware 4.05.
    void eventsPerModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("count");
        QTest::newRow("Fenna 4.04") << "Fenna" << "4.04" << 21;
        QTest::newRow("Fenna 4.05") << "Fenna" << "4.05" << 28;
        QTest::newRow("Quenda") << "Quenda" << "4" << 31;
        QTest::newRow("Ilvar") << "Ilvar" << "4.0" << 43;
        // A version that is no number adds no late events: 47 is the bare base list. An empty
        // version, in the next row, does get the seven more.
        QTest::newRow("Orvel") << "Orvel" << "abc" << 47;
        QTest::newRow("no model") << "" << "" << 54;
        QTest::newRow("other word, 5") << "Other" << "5" << 54;
        QTest::newRow("capitals") << "FENNA" << "4.99" << 28;
    }
    void eventsPerModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(int, count);
        const QList<int> events = TamselEvents::TamselEventNumbers(model, firmware);
        QCOMPARE(events.size(), count);
        QVERIFY(!events.contains(86));
        // Every number offered must have a text; the message names the one that has none.
        for (int event : events)
            QVERIFY2(!TamselEvents::TamselEventText(event, "EN").isEmpty(), qPrintable(QString::number(event)));
    }

    // The whole base list of each model, before the firmware tail.
    void eventListsPerModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("events");
        const auto span = [](int first, int last) {
            QList<int> numbers;
            for (int n = first; n <= last; ++n)
                numbers << n;
            return numbers;
        };
        // Shared by three of the models; Fenna has only some of the 40s and 50s and so spells out
        // its own list.
        const QList<int> common = span(40, 43) + span(50, 53) + span(70, 73) + QList<int>{75};
        QTest::newRow("Orvel") << "Orvel"
                               << span(0, 8) + span(10, 18) + span(21, 24) + span(31, 38) + common + span(80, 83);
        QTest::newRow("Fenna") << "Fenna"
                               << QList<int>{0, 10, 21, 23, 31, 33, 35, 37, 40, 43, 50, 53} + span(70, 73) +
                                      QList<int>{75} + span(80, 83);
        QTest::newRow("Quenda") << "Quenda" << QList<int>{0, 10} + span(21, 24) + span(31, 38) + common + span(80, 83);
        // The order counts in the comparison: 84 and 85 stand between 81 and 82 and must not be
        // sorted.
        QTest::newRow("Ilvar") << "Ilvar"
                               << span(0, 4) + span(10, 14) + span(21, 24) + span(31, 38) + common +
                                      QList<int>{80, 81, 84, 85, 82, 83, 87, 88};
    }
    void eventListsPerModel()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, events);
        QCOMPARE(TamselEvents::TamselEventNumbers(model, "4.04"), events);
        const QList<int> tail{90, 91, 92, 93, 94, 95, 96};
        // The late events follow the base list as one block, whatever the model's own order.
        QCOMPARE(TamselEvents::TamselEventNumbers(model, "4.05"), events + tail);
    }

    void eventOrderAndTexts()
    {
        const QList<int> ilvar = TamselEvents::TamselEventNumbers("Ilvar", "4");
        // Firmware 4 is below 4.05, so the list from 80 to its end holds no late events.
        QCOMPARE(ilvar.mid(ilvar.indexOf(80)), (QList<int>{80, 81, 84, 85, 82, 83, 87, 88}));
        QCOMPARE(TamselEvents::TamselEventNumbers("Fenna", "5").last(), 96);
        QCOMPARE(TamselEvents::TamselEventText(90, "EN"), QString("Device Start-up\r"));
        QCOMPARE(TamselEvents::TamselEventText(37, "EN"), QString("Rising (Above) Pulse Counter 1"));
        QVERIFY(TamselEvents::TamselEventText(86, "EN").isEmpty());
    }
};

QTEST_MAIN(TestPolicyRules)
#include "tst_rules.moc"
