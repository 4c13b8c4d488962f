// The Channels forms of the analog inputs, counters, relay outputs, battery
// and temperature, and geofence: what each control shows for the stored
// cells, the model's lists, the fields the model lacks, and the panel entry.
#include "tests/pages-channels/ChannelsFixture.h"

#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/PictureCache.h"
#include "tests/support/FormProbes.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace channelstest;
using ChannelsLists::FieldMask;

namespace {

// Fills the row of the record from the given column on.
void SetCells(const QString &id, int first, const QStringList &cells)
{
    // Item i goes to column first + i: SetCells("H011", 7, {"10", "20"}) writes columns 7 and 8
    // and leaves the rest of the row alone. The tests call it before Show, which brings the cells
    // into the form.
    const int row = RowOf(id);
    for (int i = 0; i < cells.size(); ++i)
        List()->SetCell(row, first + i, cells.at(i));
}

// Joins the hours, minutes and seconds rows as shown. The row texts start with a space, so 3725
// seconds (3600 + 2 * 60 + 5) gives " 01 h| 02 m| 05 s".
QString TimeShown(QComboBox *(WindowMain::*popup)(int) const)
{
    return (W()->*popup)(0)->currentText() + "|" + (W()->*popup)(1)->currentText() + "|" +
           (W()->*popup)(2)->currentText();
}

// Closes the form, so that the next Show is an entry to the panel even for the same record.
void LeavePanel() { W()->PagePanelChannels()->SetValue(0); }

// The ways text is pasted into a field.
enum PasteWay { ByMenu, ByShortcut, ByDrop };

} // namespace

// Most tests here follow one pattern: SetCells or a "z" tag prepares a row of the list, Show fills
// the form from it, and the checks read the controls. Many also check that RowEditPending is false
// afterwards, because filling a form must not count as an edit by the user. Tests that call Show
// twice are usually about what differs between entering a panel and moving to another record of
// the same panel.
class TestChannelsForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QStringLiteral takes a string literal only, so IMAGES_FOLDER must be defined as a quoted
        // string.
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        OpenWindow();
    }
    // Qt Test calls this before each data row as well as before each plain test, so a row starts
    // from the Orvel factory records. The header's record label is not reset here, which some
    // output tests have to allow for.
    void init() { Reset(); }

    // A click on the row of a record the model lacks is taken and shows
    // nothing; a click on a present row shows its record.
    void clicksOnAbsentAndPresentRows()
    {
        Show("H001");
        // The tag "z" on a row marks a record the model lacks; the same tag on a cell marks a
        // single field. Rows count from 0, so row 2 is the third record.
        List()->SetRowTag(2, QString("z"));
        // True means the handler has taken the click. Selection and header must both stay on H001,
        // the record shown before.
        QVERIFY(W()->ChannelsListbox_CellClick(List(), 2, 1, 3, 3));
        QCOMPARE(ModuleChannels::SelectedRow, 0);
        QCOMPARE(W()->LblChannelsIndex()->text(), QString("H001"));
        // False lets the click go on as usual, though the handler has already selected row 3 and
        // shown its record, H004.
        QVERIFY(!W()->ChannelsListbox_CellClick(List(), 3, 1, 3, 3));
        QCOMPARE(ModuleChannels::SelectedRow, 3);
        QCOMPARE(W()->LblChannelsIndex()->text(), QString("H004"));
    }

    void sectionIcons_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("icon");
        QTest::newRow("analog") << "H011" << "analog";
        // A counter input shows the digital icon; the counter icon belongs to the time and pulse
        // counters.
        QTest::newRow("counter input") << "H015" << "digital";
        QTest::newRow("time counter") << "H016" << "counter";
        QTest::newRow("pulse counter") << "H019" << "counter";
        QTest::newRow("output") << "H021" << "output";
        QTest::newRow("battery") << "H010" << "battery";
        QTest::newRow("temperature") << "H013" << "temperature";
        QTest::newRow("geofence") << "H020" << "geofence";
    }
    void sectionIcons()
    {
        QFETCH(QString, id);
        QFETCH(QString, icon);
        const QHash<QString, const QPixmap *> icons{{"analog", IconAnalog()},   {"digital", IconDigital()},
                                                    {"counter", IconCounter()}, {"output", IconOutput()},
                                                    {"battery", IconBattery()}, {"temperature", IconTemperature()},
                                                    {"geofence", IconGeofence()}};
        // Set to true on purpose: the last check then proves that showing a record clears the
        // flag, and not just that nobody set it.
        MainModule::RowEditPending = true;
        Show(id);
        // This compares pointers, so the canvas has to use the very pixmap the icon function
        // returns; an equal copy would fail.
        QCOMPARE(W()->CanvasChannelsIcon()->Backdrop(), icons.value(icon));
        QCOMPARE(W()->LblChannelsIndex()->text(), id);
        QCOMPARE(W()->LblGroupChannelsPrompt1()->text(), List()->Cell(RowOf(id), 1));
        // The panel's value is the number of the form, so this checks that the record opened the
        // form of its own family.
        QCOMPARE(W()->PagePanelChannels()->Value(), ModuleChannels::ChannelsFormOfRecord(id));
        QVERIFY(!MainModule::RowEditPending);
    }

    // Analog inputs

    void analogInput_data()
    {
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("hysteresis");
        QTest::addColumn<QString>("zero");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("unitField");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("hystShown");
        QTest::addColumn<QString>("zeroShown");
        const QString c = QStringLiteral("\u00B0C"), f = QStringLiteral("\u00B0F");
        // Both NTC hints cover the same span: -40 is equal on the two scales, and 60 °C is 60 *
        // 1.8 + 32 = 140 °F. The zero of 90 is the last row of its list and is still taken.
        QTest::newRow("NTC f") << "2" << "f" << "1" << "90" << 2 << "" << f << "-40...140" + f << "1" << "90";
        // The zero of 91 is one past the last row and shows as 0, while the hysteresis of 10 is
        // the last row of 1 to 10 and stays.
        QTest::newRow("NTC C") << "2" << "C" << "10" << "91" << 2 << "" << c << "-40...60" + c << "10" << "0";
        // Without a unit an NTC input counts as Celsius. Hysteresis 0 lies below the first row, 1,
        // and shows as 3; a zero of -1 shows as 0.
        QTest::newRow("NTC no unit") << "2" << "" << "0" << "-1" << 2 << "" << c << "-40...60" + c << "3" << "0";
        // Any NTC unit tried here other than "f" gives Celsius, even "K". Hysteresis 11 is past
        // the list and falls back to 3 like the 0 above.
        QTest::newRow("NTC other") << "2" << "K" << "11" << "x" << 2 << "" << c << "-40...60" + c << "3" << "0";
        QTest::newRow("analog") << "1" << "bar" << "abc" << "45" << 1 << "bar" << "bar" << "0...99999" << "3"
                                << "45";
        // An enable cell that is neither 0 nor 2 selects the plain analog radio, so 5 acts like 1.
        QTest::newRow("5 is analog") << "5" << "V" << "4" << "0" << 1 << "V" << "V" << "0...99999" << "4" << "0";
        // A disabled input keeps its unit text and gets the hint of a plain analog input.
        QTest::newRow("disabled") << "0" << "mA" << "2" << "3" << 0 << "mA" << "mA" << "0...99999" << "2" << "3";
    }
    void analogInput()
    {
        QFETCH(QString, enable);
        QFETCH(QString, unit);
        QFETCH(QString, hysteresis);
        QFETCH(QString, zero);
        QFETCH(int, radio);
        QFETCH(QString, unitField);
        QFETCH(QString, unitLabel);
        QFETCH(QString, help);
        QFETCH(QString, hystShown);
        QFETCH(QString, zeroShown);
        // The unit labels cut their text to fit, so a fixed width keeps the expected text
        // independent of the layout.
        W()->LblChannelsAnalogInputsEditThrBunit()->resize(83, 20);
        // Columns 2 to 13 in order: enable, name, time, audio B, audio A, threshold B, threshold
        // A, hysteresis, zero, top, unit and trace. B comes before A both for the audio and for
        // the thresholds.
        SetCells("H012", 2, {enable, "Tank", "3725", "5", "V", "-5", "50", hysteresis, zero, "400", unit, "Tank low"});
        Show("H012");
        QVERIFY(W()->RBChannelsAnalogInputsEnable(radio)->isChecked());
        QCOMPARE(W()->TFChannelsAnalogInputsEditName()->text(), QString("Tank"));
        QCOMPARE(TimeShown(&WindowMain::ComboChannelsAnalogInputsEditTime), QString(" 01 h| 02 m| 05 s"));
        QCOMPARE(W()->ComboChannelsAnalogInputsEditAudioB()->currentText(), QString("Tone 5"));
        QCOMPARE(W()->ComboChannelsAnalogInputsEditAudioA()->currentText(), QString("Voice"));
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->text(), QString("50"));
        QCOMPARE(W()->ComboChannelsAnalogInputsEditHyst()->currentText(), hystShown);
        QCOMPARE(W()->ComboChannelsAnalogInputsEditZero()->currentText(), zeroShown);
        QCOMPARE(W()->TFChannelsAnalogInputsEditTop()->text(), QString("400"));
        QCOMPARE(W()->TFChannelsAnalogInputsEditUnit()->text(), unitField);
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrBunit()->text(), unitLabel);
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), unitLabel);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->toolTip(), help);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->toolTip(), help);
        QCOMPARE(W()->TFChannelsAnalogInputsEditTrace()->text(), QString("Tank low"));
        // Radio 1 of the NTC pair is Fahrenheit and radio 0 Celsius. They are checked for NTC
        // inputs only, as the other kinds take their unit from the text field.
        if (radio == 2)
            QVERIFY(W()->RBChannelsAnalogInputsNTC(unit == "f" ? 1 : 0)->isChecked());
        QVERIFY(!MainModule::RowEditPending);
        // What the form shows is what the writer stores.
        MainModule::DeviceModel = "Orvel";
        // The answer has to be queued before the write, so that a question from the writer finds
        // its Yes and the test does not depend on a user.
        platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
        ModuleChannels::WriteChannelsRecord();
        // The writer stores the radio and not the old cell: an enable of 5 was shown as analog and
        // comes back as 1.
        QCOMPARE(Cells("H012").value(2), radio == 0 ? QString("0") : radio == 2 ? QString("2") : QString("1"));
        // The seconds are put together again from the three popups: 1 * 3600 + 2 * 60 + 5 = 3725.
        QCOMPARE(Cells("H012").value(4), QString("3725"));
        // For NTC the unit is written from the radio pair, so "f" comes back as "F", and both an
        // empty unit and "K" come back as "C". The other kinds get their own text back unchanged.
        QCOMPARE(Cells("H012").value(12), radio == 2 ? (unit == "f" ? QString("F") : QString("C")) : unit);
    }

    // The thresholds' mask follows the record's mode; a unit wider than the
    // labels is cut there and stays whole in its field.
    void analogThresholdsAndLongUnit()
    {
        W()->LblChannelsAnalogInputsEditThrBunit()->resize(83, 20);
        SetCells("H011", 2, {"2"});
        Show("H011");
        // NTC thresholds may be negative, as their range starts at -40, so the field has no mask.
        // A plain analog threshold has a mask of five places, enough for its largest value, 99999.
        QCOMPARE(FieldMask(W()->TFChannelsAnalogInputsEditThrB()), QString());
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->text(), QString("0"));
        const QString unit = "WWWWWWWWWW";
        SetCells("H012", 2, {"1"});
        SetCells("H012", 12, {unit});
        Show("H012");
        QCOMPARE(FieldMask(W()->TFChannelsAnalogInputsEditThrA()), QString("#####"));
        // The test writes only columns 2 and 12 of this row, so the 10 comes from the factory
        // record.
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->text(), QString("10"));
        QCOMPARE(W()->TFChannelsAnalogInputsEditUnit()->text(), unit);
        QVERIFY(W()->LblChannelsAnalogInputsEditThrBunit()->text().endsWith("..."));
        // Only the B label was given a fixed width above, yet both labels must carry the same cut
        // text.
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), W()->LblChannelsAnalogInputsEditThrBunit()->text());
    }

    // Entering the panel applies the marks and the model's lists; moving to
    // the other input of the panel keeps them. An NTC input entering the
    // panel hides the scaling fields even when NTC is chosen already.
    void analogPanelEntry()
    {
        QComboBox *audioB = W()->ComboChannelsAnalogInputsEditAudioB();
        // An empty list makes the refill visible: entering the panel has to bring the rows back.
        audioB->clear();
        Show("H011");
        // The eleven rows are "No Audio" at 0, the tones 1 to 9 at their own number, and "Voice"
        // at 10.
        QCOMPARE(audioB->count(), 11);
        // The mark is set on the hysteresis cell while the panel already shows H011. Moving on to
        // H012 is no entry, so the popup must stay visible until the panel is left.
        List()->SetCellTag(RowOf("H012"), 9, QString("z"));
        // A tell-tale: a refill of the list would put "Voice" back into this row.
        audioB->setItemText(10, "kept");
        Show("H012");
        QVERIFY(!W()->ComboChannelsAnalogInputsEditHyst()->isHidden());
        QCOMPARE(audioB->itemText(10), QString("kept"));
        LeavePanel();
        Show("H012");
        QVERIFY(W()->ComboChannelsAnalogInputsEditHyst()->isHidden());
        QVERIFY(W()->LblChannelsAnalogInputsEditHyst()->isHidden());
        // A mark hides the controls of its own field; the zero next to the hysteresis stays.
        QVERIFY(!W()->ComboChannelsAnalogInputsEditZero()->isHidden());

        SetCells("H011", 2, {"2"});
        // The first Show moves the form to NTC. After LeavePanel the second finds that radio
        // checked already, so hiding the scaling fields cannot depend on the radio changing.
        Show("H011");
        LeavePanel();
        Show("H011");
        for (QWidget *scaling : std::initializer_list<QWidget *>{
                 W()->ComboChannelsAnalogInputsEditZero(), W()->LblChannelsAnalogInputsEditZero(),
                 W()->TFChannelsAnalogInputsEditTop(), W()->TFChannelsAnalogInputsEditUnit()})
            QVERIFY(scaling->isHidden());
        QVERIFY(!W()->CanvasChannelsAnalogInputsNTC()->isHidden());
        // Column 12 is the unit. For an NTC input its mark hides the NTC canvas, again only on the
        // next entry.
        List()->SetCellTag(RowOf("H011"), 12, QString("z"));
        LeavePanel();
        Show("H011");
        QVERIFY(W()->CanvasChannelsAnalogInputsNTC()->isHidden());
    }

    // Activation time, on the time counters (the same rule for every form)

    void activationTime_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // With hours and minutes at 0 the seconds list starts at " 01 s", so 3 seconds stands in
        // the third row and not the fourth.
        QTest::newRow("3 s") << "3" << " 00 h| 00 m| 03 s";
        QTest::newRow("1 h 2 m 5 s") << "3725" << " 01 h| 02 m| 05 s";
        // 65535 seconds would be 18 h 12 m 15 s, but the longest time the popups hold is 17 h 59 m
        // 59 s, which is 64799 seconds.
        QTest::newRow("largest") << "65535" << " 17 h| 59 m| 59 s";
        // The first value past that limit, 64799 + 1, already shows as the limit.
        QTest::newRow("18 h") << "64800" << " 17 h| 59 m| 59 s";
        // The value is limited, not wrapped: cut to 16 bits, 700000 would be 44640 and show as 12
        // h 24 m.
        QTest::newRow("beyond 16 bits") << "700000" << " 17 h| 59 m| 59 s";
        QTest::newRow("65 s") << "65" << " 00 h| 01 m| 05 s";
    }
    void activationTime()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        SetCells("H016", 4, {stored});
        Show("H016");
        QCOMPARE(TimeShown(&WindowMain::ComboChannelsTimeCountersEditTime), shown);
        // The counter input has popups of its own, so the same stored value is tried on a second
        // form.
        SetCells("H014", 4, {stored});
        Show("H014");
        QCOMPARE(TimeShown(&WindowMain::ComboChannelsCounterInputsEditTime), shown);
    }
    void negativeTimeShowsZero()
    {
        SetCells("H017", 4, {"-5"});
        Show("H017");
        QCOMPARE(W()->ComboChannelsTimeCountersEditTime(0)->currentIndex(), 0);
        QCOMPARE(W()->ComboChannelsTimeCountersEditTime(1)->currentIndex(), 0);
        // 59 seconds rows while hours and minutes are 0: no row for 0
        // seconds, so none is chosen.
        QCOMPARE(W()->ComboChannelsTimeCountersEditTime(2)->count(), 59);
        QCOMPARE(W()->ComboChannelsTimeCountersEditTime(2)->currentIndex(), -1);
    }

    // Counter inputs

    void counterInput_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("closingShown");
        QTest::addColumn<QString>("openingShown");
        QTest::newRow("Orvel") << "Orvel" << "1" << "V" << "3" << false << "Voice" << "Tone 3";
        QTest::newRow("disabled") << "Orvel" << "0" << "0" << "9" << true << "No Audio" << "Tone 9";
        // Quenda's list holds just "No Audio" and "Voice", so tone 5 has no row and falls back to
        // "No Audio". The enable of 2 counts as enabled.
        QTest::newRow("Quenda, 5") << "Quenda" << "2" << "5" << "V" << false << "No Audio" << "Voice";
        // An empty enable cell counts as enabled too: of the values tried, only "0" disables.
        QTest::newRow("Ilvar, empty") << "Ilvar" << "" << "" << "x" << false << "No Audio" << "No Audio";
    }
    void counterInput()
    {
        QFETCH(QString, model);
        QFETCH(QString, enable);
        QFETCH(QString, closing);
        QFETCH(QString, opening);
        QFETCH(bool, disabled);
        QFETCH(QString, closingShown);
        QFETCH(QString, openingShown);
        // init() has loaded the Orvel records, so the row's own model needs a second Reset. That
        // also closes the panel, and the Show below then fills the lists for this model.
        Reset(model);
        // Columns 2 to 7: enable, name, time, closing audio, opening audio and trace. The 125
        // seconds are 2 m 5 s, which the minutes popup must show as " 02 m".
        SetCells("H014", 2, {enable, "Flow", "125", closing, opening, "Flow on"});
        Show("H014");
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioCls()->count(), model == "Orvel" ? 11 : 2);
        QCOMPARE(W()->RBChannelsCounterInputsEnable(0)->isChecked(), disabled);
        QCOMPARE(W()->RBChannelsCounterInputsEnable(1)->isChecked(), !disabled);
        QCOMPARE(W()->TFChannelsCounterInputsEditName()->text(), QString("Flow"));
        QCOMPARE(W()->ComboChannelsCounterInputsEditTime(1)->currentText(), QString(" 02 m"));
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioCls()->currentText(), closingShown);
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioOpn()->currentText(), openingShown);
        QCOMPARE(W()->TFChannelsCounterInputsUsersEditTrace()->text(), QString("Flow on"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // From an Orvel to a Quenda configuration the lists shrink at the next
    // entry to the panel, not before.
    void audioListsFollowTheModelOnEntry()
    {
        Show("H014");
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioOpn()->count(), 11);
        // The model changes while the panel is open, so the next Show of H014 still finds the
        // eleven Orvel rows.
        MainModule::DeviceModel = "Quenda";
        Show("H014");
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioOpn()->count(), 11);
        // H016 belongs to the time counters' panel. Going there and back makes the next Show of
        // H014 an entry, and the lists shrink to two rows.
        Show("H016");
        Show("H014");
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioCls()->count(), 2);
        QCOMPARE(W()->ComboChannelsCounterInputsEditAudioOpn()->count(), 2);
    }

    void counterInputMarks()
    {
        // One mark can cover several controls: column 4 hides the time's label with its three
        // popups, and column 2 hides both enable radios.
        List()->SetCellTag(RowOf("H015"), 4, QString("z"));
        List()->SetCellTag(RowOf("H015"), 2, QString("z"));
        Show("H015");
        QVERIFY(W()->LblChannelsCounterInputsEditTime()->isHidden());
        for (int i = 0; i < 3; ++i)
            QVERIFY(W()->ComboChannelsCounterInputsEditTime(i)->isHidden());
        QVERIFY(W()->RBChannelsCounterInputsEnable(0)->isHidden());
        QVERIFY(W()->RBChannelsCounterInputsEnable(1)->isHidden());
        // The fields without a mark stay visible, so hiding two columns must not spill over to
        // their neighbours.
        QVERIFY(!W()->TFChannelsCounterInputsEditName()->isHidden());
        QVERIFY(!W()->ComboChannelsCounterInputsEditAudioCls()->isHidden());
        Show("H014"); // same panel: the marks stay
        QVERIFY(W()->LblChannelsCounterInputsEditTime()->isHidden());
    }

    // Time counters

    void timeCounter_data()
    {
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("selfReset");
        QTest::addColumn<QString>("thresholdShown");
        QTest::addColumn<bool>("checked");
        // The threshold field holds at most 999999, so 1000000 is brought down to it.
        QTest::newRow("a million") << "1000000" << "1" << "999999" << true;
        QTest::newRow("largest") << "999999" << "0" << "999999" << false;
        // Negative thresholds show as 0. A self reset of 2 leaves the box unchecked.
        QTest::newRow("negative") << "-3" << "2" << "0" << false;
        QTest::newRow("empty") << "" << "" << "0" << false;
        QTest::newRow("no number") << "abc" << "x" << "0" << false;
        // Digits at the start are used up to the first other character, so "120min" gives 120,
        // while "abc" has none and gives 0. For the self reset only the exact text "1" checks the
        // box in these rows; "1.5" does not.
        QTest::newRow("digits and letters") << "120min" << "1.5" << "120" << false;
    }
    void timeCounter()
    {
        QFETCH(QString, threshold);
        QFETCH(QString, selfReset);
        QFETCH(QString, thresholdShown);
        QFETCH(bool, checked);
        // Columns 2 to 8: enable, name, time, audio, threshold, self reset and trace.
        SetCells("H017", 2, {"1", "Pump", "3", "4", threshold, selfReset, "Pump hours"});
        Show("H017");
        QVERIFY(W()->RBChannelsTimeCountersEnable(1)->isChecked());
        QCOMPARE(W()->TFChannelsTimeCountersEditName()->text(), QString("Pump"));
        QCOMPARE(W()->ComboChannelsTimeCountersEditAudio()->currentText(), QString("Tone 4"));
        QCOMPARE(W()->TFChannelsTimeCountersEditThr()->text(), thresholdShown);
        QCOMPARE(W()->CBChannelsTimeCountersEditAuto()->isChecked(), checked);
        QCOMPARE(W()->TFChannelsTimeCountersEditTrace()->text(), QString("Pump hours"));
        QVERIFY(!MainModule::RowEditPending);
    }

    void timeCounterMarks()
    {
        List()->SetCellTag(RowOf("H016"), 5, QString("z"));
        Show("H016");
        QVERIFY(W()->ComboChannelsTimeCountersEditAudio()->isHidden());
        QVERIFY(!W()->TFChannelsTimeCountersEditThr()->isHidden());
        QVERIFY(!W()->LblChannelsTimeCountersEditThr()->isHidden());
        // Taking the mark off and setting another has no effect on the open panel, so it is left
        // and entered again before the second group of checks.
        List()->SetCellTag(RowOf("H016"), 5, QString());
        List()->SetCellTag(RowOf("H016"), 6, QString("z"));
        LeavePanel();
        Show("H016");
        QVERIFY(!W()->ComboChannelsTimeCountersEditAudio()->isHidden());
        QVERIFY(W()->TFChannelsTimeCountersEditThr()->isHidden());
        QVERIFY(W()->LblChannelsTimeCountersEditThr()->isHidden());
        // Hiding the threshold leaves the self-reset box in place, although the box depends on the
        // threshold's value.
        QVERIFY(!W()->CBChannelsTimeCountersEditAuto()->isHidden());
    }

    // SELF RESET can be chosen on an enabled counter above threshold 0,
    // whatever the record shown before left in the box.
    void selfResetFollowsTheThreshold_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("thresholdBefore");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<bool>("selectable");
        // Here the threshold field reads 0 for both records, so its text does not change between
        // them. The box therefore cannot get its state from a change of that text alone.
        QTest::newRow("time, 0 after 0") << "H017" << "0" << "H016" << "1" << "0" << false;
        QTest::newRow("time, 0 after 5") << "H017" << "5" << "H016" << "1" << "0" << false;
        QTest::newRow("time, 1 after 0") << "H017" << "0" << "H016" << "1" << "1" << true;
        // The opposite case of an unchanged text: 5 after 5 must leave the box selectable.
        QTest::newRow("time, 5 after 5") << "H017" << "5" << "H016" << "1" << "5" << true;
        // Being disabled wins over the threshold: with 5 the box would be selectable on an enabled
        // counter.
        QTest::newRow("time, disabled") << "H017" << "5" << "H016" << "0" << "5" << false;
        QTest::newRow("pulse, 0 after 0") << "H019" << "0" << "H018" << "1" << "0" << false;
        QTest::newRow("pulse, 0 after 5") << "H019" << "5" << "H018" << "1" << "0" << false;
        QTest::newRow("pulse, 1 after 0") << "H019" << "0" << "H018" << "1" << "1" << true;
        QTest::newRow("pulse, disabled") << "H019" << "5" << "H018" << "0" << "5" << false;
    }
    void selfResetFollowsTheThreshold()
    {
        QFETCH(QString, before);
        QFETCH(QString, thresholdBefore);
        QFETCH(QString, id);
        QFETCH(QString, enable);
        QFETCH(QString, threshold);
        QFETCH(bool, selectable);
        const bool time = id == "H016";
        const int column = time ? 6 : 9; // the accumulated time or count
        // The first record is enabled in each row, so what differs between rows is its threshold
        // and the state of the second record.
        SetCells(before, 2, {"1"});
        SetCells(before, column, {thresholdBefore});
        SetCells(id, 2, {enable});
        SetCells(id, column, {threshold});
        // Both ids are in the same family and share one panel, so the box still carries the first
        // record's state when the second is shown.
        Show(before);
        Show(id);
        QCheckBox *selfReset = time ? W()->CBChannelsTimeCountersEditAuto() : W()->CBChannelsPulseCountersEditAuto();
        QCOMPARE(selfReset->isEnabled(), selectable);
        QVERIFY(!MainModule::RowEditPending);
    }

    // Pulse counters

    void pulseCounter_data()
    {
        // In order: enable, name, audio B, A and T, thresholds B, A and T, pulse, per count, self
        // reset, unit and trace.
        QTest::addColumn<QStringList>("cells"); // columns 2 to 14
        QTest::addColumn<QStringList>("shown"); // thresholds B, A, T, pulse, per count
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("checked");
        // Thresholds B and A end at 3000 and T at 999999, so 4500 becomes 3000 and 1234567 becomes
        // 999999. A value exactly at the limit, like the 3000 for A, stays.
        QTest::newRow("bounds") << QStringList{"1", "M", "5", "V", "0", "4500", "3000", "1234567", "20", "100", "1",
                                               "m3", "t"}
                                << QStringList{"3000", "3000", "999999", "  20", " 100"} << false << true;
        // The pulse list offers 100 and 20 only, so 50 falls back to " 100". The per-count list
        // starts at 1, so a stored 0 shows as " 1".
        QTest::newRow("low and odd") << QStringList{"0", "M", "x", "0", "9", "-4", "", "999999", "50", "0", "2", "",
                                                    "t"}
                                     << QStringList{"0", "0", "999999", " 100", " 1"} << true << false;
        // "120abc" is read as 120 and "abc" as 0. A per-count value of 101 is past the last row,
        // 100, and falls back to " 1".
        QTest::newRow("letters") << QStringList{"", "M", "1", "1", "1", "120abc", "abc", "0", "", "101", "0", "l", "t"}
                                 << QStringList{"120", "0", "0", " 100", " 1"} << false << false;
        // A negative T shows as 0, a negative per-count value as " 1", and the enable of 2 counts
        // as enabled.
        QTest::newRow("negative count") << QStringList{"2", "M", "1", "1", "1", "1", "1", "-1", "100", "-3", "", "",
                                                       "t"}
                                        << QStringList{"1", "1", "0", " 100", " 1"} << false << false;
    }
    void pulseCounter()
    {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, shown);
        QFETCH(bool, disabled);
        QFETCH(bool, checked);
        // Reset fills this popup with bare numbers. It is filled again with a leading space
        // because the expected texts in the data have one, and it must happen before Show chooses
        // a row.
        QComboBox *perCount = W()->ComboChannelsPulseCountersEditPPM();
        perCount->clear();
        for (int n = 1; n <= 100; ++n)
            perCount->addItem(" " + QString::number(n));
        SetCells("H018", 2, cells);
        Show("H018");
        QCOMPARE(W()->RBChannelsPulseCountersEnable(0)->isChecked(), disabled);
        QCOMPARE(W()->RBChannelsPulseCountersEnable(1)->isChecked(), !disabled);
        QCOMPARE(W()->TFChannelsPulseCountersEditThrB()->text(), shown.at(0));
        QCOMPARE(W()->TFChannelsPulseCountersEditThrA()->text(), shown.at(1));
        QCOMPARE(W()->TFChannelsPulseCountersEditThrT()->text(), shown.at(2));
        QCOMPARE(W()->ComboChannelsPulseCountersEditPulse()->currentText(), shown.at(3));
        QCOMPARE(perCount->currentText(), shown.at(4));
        QCOMPARE(W()->CBChannelsPulseCountersEditAuto()->isChecked(), checked);
        // Index 11 of the cells is column 13, the unit: the list starts at column 2.
        QCOMPARE(W()->TFChannelsPulseCountersEditUnit()->text(), cells.at(11));
        QCOMPARE(W()->TFChannelsPulseCountersEditTrace()->text(), QString("t"));
        QVERIFY(!MainModule::RowEditPending);
    }

    void pulseCounterAudioAndUnits()
    {
        // The cut of a long unit depends on the label's width, so both widths are fixed before the
        // first Show.
        for (QLabel *label : {W()->LblChannelsPulseCountersEditThrBunit(), W()->LblChannelsPulseCountersEditThrTunit()})
            label->resize(83, 20);
        SetCells("H019", 4, {"5", "V", "7"});
        SetCells("H019", 13, {""});
        Show("H019");
        QCOMPARE(W()->ComboChannelsPulseCountersEditAudioB()->currentText(), QString("Tone 5"));
        QCOMPARE(W()->ComboChannelsPulseCountersEditAudioA()->currentText(), QString("Voice"));
        QCOMPARE(W()->ComboChannelsPulseCountersEditAudioT()->currentText(), QString("Tone 7"));
        // B and A are rates, so their labels add "/min" to the unit, even to an empty one. T is a
        // plain count and its label stays empty.
        QCOMPARE(W()->LblChannelsPulseCountersEditThrBunit()->text(), QString("/min"));
        QCOMPARE(W()->LblChannelsPulseCountersEditThrAunit()->text(), QString("/min"));
        QCOMPARE(W()->LblChannelsPulseCountersEditThrTunit()->text(), QString());
        SetCells("H018", 13, {"litres of water per pump stroke"});
        Show("H018");
        // The unit is shortened and the "/min" kept, so that a long unit cannot push the rate's
        // suffix out of the label.
        QVERIFY(W()->LblChannelsPulseCountersEditThrBunit()->text().endsWith(".../min"));
        QCOMPARE(W()->LblChannelsPulseCountersEditThrAunit()->text(), W()->LblChannelsPulseCountersEditThrBunit()->text());
        QVERIFY(W()->LblChannelsPulseCountersEditThrTunit()->text().endsWith("..."));

        Reset("Fenna");
        // Reset has loaded new rows, so the audio cells have to be written again. Fenna's list has
        // no tones: 5 becomes "No Audio", but "V" still finds "Voice".
        SetCells("H018", 4, {"5", "V", "7"});
        Show("H018");
        QCOMPARE(W()->ComboChannelsPulseCountersEditAudioB()->currentText(), QString("No Audio"));
        QCOMPARE(W()->ComboChannelsPulseCountersEditAudioA()->currentText(), QString("Voice"));
    }

    void pulseCounterMarks()
    {
        List()->SetCellTag(RowOf("H018"), 7, QString("z"));
        List()->SetCellTag(RowOf("H018"), 4, QString("z"));
        Show("H018");
        QVERIFY(W()->TFChannelsPulseCountersEditThrB()->isHidden());
        QVERIFY(W()->LblChannelsPulseCountersEditThrB()->isHidden());
        // The mark on threshold B hides the field and its caption but leaves the unit label beside
        // it.
        QVERIFY(!W()->LblChannelsPulseCountersEditThrBunit()->isHidden());
        QVERIFY(W()->ComboChannelsPulseCountersEditAudioB()->isHidden());
        QVERIFY(!W()->ComboChannelsPulseCountersEditAudioA()->isHidden());
        QVERIFY(!W()->TFChannelsPulseCountersEditThrA()->isHidden());
    }

    // Relay outputs

    void localControlModes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("editable");
        // Orvel and Quenda offer 15 local-control modes, rows 0 to 14; Fenna and Ilvar offer 9,
        // rows 0 to 8.
        QTest::newRow("Orvel O3") << "Orvel" << "H023" << "12" << 15 << 12 << true;
        QTest::newRow("Quenda O3") << "Quenda" << "H023" << "12" << 15 << 12 << true;
        // Mode 12 has no row in the list of 9, so row 0, "DISABLE", is chosen.
        QTest::newRow("Fenna O3") << "Fenna" << "H023" << "12" << 9 << 0 << true;
        // 8 is the last row of the short list and is still taken.
        QTest::newRow("Ilvar O3") << "Ilvar" << "H023" << "8" << 9 << 8 << true;
        // On Fenna the second output has its local control fixed: the stored 3 is passed over for
        // row 0, and the popup is disabled. Its fourth output and Ilvar's second both keep the 3
        // and stay editable.
        QTest::newRow("Fenna O2") << "Fenna" << "H022" << "3" << 9 << 0 << false;
        QTest::newRow("Ilvar O2") << "Ilvar" << "H022" << "3" << 9 << 3 << true;
        QTest::newRow("Fenna O4") << "Fenna" << "H024" << "3" << 9 << 3 << true;
        QTest::newRow("negative") << "Orvel" << "H021" << "-1" << 15 << 0 << true;
        // 15 equals the number of rows, so it is one past the last index, 14, and falls back to
        // row 0 like the negative value.
        QTest::newRow("beyond") << "Orvel" << "H021" << "15" << 15 << 0 << true;
        QTest::newRow("empty") << "Orvel" << "H021" << "" << 15 << 0 << true;
        QTest::newRow("no number") << "Orvel" << "H021" << "x" << 15 << 0 << true;
    }
    void localControlModes()
    {
        QFETCH(QString, model);
        QFETCH(QString, id);
        QFETCH(QString, mode);
        QFETCH(int, rows);
        QFETCH(int, chosen);
        QFETCH(bool, editable);
        Reset("Ilvar"); // the only model with all four outputs
        // The header may still name an output from an earlier data row, and the mode list is not
        // made again for an output already shown. Clearing the label makes this row start with a
        // new list.
        W()->LblChannelsIndex()->clear();
        // Only the model's name is changed, after the rows are loaded, so that the record exists
        // for each model tried.
        MainModule::DeviceModel = model;
        SetCells(id, 8, {mode});
        Show(id);
        QComboBox *local = W()->ComboChannelsDigitalOutputsLocal();
        QCOMPARE(local->count(), rows);
        QCOMPARE(local->currentIndex(), chosen);
        QCOMPARE(local->isEnabled(), editable);
        // The mode texts carry the output's own number: H022, for example, gives "C2: activate on
        // closing".
        const QString number = ChannelsLists::OutputNumberOfRecord(id);
        QCOMPARE(local->itemText(0), QString("DISABLE"));
        QCOMPARE(local->itemText(1), "C" + number + ": activate on closing");
        // Row 12 exists in the long list only, so its text is checked just for the models that
        // have it.
        if (rows == 15)
            QCOMPARE(local->itemText(12), "S" + number + ": activate below / release above setpoint");
        QVERIFY(!MainModule::RowEditPending);
    }

    // A configuration of another model opened while the header still names
    // the output: its list is made for the new model.
    void localControlModesOfAnotherModel()
    {
        Reset("Ilvar");
        MainModule::DeviceModel = "Orvel";
        // Mode 12 is valid for Orvel and not for Fenna, so the same cell shows whether the list
        // was really made for the new model.
        SetCells("H021", 8, {"12"});
        Show("H021");
        QCOMPARE(W()->ComboChannelsDigitalOutputsLocal()->count(), 15);
        Reset("Ilvar");
        MainModule::DeviceModel = "Fenna";
        SetCells("H021", 8, {"12"});
        // Guards the case itself: the header must still name H021 after Reset, or the Show below
        // would be an ordinary change of output and prove nothing about the model.
        QCOMPARE(W()->LblChannelsIndex()->text(), QString("H021"));
        Show("H021");
        QCOMPARE(W()->ComboChannelsDigitalOutputsLocal()->count(), 9);
        QCOMPARE(W()->ComboChannelsDigitalOutputsLocal()->currentIndex(), 0);
    }

    void digitalOutput_data()
    {
        QTest::addColumn<QStringList>("cells"); // columns 2 to 7
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("closingShown");
        QTest::addColumn<QString>("openingShown");
        QTest::addColumn<bool>("retentive");
        QTest::addColumn<bool>("remote");
        // Columns 4 to 7 are closing audio, opening audio, retentive and remote.
        QTest::newRow("stored") << QStringList{"1", "Pump", "V", "4", "1", "0"} << false << "Voice" << "Tone 4" << true
                                << false;
        // Empty cells are read in opposite ways: retentive needs the text "1" to be checked, while
        // remote is checked unless the cell is "0".
        QTest::newRow("disabled, empty") << QStringList{"0", "Pump", "", "x", "", ""} << true << "No Audio"
                                         << "No Audio" << false << true;
        // The value 2 shows the same difference: it leaves retentive off and remote on. As an
        // enable it counts as enabled.
        QTest::newRow("2 enables") << QStringList{"2", "Pump", "0", "9", "2", "2"} << false << "No Audio" << "Tone 9"
                                   << false << true;
    }
    void digitalOutput()
    {
        QFETCH(QStringList, cells);
        QFETCH(bool, disabled);
        QFETCH(QString, closingShown);
        QFETCH(QString, openingShown);
        QFETCH(bool, retentive);
        QFETCH(bool, remote);
        SetCells("H021", 2, cells);
        // Column 9 is the trace. Column 8, the local-control mode, is skipped and keeps its
        // factory value.
        SetCells("H021", 9, {"Pump on"});
        Show("H021");
        QCOMPARE(W()->RBChannelsDigitalOutputsEnable(0)->isChecked(), disabled);
        QCOMPARE(W()->RBChannelsDigitalOutputsEnable(1)->isChecked(), !disabled);
        QCOMPARE(W()->TFChannelsDigitalOutputsEditName()->text(), QString("Pump"));
        QCOMPARE(W()->ComboChannelsDigitalOutputsEditAudioCls()->currentText(), closingShown);
        QCOMPARE(W()->ComboChannelsDigitalOutputsEditAudioOpn()->currentText(), openingShown);
        QCOMPARE(W()->CBChannelsDigitalOutputsEditRitentive()->isChecked(), retentive);
        QCOMPARE(W()->CBChannelsDigitalOutputsEditRemote()->isChecked(), remote);
        // Disabling the output also locks its local-control popup.
        QCOMPARE(W()->ComboChannelsDigitalOutputsLocal()->isEnabled(), !disabled);
        QCOMPARE(W()->TFChannelsDigitalOutputsEditTrace()->text(), QString("Pump on"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // The local-control list is made again for another output only; the
    // marks are applied on entering the panel.
    void outputListAndMarks()
    {
        List()->SetCellTag(RowOf("H021"), 8, QString("z"));
        Show("H021");
        QComboBox *local = W()->ComboChannelsDigitalOutputsLocal();
        QVERIFY(local->isHidden());
        QVERIFY(W()->LblChannelsDigitalOutputsLocal()->isHidden());
        // A tell-tale row text: it survives a second Show of the same output and is replaced once
        // H022 gets its own list.
        local->setItemText(1, "kept");
        Show("H021");
        QCOMPARE(local->itemText(1), QString("kept"));
        Show("H022");
        QCOMPARE(local->itemText(1), QString("C2: activate on closing"));
        QVERIFY(local->isHidden()); // same panel: the marks stay
        // The geofence has a panel of its own, so coming back to H022 is an entry. The mark was on
        // H021's cell, so the popup is visible again.
        Show("H020");
        Show("H022");
        QVERIFY(!local->isHidden());
    }

    // Battery and internal temperature

    void batteryAndTemperature_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("description");
        // Battery thresholds are four-digit millivolts, hence the mask of four places and the
        // limit of 4.
        QTest::newRow("battery") << "H010" << "3200...4200mV" << "####" << 4 << "3300"
                                 << ModuleDynamicConstant::KDescriptionChannelsBattery(QString());
        // The temperature can be negative, so it has no mask, and its limit of 3 characters counts
        // the minus sign: "-40" just fits.
        QTest::newRow("temperature") << "H013" << QStringLiteral("-40...85\u00B0C") << "" << 3 << "-40"
                                     << ModuleDynamicConstant::KDescriptionChannelsInternalTemperature(QString());
    }
    void batteryAndTemperature()
    {
        QFETCH(QString, id);
        QFETCH(QString, help);
        QFETCH(QString, mask);
        QFETCH(int, limit);
        QFETCH(QString, low);
        QFETCH(QString, description);
        // Columns 2 to 8: enable, name, time, audio B, audio A, threshold B and threshold A.
        // Columns 9 to 11 are skipped, and the next call writes the unit and the trace.
        SetCells(id, 2, {"1", "Power", "3725", "7", "V", low, "85"});
        SetCells(id, 12, {"mV", "Power low"});
        Show(id);
        // The label shows the description after DescriptionText has worked on it, so the expected
        // text goes through the same function.
        QCOMPARE(W()->LblChannelsBattTempDescription()->text(), ChannelsForms::DescriptionText(description));
        QVERIFY(W()->RBChannelsBattTempEnable(1)->isChecked());
        QCOMPARE(W()->TFChannelsBattTempEditName()->text(), QString("Power"));
        QCOMPARE(TimeShown(&WindowMain::ComboChannelsBattTempEditTime), QString(" 01 h| 02 m| 05 s"));
        QCOMPARE(W()->ComboChannelsBattTempEditAudioB()->currentText(), QString("Tone 7"));
        QCOMPARE(W()->ComboChannelsBattTempEditAudioA()->currentText(), QString("Voice"));
        for (QLineEdit *threshold : {W()->TFChannelsBattTempEditThrB(), W()->TFChannelsBattTempEditThrA()}) {
            QCOMPARE(threshold->toolTip(), help);
            QCOMPARE(FieldMask(threshold), mask);
            QCOMPARE(ChannelsEditor::TypingLimit(threshold), limit);
        }
        QCOMPARE(W()->TFChannelsBattTempEditThrB()->text(), low);
        // For the battery 85 lies far below the 3200 of the hint and is still shown as stored:
        // showing a record does not pull these thresholds into their range.
        QCOMPARE(W()->TFChannelsBattTempEditThrA()->text(), QString("85"));
        QCOMPARE(W()->TFChannelsBattTempEditUnit()->text(), QString("mV"));
        QCOMPARE(W()->TFChannelsBattTempUsersEditTrace()->text(), QString("Power low"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // A stored threshold longer than the typing limit shows whole; the limit
    // still holds for typing.
    void longStoredThresholdsShowWhole_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("limit");
        // Each battery and temperature value is one character longer than its limit: "32000" has 5
        // for a limit of 4, and "-100" has 4 for a limit of 3.
        QTest::newRow("battery") << "H010" << "TFChannelsBattTempEditThrB" << "32000" << 4;
        QTest::newRow("temperature") << "H013" << "TFChannelsBattTempEditThrA" << "-100" << 3;
        // A limit of 0 means that the field has no typing limit.
        QTest::newRow("analog") << "H012" << "TFChannelsAnalogInputsEditThrA" << "1234567" << 0;
    }
    void longStoredThresholdsShowWhole()
    {
        QFETCH(QString, id);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(int, limit);
        // Disabled, so that no kind's range takes the stored value in.
        SetCells(id, 2, {"0"});
        // Threshold B is in column 7 and threshold A in column 8.
        SetCells(id, field.endsWith("ThrB") ? 7 : 8, {stored});
        Show(id);
        // The field is looked up by its object name, so the names in the data have to match those
        // given to the widgets.
        auto *threshold = W()->findChild<QLineEdit *>(field);
        QVERIFY(threshold);
        QCOMPARE(threshold->text(), stored);
        QCOMPARE(ChannelsEditor::TypingLimit(threshold), limit);
        if (limit == 0)
            return;
        // The battery's and temperature's key filter keeps the limit.
        auto typingRefused = [&](const QString &key) {
            // The key handlers return true when they swallow the key, which here means that the
            // digit is refused.
            return field.endsWith("ThrB") ? W()->TFChannelsBattTempEditThrB_KeyDown(threshold, key)
                                          : W()->TFChannelsBattTempEditThrA_KeyDown(threshold, key);
        };
        threshold->setCursorPosition(int(threshold->text().size()));
        QVERIFY(typingRefused("1"));
        // One character below the limit there is room for one more: "320" may become "3201".
        threshold->setText(stored.left(limit - 1));
        threshold->setCursorPosition(limit - 1);
        QVERIFY(!typingRefused("1"));
        threshold->setText(stored.left(limit));
        threshold->setCursorPosition(limit);
        QVERIFY(typingRefused("1"));
        // With everything selected the typed digit replaces the text, so the result is one
        // character long and the key must pass although the field is full.
        threshold->selectAll();
        QVERIFY(!typingRefused("1"));
    }

    // A paste takes no more than a threshold's typing limit leaves room
    // for, and nothing at all, with a beep, in a threshold already at the
    // limit or past it (a longer value stored in a file): by the field's
    // menu and by the paste shortcut alike.
    void pastesStopAtTheTypingLimit_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        for (const int way : {ByMenu, ByShortcut, ByDrop}) {
            const QByteArray name = way == ByMenu ? "menu: " : way == ByShortcut ? "shortcut: " : "drop: ";
            // A value already past the limit is neither extended nor cut back: the text stays and
            // a beep reports the refusal.
            QTest::newRow(name + "past the limit") << way << "32000" << "" << "32000" << 1;
            QTest::newRow(name + "at the limit") << way << "3200" << "" << "3200" << 1;
            // The pasted text is "50". With "320" there is room for one character, so only the 5
            // goes in, and the beep tells that the rest was dropped.
            QTest::newRow(name + "one short of it") << way << "320" << "" << "3205" << 1;
            // "32" and "50" make exactly four characters, so the whole paste fits and there is no
            // beep.
            QTest::newRow(name + "room for the whole paste") << way << "32" << "" << "3250" << 0;
            // A drop goes where it is dropped, whatever is selected.
            if (way != ByDrop)
                QTest::newRow(name + "at the limit, a digit selected") << way << "3200" << "0" << "3205" << 1;
        }
    }
    void pastesStopAtTheTypingLimit()
    {
        QFETCH(int, way);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        SetCells(QStringLiteral("H010"), 2, {"1"});
        Show(QStringLiteral("H010"));
        QLineEdit *threshold = W()->TFChannelsBattTempEditThrB();
        // Checks the set-up: the enable cell written above must have left the field open for
        // input.
        QVERIFY(threshold->isEnabled());
        QCOMPARE(ChannelsEditor::TypingLimit(threshold), 4);
        // The text is set directly, because setting it is not held to the typing limit; this is
        // how "32000" gets into a field with a limit of 4.
        threshold->setText(text);
        if (selected.isEmpty())
            threshold->setCursorPosition(int(text.size()));
        else
            threshold->setSelection(int(text.size()) - 1, 1);
        // Selects the last character only: in "3200" the final 0 frees one place, which the 5 of
        // "50" takes.
        QGuiApplication::clipboard()->setText(QStringLiteral("50"));
        // Counted from here, so that beeps from showing the record or setting the text do not mix
        // with those of the paste.
        platform::ResetBeepCount();
        if (way == ByShortcut) {
            QTest::keyClick(threshold, Qt::Key_V, Qt::ControlModifier);
        } else if (way == ByDrop) {
            // A drop carries its own text and does not read the clipboard.
            QVERIFY(testsupport::DropText(threshold, QStringLiteral("50")));
        } else {
            // The menu is not opened on screen: the handler fills a local QMenu, the Paste item is
            // picked from it, and the action handler is called as if the user had chosen it.
            QMenu menu;
            QVERIFY(W()->TFChannelsBattTempEditThrB_ConstructContextualMenu(threshold, &menu, 0, 0));
            QAction *paste = testsupport::ItemOf(menu, QStringLiteral("Paste"));
            QVERIFY(paste);
            W()->TFChannelsBattTempEditThrB_ContextualMenuAction(threshold, paste);
        }
        QCOMPARE(threshold->text(), after);
        QCOMPARE(platform::BeepCount(), beeps);
    }

    // The record's enable radio may be the selected one already: its action
    // still gives the fields the record's enabled state.
    void enableActionForChosenRadio_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("field");
        QTest::newRow("digital input") << "H001" << "TFChannelsDigitalInputsEditName";
        QTest::newRow("counter input") << "H014" << "TFChannelsCounterInputsEditName";
        QTest::newRow("time counter") << "H016" << "TFChannelsTimeCountersEditName";
        QTest::newRow("pulse counter") << "H018" << "TFChannelsPulseCountersEditName";
        QTest::newRow("relay output") << "H021" << "TFChannelsDigitalOutputsEditName";
        QTest::newRow("battery") << "H010" << "TFChannelsBattTempEditName";
        QTest::newRow("analog input") << "H011" << "TFChannelsAnalogInputsEditName";
    }
    void enableActionForChosenRadio()
    {
        QFETCH(QString, id);
        QFETCH(QString, field);
        auto *name = W()->findChild<QLineEdit *>(field);
        QVERIFY(name);
        // Both states are tried, each with a radio that is already checked when the second Show
        // comes.
        for (const QString &enable : {QString("0"), QString("1")}) {
            SetCells(id, 2, {enable});
            Show(id);
            // Puts the field into the state opposite to the record's. The enable radio does not
            // change in the next Show, so the field is right again only if the radio's action runs
            // anyway.
            name->setEnabled(enable == "0");
            Show(id);
            QCOMPARE(name->isEnabled(), enable == "1");
            QVERIFY(!MainModule::RowEditPending);
        }
    }

    // An analog input of the kind already chosen still has its thresholds
    // taken into the kind's range, as on a change of kind.
    void analogKindKeptClampsThresholds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("lowShown");
        QTest::addColumn<QString>("highShown");
        // 123456 is above the analog maximum and shows as 99999, while 50 is in range and stays.
        QTest::newRow("analog") << "1" << "V" << "123456" << "50" << "99999" << "50";
        // In Celsius the NTC range is -40 to 60, so -100 is raised to -40 and 75 lowered to 60.
        QTest::newRow("NTC") << "2" << "C" << "-100" << "75" << "-40" << "60";
    }
    void analogKindKeptClampsThresholds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, unit);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, lowShown);
        QFETCH(QString, highShown);
        // H011 gets the same kind and harmless thresholds and is shown first. The kind's radio is
        // then already chosen when H012 follows, which is the case to be tested.
        SetCells("H011", 2, {kind});
        SetCells("H011", 7, {"10", "20"});
        SetCells("H011", 12, {unit});
        Show("H011");
        SetCells("H012", 2, {kind});
        SetCells("H012", 7, {low, high});
        SetCells("H012", 12, {unit});
        Show("H012");
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->text(), lowShown);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->text(), highShown);
        QVERIFY(!MainModule::RowEditPending);
    }

    // The time is set under the record's own enabled state, so that the
    // seconds list follows hours and minutes whatever record came before.
    void batteryTimeAfterADisabledRecord()
    {
        QComboBox *seconds = W()->ComboChannelsBattTempEditTime(2);
        // After a disabled record whose seconds list lacks " 00 s".
        SetCells("H010", 2, {"0", "Power", "3"});
        // 3600 seconds are 1 h 0 m 0 s and need the row " 00 s", which the list left by the
        // 3-second record does not have.
        SetCells("H013", 2, {"1", "Heat", "3600"});
        Show("H010");
        Show("H013");
        QCOMPARE(TimeShown(&WindowMain::ComboChannelsBattTempEditTime), QString(" 01 h| 00 m| 00 s"));
        // With an hour set, 0 seconds is a valid choice, so the list has all 60 rows.
        QCOMPARE(seconds->count(), 60);
        // After a disabled record whose list has it.
        SetCells("H010", 2, {"0", "Power", "3600"});
        // The reverse: 5 seconds with hours and minutes at 0 must drop the " 00 s" row that the
        // 3600-second record needed, leaving 59.
        SetCells("H013", 2, {"1", "Heat", "5"});
        Show("H010");
        Show("H013");
        QCOMPARE(TimeShown(&WindowMain::ComboChannelsBattTempEditTime), QString(" 00 h| 00 m| 05 s"));
        QCOMPARE(seconds->count(), 59);
        // The battery record shown before was disabled, so the popup has to be enabled again for
        // this one.
        QVERIFY(W()->ComboChannelsBattTempEditTime(0)->isEnabled());
        QVERIFY(!MainModule::RowEditPending);
    }

    // Moving between the two records keeps the marks and the lists, and
    // changes the texts, the icon and the thresholds' limits.
    void batteryThenTemperature()
    {
        // Columns 5 and 8 are audio B and threshold A; their neighbours audio A and threshold B
        // carry no mark and must stay visible.
        List()->SetCellTag(RowOf("H010"), 5, QString("z"));
        List()->SetCellTag(RowOf("H010"), 8, QString("z"));
        SetCells("H010", 2, {"0"});
        SetCells("H013", 5, {"5"});
        Show("H010");
        QVERIFY(W()->RBChannelsBattTempEnable(0)->isChecked());
        QVERIFY(W()->ComboChannelsBattTempEditAudioB()->isHidden());
        QVERIFY(!W()->TFChannelsBattTempEditThrB()->isHidden());
        QVERIFY(W()->TFChannelsBattTempEditThrA()->isHidden());
        QVERIFY(W()->LblChannelsBattTempEditThrA()->isHidden());
        QVERIFY(!W()->ComboChannelsBattTempEditAudioA()->isHidden());
        // Changed while the panel is open, so H013 is still shown with the eleven Orvel rows and
        // finds its tone 5.
        MainModule::DeviceModel = "Fenna";
        Show("H013");
        QCOMPARE(W()->CanvasChannelsIcon()->Backdrop(), IconTemperature());
        QCOMPARE(W()->LblGroupChannelsPrompt1()->text(), List()->Cell(RowOf("H013"), 1));
        // The limit belongs to the record and not to the panel: it goes from the battery's 4 to
        // the temperature's 3 without a new entry.
        QCOMPARE(ChannelsEditor::TypingLimit(W()->TFChannelsBattTempEditThrB()), 3);
        QVERIFY(W()->ComboChannelsBattTempEditAudioB()->isHidden());
        QCOMPARE(W()->ComboChannelsBattTempEditAudioB()->count(), 11);
        QCOMPARE(W()->ComboChannelsBattTempEditAudioB()->currentText(), QString("Tone 5"));
        // Leaves for the geofence's panel, so that the next Show applies H013's own marks, of
        // which there are none, and Fenna's list of two rows.
        Show("H020");
        Show("H013");
        QVERIFY(!W()->ComboChannelsBattTempEditAudioB()->isHidden());
        QCOMPARE(W()->ComboChannelsBattTempEditAudioB()->count(), 2);
        QCOMPARE(W()->ComboChannelsBattTempEditAudioB()->currentText(), QString("No Audio"));
    }

    // Geofence

    void geofence_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("watches");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<int>("audioRow");
        // "Voice" is the last row of the list: row 10 of Orvel's eleven, and row 1 of Fenna's two
        // in the next case.
        QTest::newRow("off") << "Orvel" << QStringList{"0", "0", "0", "0"} << "V" << 10;
        // A watch is off only for the exact text "0"; an empty cell, "00" and "x" all check the
        // box.
        QTest::newRow("any text watches") << "Fenna" << QStringList{"1", "", "00", "x"} << "V" << 1;
        QTest::newRow("tone 4") << "Orvel" << QStringList{"1", "0", "1", "0"} << "4" << 4;
        // Ilvar has no tones, so the stored 4 falls back to row 0 although 4 is a valid tone for
        // Orvel.
        QTest::newRow("no tones") << "Ilvar" << QStringList{"1", "0", "1", "0"} << "4" << 0;
        QTest::newRow("no model") << "" << QStringList{"0", "1", "0", "1"} << "" << 0;
    }
    void geofence()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, watches);
        QFETCH(QString, audio);
        QFETCH(int, audioRow);
        // The model is changed without loading its rows, so the record comes from the Orvel set
        // and only the audio list follows the model.
        MainModule::DeviceModel = model;
        // Columns 2 to 5 are the four watches, followed by name, audio and trace.
        SetCells("H020", 2, watches + QStringList{"Home", audio, "Moved"});
        Show("H020");
        // The order of the boxes has to match columns 2 to 5, as both are read with the same
        // index.
        const QList<QCheckBox *> boxes{W()->CBChannelsGeofenceEditMCC(), W()->CBChannelsGeofenceEditMNC(),
                                       W()->CBChannelsGeofenceEditLAC(), W()->CBChannelsGeofenceEditCI()};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes.at(i)->isChecked(), watches.at(i) != "0");
        QCOMPARE(W()->ComboChannelsGeofenceEditAudio()->count(), ChannelsLists::AudioRowCount(model));
        QCOMPARE(W()->ComboChannelsGeofenceEditAudio()->currentIndex(), audioRow);
        QCOMPARE(W()->TFChannelsGeofenceEditName()->text(), QString("Home"));
        QCOMPARE(W()->TFChannelsGeofenceEditTrace()->text(), QString("Moved"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // The title and the marks are read on entering the panel only.
    void geofenceEntry()
    {
        const int row = RowOf("H020");
        List()->SetCellTag(row, 7, QString("z"));
        SetCells("H020", 7, {"V"});
        Show("H020");
        QVERIFY(W()->ComboChannelsGeofenceEditAudio()->isHidden());
        QVERIFY(W()->LblChannelsGeofenceEditAudio()->isHidden());
        // Hidden is not unfilled: the popup still gets the record's value.
        QCOMPARE(W()->ComboChannelsGeofenceEditAudio()->currentText(), QString("Voice"));
        // Both the new title and the removed mark wait for the next entry; the Show that follows
        // stays in the panel and must keep the old title and the hidden popup.
        List()->SetCell(row, 1, "MY FENCE");
        List()->SetCellTag(row, 7, QString());
        Show("H020");
        QCOMPARE(W()->LblGroupChannelsPrompt1()->text(), QString("GEOFENCE"));
        QVERIFY(W()->ComboChannelsGeofenceEditAudio()->isHidden());
        LeavePanel();
        Show("H020");
        QCOMPARE(W()->LblGroupChannelsPrompt1()->text(), QString("MY FENCE"));
        QVERIFY(!W()->ComboChannelsGeofenceEditAudio()->isHidden());
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestChannelsForms)
#include "tst_forms.moc"
