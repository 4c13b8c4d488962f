// The lists the Channels forms share: the activation-time popups and their
// stored seconds, the audio popups and their tags, and the cell encodings.
#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/records/MainModule.h"
#include "tests/support/Headless.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace ChannelsLists;

namespace {

// Three time popups as the window fills them; with `following` the hours
// and minutes popups keep the " 00 s" row as their change handling does.
struct TimeSet {
    // Index 0 is hours, 1 minutes, 2 seconds, the same numbers FillActivationTimePopup and
    // ActivationTimeRows take. The set owns the popups.
    std::unique_ptr<QComboBox> popups[3];
    // Connecting waits until all three popups exist and are filled, since the handler calls set()
    // and would otherwise pass on null pointers. The handler also captures this, so a following
    // set has to stay at the address where it was built. The seconds popup gets no handler: its
    // rows depend on the other two.
    explicit TimeSet(bool following)
    {
        for (int i = 0; i < 3; ++i) {
            popups[i] = std::make_unique<QComboBox>();
            FillActivationTimePopup(popups[i].get(), i);
        }
        if (following) {
            for (int i = 0; i < 2; ++i)
                QObject::connect(popups[i].get(), &QComboBox::currentIndexChanged, [this] { UpdateSecondsRow(set()); });
        }
    }
    // Lends plain pointers, valid only as long as this TimeSet lives.
    TimePopups set() const { return {popups[0].get(), popups[1].get(), popups[2].get()}; }
    QString shown() const
    {
        // A popup with no current row adds an empty string, so a text ending in "|" means that no
        // seconds row is chosen.
        return popups[0]->currentText() + "|" + popups[1]->currentText() + "|" + popups[2]->currentText();
    }
};

} // namespace

// QtTest runs the private slots; one with a matching _data slot runs once per row of that table.
// Each test builds its own widgets, so no popup state passes from one to the next.
class TestChannelsLists : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this slot once before the tests, so the mode is set before the first widget is
    // made.
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }

    void popupRows()
    {
        QCOMPARE(ActivationTimeRows(0).size(), 18);
        QCOMPARE(ActivationTimeRows(0).first(), QString(" 00 h"));
        QCOMPARE(ActivationTimeRows(0).last(), QString(" 17 h"));
        QCOMPARE(ActivationTimeRows(1).size(), 60);
        QCOMPARE(ActivationTimeRows(1).last(), QString(" 59 m"));
        // Seconds start at 1 here, because with 0 h and 0 min a " 00 s" row would offer a time of
        // zero. That leaves 59 rows, and the initial " 03 s" is row 2, not row 3.
        QCOMPARE(ActivationTimeRows(2).size(), 59);
        QCOMPARE(ActivationTimeRows(2).first(), QString(" 01 s"));
        TimeSet time(false);
        QCOMPARE(time.shown(), QString(" 00 h| 00 m| 03 s"));
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "3600" << 3600;
        QTest::newRow("blanks and tail") << "  12s" << 12;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("fraction") << "3.7" << 3;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // Too large for an int: the result stops at the maximum instead of wrapping round.
        QTest::newRow("huge") << "99999999999999" << std::numeric_limits<int>::max();
    }
    void leadingNumber()
    {
        QFETCH(QString, cell);
        QFETCH(int, value);
        QCOMPARE(LeadingNumber(cell), value);
    }

    void activationSeconds_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("secondsRow");
        QTest::addColumn<int>("secondsRows");
        QTest::addColumn<int>("total");
        // The row count decides what a row means. In a list of 59, row 0 is 1 s, so row 2 gives 3
        // s; in a list of 60, row 0 is 0 s.
        QTest::newRow("3 s of 59 rows") << 0 << 0 << 2 << 59 << 3;
        QTest::newRow("first row of 59") << 0 << 0 << 0 << 59 << 1;
        QTest::newRow("1 h, 0 s row") << 1 << 0 << 0 << 60 << 3600;
        QTest::newRow("2 min") << 0 << 2 << 0 << 60 << 120;
        // 17 * 3600 + 59 * 60 + 59 = 64799, the longest time the popups can show.
        QTest::newRow("largest") << 17 << 59 << 59 << 60 << 64799;
        // Row -1, no selection, counts as 0 s whatever the list length; taking it as an ordinary
        // row of 60 would give 3599 in the next case.
        QTest::newRow("no seconds row of 59") << 0 << 1 << -1 << 59 << 60;
        QTest::newRow("no seconds row of 60") << 1 << 0 << -1 << 60 << 3600;
    }
    void activationSeconds()
    {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, secondsRow);
        QFETCH(int, secondsRows);
        QFETCH(int, total);
        QCOMPARE(ActivationSeconds(hours, minutes, secondsRow, secondsRows), total);
    }

    // A stored time shown and read back, with and without the change
    // handling that keeps the " 00 s" row.
    void showAndReadTime_data()
    {
        QTest::addColumn<bool>("following");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("3 s") << true << "3" << " 00 h| 00 m| 03 s" << "3";
        QTest::newRow("1 h") << true << "3600" << " 01 h| 00 m| 00 s" << "3600";
        // Without the handler the seconds list keeps its 59 rows and has none for 0 s, so the
        // popup goes blank. Reading back still gives 3600, as a blank counts as 0 s.
        QTest::newRow("1 h, popups disabled") << false << "3600" << " 01 h| 00 m|" << "3600";
        QTest::newRow("1 min, popups disabled") << false << "60" << " 00 h| 01 m|" << "60";
        QTest::newRow("largest") << true << "64799" << " 17 h| 59 m| 59 s" << "64799";
        // One second past the longest time: the popups stop at 64799, and that value is written
        // back in place of the stored one.
        QTest::newRow("18 h") << true << "64800" << " 17 h| 59 m| 59 s" << "64799";
        QTest::newRow("beyond 65535") << true << "99999" << " 17 h| 59 m| 59 s" << "64799";
        // Hours and minutes at 0 allow no " 00 s" row even with the handler, so zero shows as a
        // blank and is written as "0".
        QTest::newRow("zero") << true << "0" << " 00 h| 00 m|" << "0";
        QTest::newRow("negative") << true << "-5" << " 00 h| 00 m|" << "0";
        QTest::newRow("no number") << true << "x" << " 00 h| 00 m|" << "0";
        QTest::newRow("with minutes") << true << "125" << " 00 h| 02 m| 05 s" << "125";
    }
    void showAndReadTime()
    {
        QFETCH(bool, following);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        TimeSet time(following);
        ShowActivationTime(time.set(), cell);
        QCOMPARE(time.shown(), shown);
        // "stored" is a fallback that no row expects, so a result taken from it instead of the
        // popups would fail the comparison.
        QCOMPARE(ActivationTimeCell(time.set(), "stored"), written);
    }

    void secondsRowFollowsHoursAndMinutes()
    {
        TimeSet time(true);
        time.popups[0]->setCurrentIndex(1);
        QCOMPARE(time.popups[2]->count(), 60);
        // The added " 00 s" row pushes the others down by one; the chosen text has to stay, so the
        // index moves from 2 to 3.
        QCOMPARE(time.popups[2]->currentText(), QString(" 03 s"));
        time.popups[2]->setCurrentIndex(0);
        time.popups[0]->setCurrentIndex(0);
        // Back at 0 h and 0 min the chosen " 00 s" row disappears, and the selection moves to " 01
        // s" rather than to a blank.
        QCOMPARE(time.popups[2]->count(), 59);
        QCOMPARE(time.popups[2]->currentText(), QString(" 01 s"));
    }

    // Popups without rows cannot show a time: the stored cell stays.
    void emptyPopupsKeepTheStoredTime()
    {
        QComboBox a, b, c;
        ShowActivationTime({&a, &b, &c}, "3");
        QCOMPARE(ActivationTimeCell({&a, &b, &c}, "3"), QString("3"));
    }

    void audioLists_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("rows");
        QTest::newRow("Orvel") << "Orvel" << 11;
        QTest::newRow("Fenna") << "Fenna" << 2;
        QTest::newRow("Quenda") << "Quenda" << 2;
        QTest::newRow("Ilvar, lower case") << "ilvar" << 2;
        QTest::newRow("no model") << "" << 11;
    }
    void audioLists()
    {
        QFETCH(QString, model);
        QFETCH(int, rows);
        QComboBox popup;
        // True means the list was rebuilt. Whatever the length, "0" comes first and "V" last.
        QVERIFY(BringAudioList(&popup, model, "EN"));
        QCOMPARE(popup.count(), rows);
        QCOMPARE(popup.itemData(0).toString(), QString("0"));
        QCOMPARE(popup.itemText(0), QString("No Audio"));
        QCOMPARE(popup.itemData(rows - 1).toString(), QString("V"));
        QVERIFY(!BringAudioList(&popup, model, "EN")); // the right count stays
    }

    void audioChoice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::newRow("voice") << "Orvel" << "V" << "Voice" << "V";
        QTest::newRow("voice, lower case") << "Fenna" << "v" << "Voice" << "V";
        QTest::newRow("tone 5") << "Orvel" << "5" << "Tone 5" << "5";
        // The short list has no row for tone 5, so the first row is chosen and "0" replaces the
        // stored "5" on reading.
        QTest::newRow("tone 5 on a short list") << "Fenna" << "5" << "No Audio" << "0";
        QTest::newRow("empty") << "Orvel" << "" << "No Audio" << "0";
        QTest::newRow("other text") << "Orvel" << "x" << "No Audio" << "0";
    }
    void audioChoice()
    {
        QFETCH(QString, model);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        QComboBox popup;
        BringAudioList(&popup, model, "EN");
        ChooseAudio(&popup, stored);
        QCOMPARE(popup.currentText(), shown);
        QCOMPARE(AudioCell(&popup, stored), written);
    }

    void cellsWithoutAChoice()
    {
        QComboBox empty;
        // With no current row the second or third argument, the stored cell, comes back unchanged.
        QCOMPARE(AudioCell(&empty, "7"), QString("7"));
        QCOMPARE(RowCell(&empty, 1, "12"), QString("12"));
        QComboBox blanks;
        blanks.addItem("Voice", " V ");
        // Row data is trimmed before it is written, and the current row wins over the stored "0".
        QCOMPARE(AudioCell(&blanks, "0"), QString("V"));
        QRadioButton disable;
        // The button stands for "disable", so the cell is its inverse: unchecked writes "1".
        QCOMPARE(EnableCell(&disable), QString("1"));
        disable.setChecked(true);
        QCOMPARE(EnableCell(&disable), QString("0"));
        QVERIFY(IsNotApplicable("Z"));
        QVERIFY(!IsNotApplicable(""));
    }

    void flagsAndModes()
    {
        QVERIFY(IsOne("1"));
        QVERIFY(IsOne(" 1abc"));
        QVERIFY(IsOne("1.0"));
        // The comparison uses the fractional value; LeadingNumber would cut "1.5" to 1 and accept
        // it.
        QVERIFY(!IsOne("1.5"));
        QVERIFY(!IsOne(""));
        QVERIFY(!IsOne("-1"));
        QCOMPARE(LeadingValue("-2.5 V"), -2.5);
        QCOMPARE(LeadingValue("3."), 3.0);
        QVERIFY(AnalogModeOfCell("0") == AnalogMode::Disabled);
        QVERIFY(AnalogModeOfCell("2") == AnalogMode::Ntc);
        // The mode cell is matched as exact text: a leading blank is enough to miss "2" and fall
        // to Analog, as the empty cell does.
        QVERIFY(AnalogModeOfCell(" 2") == AnalogMode::Analog);
        QVERIFY(AnalogModeOfCell("") == AnalogMode::Analog);
        QCOMPARE(OutputNumberOfRecord("H024"), QString("4"));
        QCOMPARE(OutputNumberOfRecord("h022"), QString("2"));
        QCOMPARE(OutputNumberOfRecord("H021"), QString("1"));
        // A record outside the known ones gets "1", not its own last digit.
        QCOMPARE(OutputNumberOfRecord("H025"), QString("1"));
    }

    // A mask holds typing to its number of digits; the program's own text
    // stays as it is; the empty mask frees the field.
    void fieldMask()
    {
        QLineEdit field;
        SetFieldMask(&field, "####");
        QCOMPARE(FieldMask(&field), QString("####"));
        // The letter and the minus are refused, and the 5 comes after four digits are already in:
        // "1234" remains.
        QTest::keyClicks(&field, "12a-345");
        QCOMPARE(field.text(), QString("1234"));
        // QLineEdit applies a validator to typing, not to setText, so the minus gets through.
        field.setText("-40");
        QCOMPARE(field.text(), QString("-40"));
        SetFieldMask(&field, "");
        field.clear();
        QTest::keyClicks(&field, "-4a");
        QCOMPARE(field.text(), QString("-4a"));
        SetFieldMask(&field, "##");
        SetFieldMask(&field, "#####");
        field.clear();
        QTest::keyClicks(&field, "1234567");
        QCOMPARE(field.text(), QString("12345"));
        // Setting a mask again must replace the field's validator; leftovers would pile up as
        // children of the field.
        QCOMPARE(field.findChildren<QValidator *>().size(), 1);
    }
};

// The macro creates the application object the widgets need before running the tests. As the
// Q_OBJECT class is defined in this .cpp, its moc output has to be included after it.
QTEST_MAIN(TestChannelsLists)
#include "tst_lists.moc"
