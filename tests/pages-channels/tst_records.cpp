// The Channels page records: the record line, the digital inputs form, the
// writers of every kind and the page reset, through the widgets, in File,
// Remote and Local mode (Local against the simulated device, in-process).
#include "tests/pages-channels/ChannelsFixture.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/pages/channels/ChannelsOperations.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/Images.h"
#include "platform/ImageCanvas.h"
#include "platform/Network.h"
#include "platform/PictureCache.h"
#include "tests/device/DeviceFixture.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/WhenReady.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

using namespace channelstest;
using platform::MessageBox;

namespace {

// Colour of a change mark on a row's first cell and of the matching bar in RectangleGroups(4). The
// tests put it there by hand and then check whether the code under test clears or keeps it.
const QColor Red(0xFF, 0x00, 0x00);

// Returns the newest command the simulated device received. A null string comes back when there is
// none, because QStringList::last() must not be called on an empty list. A test that expects a
// command then fails on the comparison instead of crashing.
QString LastCommand(const devsim::DeviceSimulator &device)
{
    const QStringList received = device.receivedCommands();
    return received.isEmpty() ? QString() : received.last();
}

// Points the application at the simulated device of a fixture that is already set up. The settings
// come after Reset(), so nothing it restores can undo them. ConnectionMode 2 is Local; the Remote
// tests use 3.
void LocalMode(const DeviceFixture &fixture)
{
    Reset();
    MainModule::CurrentComPort = fixture.device->portPath();
    // indexOf gives -1 when the simulated port is not among the names listed, so the index is only
    // useful together with the path set above.
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(fixture.device->portPath()));
    MainModule::ConnectionMode = 2;
    fixture.device->setProgressDelay(0);
}

// Writes the selected record with the confirmation already answered. The answer has to be queued
// first, because the question comes up inside WriteChannelsRecord and the call does not return to
// the test until it is settled.
void ConfirmWrite()
{
    MessageBox::setNextAnswer(MessageBox::Yes);
    ModuleChannels::WriteChannelsRecord();
}

} // namespace

// The cases share one window and the global state of MainModule and ModuleChannels, so init()
// resets both before each case and a case must set up whatever else it relies on. Most cases fill
// cells or widgets, write or reset through ModuleChannels, and then compare the row cell by cell.
// A row holds the ID in cell 0, the label in cell 1 and the fields of its kind from cell 2 on.
class TestChannelsRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The picture folder is set before the window opens, so pictures asked for while it is
        // being built already come from IMAGES_FOLDER.
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        OpenWindow();
        // The answer 0 stands for no network. The Remote cases need it to get "Remote Error" the
        // same way on any machine, connected or not.
        platform::SetNetworkAnswerForTests(0);
    }
    void cleanupTestCase() { platform::SetNetworkAnswerForTests(-1); }
    void init() { Reset(); }

    void recordLine()
    {
        QCOMPARE(List()->RowCount(), 22); // the Orvel carries H001 to H022
        QCOMPARE(ModuleChannels::ChannelsRecordLineOfRow(0), QString("H001,DIGITAL INPUT I1,1,I1,3,0,0,I1"));
        QCOMPARE(ModuleChannels::ChannelsRecordLineOfRow(RowOf("H020")), QString("H020,GEOFENCE,0,0,0,0,GEOFENCE,0,"));
        List()->SetCell(0, 1, "A,\"B\"\\");
        // Marks on a cell, on the row and on the ID cell must not change the line: the name I1 is
        // still sent although its cell and its row carry the "z" tag.
        List()->SetCellTag(0, 3, QString("z"));
        List()->SetRowTag(0, QString("z"));
        List()->SetCellTag(0, 0, Red);
        QCOMPARE(ModuleChannels::ChannelsRecordLineOfRow(0), QString("H001,A\\2C\\22B\\22\\,1,I1,3,0,0,I1"));
        // Escaping works on the outgoing text alone; the cell keeps the label as it was typed.
        QCOMPARE(List()->Cell(0, 1), QString("A,\"B\"\\"));
    }

    // Gives one or two records for each of the eight form panels. The inputs and the power-supply
    // monitor H009 share panel 1, while the battery H010 has a panel of its own although its ID
    // lies between the digital and the analog inputs.
    void formDispatch_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("panel");
        QTest::newRow("I1") << "H001" << 1;
        QTest::newRow("MAIN") << "H009" << 1;
        QTest::newRow("battery") << "H010" << 7;
        QTest::newRow("A2") << "H012" << 2;
        QTest::newRow("C1") << "H014" << 3;
        QTest::newRow("T2") << "H017" << 4;
        QTest::newRow("P1") << "H018" << 5;
        QTest::newRow("geofence") << "H020" << 8;
        QTest::newRow("O2") << "H022" << 6;
    }
    void formDispatch()
    {
        QFETCH(QString, id);
        QFETCH(int, panel);
        // Set before the record is opened, so that the check below proves that opening a record
        // clears the flag; it would pass idly if the flag were false from the start.
        MainModule::RowEditPending = true;
        Show(id);
        QCOMPARE(W()->PagePanelChannels()->Value(), panel);
        QCOMPARE(W()->LblChannelsIndex()->text(), id);
        QVERIFY(!MainModule::RowEditPending);
        // The ID is matched in any letter case: "h012" gives panel 2 just as "H012" does.
        QCOMPARE(ModuleChannels::ChannelsFormOfRecord(id.toLower()), panel);
    }

    // An ID with no form changes nothing on screen, and writing it ends in a beep instead of a
    // changed row. ChannelsFormOfRecord answers 0 for such IDs, which is not the number of any
    // panel.
    void unknownRecordIdsAreLeftAlone()
    {
        List()->SetCell(0, 0, "H025");
        // A panel other than that of the record open before, so a dispatch that fell back to some
        // default form would show up as a changed value.
        W()->PagePanelChannels()->SetValue(3);
        Show("H025");
        QCOMPARE(W()->PagePanelChannels()->Value(), 3);
        ConfirmWrite();
        QCOMPARE(platform::BeepCount(), 1);
        QVERIFY(!MainModule::ConfigurationModified);
        QCOMPARE(ModuleChannels::ChannelsFormOfRecord("X001"), 0);
        // The three characters after the H must all be digits; "H0a1" is refused rather than read
        // as far as its first digit.
        QCOMPARE(ModuleChannels::ChannelsFormOfRecord("H0a1"), 0);
    }

    // The inputs' and the power-supply monitor's texts.
    void digitalInputTexts()
    {
        Show("H009");
        QCOMPARE(W()->LblChannelsDigitalInputsEditAudioOpn()->text(), QString("FAILURE"));
        QCOMPARE(W()->LblChannelsDigitalInputsEditAudioCls()->text(), QString("RESTORE"));
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioOpn()->toolTip(),
                 QString("Audio to be Played at Power Supply Failure"));
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioCls()->toolTip(),
                 QString("Audio to be Played at Power Supply Restore"));
        QVERIFY(W()->LblChannelsDigitalInputDescription()->text().startsWith(
            "Available only for devices equipped with the battery.\nDisable/enable power supply"));
        QCOMPARE(W()->LblGroupChannelsPrompt1()->text(), QString("POWER SUPPLY MONITOR"));
        QCOMPARE(W()->CanvasChannelsIcon()->Backdrop(), IconDigital());
        // H001 is opened after H009 on the same panel, which shows that the power-supply texts are
        // replaced again and do not stay behind for an ordinary input.
        Show("H001");
        QCOMPARE(W()->LblChannelsDigitalInputsEditAudioOpn()->text(), QString("ON OPEN"));
        QCOMPARE(W()->LblChannelsDigitalInputsEditAudioCls()->text(), QString("ON CLOSE"));
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioOpn()->toolTip(), QString("Audio to be Played at the Opening"));
        QVERIFY(W()->LblChannelsDigitalInputDescription()->text().startsWith(
            "Disable/enable digital input and assign a meaningful NAME.\n"));
        // The description runs over several lines, which must be parted by \n alone; a carriage
        // return left in the text would reach the label.
        QVERIFY(!W()->LblChannelsDigitalInputDescription()->text().contains('\r'));
        QCOMPARE(W()->LblChannelsIndex()->text(), QString("H001"));
        QCOMPARE(W()->LblGroupChannelsPrompt1()->text(), QString("DIGITAL INPUT I1"));
    }

    // Covers the odd cell values. An enable of "0" selects the disabled button, while "2" and an
    // empty cell count as enabled. Audio "V" is read in any letter case, and a value with no entry
    // in the model's list, such as "x" or tone 5 on the Fenna, falls back to "No Audio".
    void digitalInputValues_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("audioCls");
        QTest::addColumn<QString>("audioOpn");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("shownCls");
        QTest::addColumn<QString>("shownOpn");
        QTest::newRow("disabled, voice") << "Orvel" << "0" << "V" << "v" << true << "Voice" << "Voice";
        QTest::newRow("enabled, tone 5") << "Orvel" << "1" << "5" << "0" << false << "Tone 5" << "No Audio";
        QTest::newRow("2 enables, short list") << "Fenna" << "2" << "5" << "V" << false << "No Audio" << "Voice";
        QTest::newRow("empty enables") << "Ilvar" << "" << "" << "x" << false << "No Audio" << "No Audio";
    }
    void digitalInputValues()
    {
        QFETCH(QString, model);
        QFETCH(QString, enable);
        QFETCH(QString, audioCls);
        QFETCH(QString, audioOpn);
        QFETCH(bool, disabled);
        QFETCH(QString, shownCls);
        QFETCH(QString, shownOpn);
        // init() has already reset to the default model; this second reset opens the model of the
        // data row, which decides how long the audio lists are.
        Reset(model);
        const int row = RowOf("H009");
        List()->SetCell(row, 2, enable);
        List()->SetCell(row, 3, "Door");
        // 125 seconds are split over the three time popups as 0 hours, 2 minutes and 5 seconds, so
        // the minutes popup must read " 02 m".
        List()->SetCell(row, 4, "125");
        List()->SetCell(row, 5, audioCls);
        List()->SetCell(row, 6, audioOpn);
        List()->SetCell(row, 7, "Door open");
        Show("H009");
        // The Orvel's list has 11 entries: "No Audio" at index 0, the tones at 1 to 9 and "Voice"
        // at 10. The other models here have just "No Audio" and "Voice", so an index must not be
        // carried over from one list to the other.
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioCls()->count(), model == "Orvel" ? 11 : 2);
        QCOMPARE(W()->RBChannelsDigitalInputsEnable(0)->isChecked(), disabled);
        QCOMPARE(W()->RBChannelsDigitalInputsEnable(1)->isChecked(), !disabled);
        QCOMPARE(W()->TFChannelsDigitalInputsEditName()->text(), QString("Door"));
        QCOMPARE(W()->ComboChannelsDigitalInputsEditTime(1)->currentText(), QString(" 02 m"));
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioCls()->currentText(), shownCls);
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioOpn()->currentText(), shownOpn);
        QCOMPARE(W()->TFChannelsDigitalInputsUsersEditTrace()->text(), QString("Door open"));
        // Filling the fields changes the widgets as typing would, yet it must not count as an
        // edit; otherwise merely looking at a record would bring up the question about unsaved
        // changes.
        QVERIFY(!MainModule::RowEditPending);
    }

    // Fields the model lacks are hidden when the form's panel is entered and
    // stay so while the panel stays.
    void fieldMarksOnEntry()
    {
        // The tag on cell 5 marks the audio on closing as a field the model lacks. The popup and
        // its label must both go, while the audio on opening in cell 6 stays.
        List()->SetCellTag(0, 5, QString("Z"));
        Show("H001");
        QVERIFY(W()->ComboChannelsDigitalInputsEditAudioCls()->isHidden());
        QVERIFY(W()->LblChannelsDigitalInputsEditAudioCls()->isHidden());
        QVERIFY(!W()->ComboChannelsDigitalInputsEditAudioOpn()->isHidden());
        QVERIFY(W()->RBChannelsDigitalInputsEnable(0)->isEnabled()); // hidden, never disabled
        // H002 uses the same panel and has no tag of its own, but the fields are not worked out
        // again while the panel stays, so the popup remains hidden.
        Show("H002");
        QVERIFY(W()->ComboChannelsDigitalInputsEditAudioCls()->isHidden());
        // H014 belongs to the counter form. Leaving panel 1 and coming back makes the fields be
        // worked out afresh, this time from H002, so the popup and its label return.
        Show("H014");
        Show("H002");
        QVERIFY(!W()->ComboChannelsDigitalInputsEditAudioCls()->isHidden());
        QVERIFY(!W()->LblChannelsDigitalInputsEditAudioCls()->isHidden());
    }

    // The digital-input record goes back from the form with its edits; the
    // label stays as the row holds it.
    void digitalInputWriter()
    {
        // The label has no field in this form, so a writer that rebuilt the row from widgets alone
        // would lose this text.
        List()->SetCell(0, 1, "My label");
        List()->SetCellTag(0, 0, Red);
        Show("H001");
        W()->RBChannelsDigitalInputsEnable(0)->setChecked(true);
        W()->TFChannelsDigitalInputsEditName()->setText("Gate");
        // The popups hold hours, minutes and seconds. Index 17 is 17 hours and index 59 is 59
        // minutes, but the seconds list starts at 1 here, so index 58 is 59 seconds: 61200 + 3540
        // + 59 = 64799.
        W()->ComboChannelsDigitalInputsEditTime(0)->setCurrentIndex(17);
        W()->ComboChannelsDigitalInputsEditTime(1)->setCurrentIndex(59);
        W()->ComboChannelsDigitalInputsEditTime(2)->setCurrentIndex(58);
        // Index 10 is "Voice" and is stored as "V"; the indexes below it are stored as their own
        // number, as the 7 on the next line shows.
        W()->ComboChannelsDigitalInputsEditAudioCls()->setCurrentIndex(10);
        W()->ComboChannelsDigitalInputsEditAudioOpn()->setCurrentIndex(7);
        W()->TFChannelsDigitalInputsUsersEditTrace()->setText("Gate moved");
        MainModule::RowEditPending = true;
        ConfirmWrite();
        QCOMPARE(Shown(), QStringList{"Are You Sure?"});
        // 59 rows, last one: 59 s.
        QCOMPARE(Cells("H001"), (QStringList{"H001", "My label", "0", "Gate", "64799", "V", "7", "Gate moved"}));
        QVERIFY(List()->CellTag(0, 0).toString().isEmpty());
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(MainModule::ConfigurationModified);
        QCOMPARE(List()->Cell(0, 8), QString()); // beyond the record
    }

    // Declining the question must leave the row, the modified flag and also the pending edit, so
    // that the typed text still counts as unsaved.
    void answeringNoWritesNothing()
    {
        Show("H001");
        W()->TFChannelsDigitalInputsEditName()->setText("Gate");
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        ModuleChannels::WriteChannelsRecord();
        QCOMPARE(Cells("H001").value(3), QString("I1"));
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void counterInputWriter()
    {
        // The row is selected without opening the record, so the form is not filled from it and
        // the values come from what the test sets. The next writer cases do the same.
        ModuleChannels::SelectedRow = RowOf("H015");
        W()->RBChannelsCounterInputsEnable(1)->setChecked(true);
        W()->TFChannelsCounterInputsEditName()->setText("C2x");
        // The first row of the seconds list is 1 second. With hours and minutes at zero the time
        // cell becomes "1", so this list offers no way to store a time of 0.
        W()->ComboChannelsCounterInputsEditTime(2)->setCurrentIndex(0);
        W()->ComboChannelsCounterInputsEditAudioCls()->setCurrentIndex(0);
        W()->ComboChannelsCounterInputsEditAudioOpn()->setCurrentIndex(10);
        W()->TFChannelsCounterInputsUsersEditTrace()->setText("t");
        ConfirmWrite();
        QCOMPARE(Cells("H015"), (QStringList{"H015", "DIGITAL INPUT C2", "1", "C2x", "1", "0", "V", "t"}));
    }

    // The unit cell depends on the mode. In mode 2 (NTC) it is "C" or "F" from the temperature
    // buttons and the typed unit is ignored; in modes 0 and 1 it is the typed "mA", whatever the
    // temperature buttons say.
    void analogInputWriter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("modeCell");
        QTest::addColumn<QString>("unitCell");
        QTest::newRow("NTC Fahrenheit") << 2 << true << "2" << "F";
        QTest::newRow("NTC Celsius") << 2 << false << "2" << "C";
        QTest::newRow("analog") << 1 << true << "1" << "mA";
        QTest::newRow("disabled") << 0 << false << "0" << "mA";
    }
    void analogInputWriter()
    {
        QFETCH(int, mode);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, modeCell);
        QFETCH(QString, unitCell);
        ModuleChannels::SelectedRow = RowOf("H011");
        W()->RBChannelsAnalogInputsEnable(mode)->setChecked(true);
        // The temperature button is set for modes 0 and 1 as well. The "analog" row has Fahrenheit
        // checked and must still store "mA".
        W()->RBChannelsAnalogInputsNTC(fahrenheit ? 1 : 0)->setChecked(true);
        W()->TFChannelsAnalogInputsEditName()->setText("Tank");
        W()->ComboChannelsAnalogInputsEditTime(1)->setCurrentIndex(2);
        W()->ComboChannelsAnalogInputsEditTime(2)->setCurrentIndex(0);
        W()->ComboChannelsAnalogInputsEditAudioB()->setCurrentIndex(1);
        W()->ComboChannelsAnalogInputsEditAudioA()->setCurrentIndex(10);
        W()->TFChannelsAnalogInputsEditThrB()->setText("1");
        W()->TFChannelsAnalogInputsEditThrA()->setText("9");
        // The hysteresis list starts at 1, so index 9 is stored as "10". The zero list starts at
        // 0, so index 0 is stored as "0".
        W()->ComboChannelsAnalogInputsEditHyst()->setCurrentIndex(9);
        W()->ComboChannelsAnalogInputsEditZero()->setCurrentIndex(0);
        W()->TFChannelsAnalogInputsEditTop()->setText("20");
        W()->TFChannelsAnalogInputsEditUnit()->setText("mA");
        W()->TFChannelsAnalogInputsEditTrace()->setText("Tank level");
        ConfirmWrite();
        // 2 minutes and the first seconds row: while the popups are enabled
        // that is the " 00 s" row the minutes put on top (120), while they
        // are disabled the row for 1 second (121).
        const QString timeCell = mode == 0 ? QStringLiteral("121") : QStringLiteral("120");
        QCOMPARE(Cells("H011"), (QStringList{"H011", "ANALOG INPUT A1", modeCell, "Tank", timeCell, "1", "V", "1", "9",
                                             "10", "0", "20", unitCell, "Tank level"}));
    }

    void timeCounterWriter()
    {
        ModuleChannels::SelectedRow = RowOf("H016");
        W()->RBChannelsTimeCountersEnable(1)->setChecked(true);
        W()->TFChannelsTimeCountersEditName()->setText("Pump");
        W()->ComboChannelsTimeCountersEditTime(0)->setCurrentIndex(1);
        W()->ComboChannelsTimeCountersEditAudio()->setCurrentIndex(3);
        // An emptied threshold must be stored as an empty cell; it is not turned into "0", and the
        // cells behind it keep their places.
        W()->TFChannelsTimeCountersEditThr()->clear();
        W()->CBChannelsTimeCountersEditAuto()->setChecked(true);
        W()->TFChannelsTimeCountersEditTrace()->setText("Pump hours");
        ConfirmWrite();
        // One hour and the default third row of 59 seconds.
        QCOMPARE(Cells("H016"), (QStringList{"H016", "TIME COUNTER T1", "1", "Pump", "3603", "3", "", "1", "Pump hours"}));
    }

    void pulseCounterWriter()
    {
        // The disabled button is chosen on purpose: the record still takes every field of the
        // form, so switching a counter off does not throw its settings away.
        ModuleChannels::SelectedRow = RowOf("H019");
        W()->RBChannelsPulseCountersEnable(0)->setChecked(true);
        W()->TFChannelsPulseCountersEditName()->setText("Meter");
        for (QComboBox *audio : {W()->ComboChannelsPulseCountersEditAudioB(), W()->ComboChannelsPulseCountersEditAudioA(),
                                 W()->ComboChannelsPulseCountersEditAudioT()})
            audio->setCurrentIndex(10);
        W()->TFChannelsPulseCountersEditThrB()->setText("5");
        W()->TFChannelsPulseCountersEditThrA()->setText("50");
        W()->TFChannelsPulseCountersEditThrT()->setText("1000");
        // These popups store a value and not their index: index 1 of the pulse list gives "20",
        // and index 99 of the other gives "100".
        W()->ComboChannelsPulseCountersEditPulse()->setCurrentIndex(1);
        W()->ComboChannelsPulseCountersEditPPM()->setCurrentIndex(99);
        W()->CBChannelsPulseCountersEditAuto()->setChecked(false);
        W()->TFChannelsPulseCountersEditUnit()->setText("l");
        W()->TFChannelsPulseCountersEditTrace()->setText("Water");
        ConfirmWrite();
        QCOMPARE(Cells("H019"), (QStringList{"H019", "PULSE COUNTER P2", "0", "Meter", "V", "V", "V", "5", "50",
                                             "1000", "20", "100", "0", "l", "Water"}));
        // Each audio popup in its own cell: below, above, total.
        W()->ComboChannelsPulseCountersEditAudioB()->setCurrentIndex(1);
        W()->ComboChannelsPulseCountersEditAudioA()->setCurrentIndex(2);
        W()->ComboChannelsPulseCountersEditAudioT()->setCurrentIndex(10);
        ConfirmWrite();
        QCOMPARE(Cells("H019").mid(4, 3), (QStringList{"1", "2", "V"}));
    }

    void digitalOutputWriter()
    {
        ModuleChannels::SelectedRow = RowOf("H022");
        W()->RBChannelsDigitalOutputsEnable(1)->setChecked(true);
        W()->TFChannelsDigitalOutputsEditName()->setText("Light");
        W()->ComboChannelsDigitalOutputsEditAudioCls()->setCurrentIndex(10);
        W()->ComboChannelsDigitalOutputsEditAudioOpn()->setCurrentIndex(0);
        W()->CBChannelsDigitalOutputsEditRitentive()->setChecked(true);
        W()->CBChannelsDigitalOutputsEditRemote()->setChecked(true);
        QComboBox *local = W()->ComboChannelsDigitalOutputsLocal();
        // Takes the last entry whatever the length of the list; the record must then hold "14" in
        // cell 8.
        local->setCurrentIndex(local->count() - 1);
        W()->TFChannelsDigitalOutputsEditTrace()->setText("Light on");
        ConfirmWrite();
        QCOMPARE(Cells("H022"),
                 (QStringList{"H022", "RELAY OUTPUT O2", "1", "Light", "V", "0", "1", "1", "14", "Light on"}));
        // Retentive and remote control each keep their own cell.
        W()->CBChannelsDigitalOutputsEditRemote()->setChecked(false);
        ConfirmWrite();
        QCOMPARE(Cells("H022").mid(6, 2), (QStringList{"1", "0"}));
        W()->CBChannelsDigitalOutputsEditRitentive()->setChecked(false);
        W()->CBChannelsDigitalOutputsEditRemote()->setChecked(true);
        ConfirmWrite();
        QCOMPARE(Cells("H022").mid(6, 2), (QStringList{"0", "1"}));
    }

    // The battery keeps the row's hysteresis, zero and top, empty ones too.
    void batteryAndGeofenceWriters()
    {
        const int battery = RowOf("H010");
        // Cell 10 is the zero, for which the battery form has no field. It is emptied to show that
        // the writer passes on an empty cell as it is, next to the "10" and "4200" it also keeps.
        List()->SetCell(battery, 10, QString());
        ModuleChannels::SelectedRow = battery;
        W()->RBChannelsBattTempEnable(0)->setChecked(true);
        W()->TFChannelsBattTempEditName()->setText("BATT");
        W()->ComboChannelsBattTempEditAudioB()->setCurrentIndex(0);
        W()->ComboChannelsBattTempEditAudioA()->setCurrentIndex(10);
        W()->TFChannelsBattTempEditThrB()->setText("3300");
        W()->TFChannelsBattTempEditThrA()->setText("4100");
        W()->TFChannelsBattTempEditUnit()->setText("mV");
        W()->TFChannelsBattTempUsersEditTrace()->setText("BATT");
        ConfirmWrite();
        QCOMPARE(Cells("H010"), (QStringList{"H010", "BATTERY", "0", "BATT", "3", "0", "V", "3300", "4100", "10", "",
                                             "4200", "mV", "BATT"}));

        ModuleChannels::SelectedRow = RowOf("H020");
        W()->CBChannelsGeofenceEditCI()->setChecked(true);
        W()->TFChannelsGeofenceEditName()->setText("Home");
        W()->TFChannelsGeofenceEditTrace()->setText("Moved");
        ConfirmWrite();
        QCOMPARE(Cells("H020"), (QStringList{"H020", "GEOFENCE", "0", "0", "0", "1", "Home", "0", "Moved"}));
        // Each watch alone, in the record's order MCC, MNC, LAC, CI.
        const QList<QCheckBox *> watches{W()->CBChannelsGeofenceEditMCC(), W()->CBChannelsGeofenceEditMNC(),
                                         W()->CBChannelsGeofenceEditLAC(), W()->CBChannelsGeofenceEditCI()};
        // Checks one box at a time: with on = 2 just LAC is checked and cells 2 to 5 must read 0,
        // 0, 1, 0. Two boxes swapped in the writer would fail here, though the write above with a
        // single box could miss them.
        for (int on = 0; on < 4; ++on) {
            QStringList flags{"0", "0", "0", "0"};
            flags[on] = "1";
            for (int i = 0; i < 4; ++i)
                watches[i]->setChecked(i == on);
            ConfirmWrite();
            QCOMPARE(Cells("H020").mid(2, 4), flags);
        }
    }

    // Remote mode below firmware 5 keeps the record for the next upload.
    void remoteBelowFirmware5()
    {
        MainModule::ConnectionMode = 3;
        // Just below the limit, so the write must not go to the relay. With no network the relay
        // would fail; here the confirmation is the one message shown and the row takes the new
        // name.
        MainModule::FirmwareVersion = "4.99";
        Show("H002");
        W()->TFChannelsDigitalInputsEditName()->setText("Back door");
        ConfirmWrite();
        QCOMPARE(Cells("H002").value(3), QString("Back door"));
        QCOMPARE(Shown().size(), 1);
        QVERIFY(MainModule::ConfigurationModified);
    }

    // From firmware 5 the relay takes the record: a failure of the relay
    // client (here: no network) leaves the row, whatever the fields hold.
    void remoteFailuresLeaveTheRow_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("no network") << "5.00" << "DIGITAL INPUT I2" << "Remote Error";
        QTest::newRow("no network, no firmware text") << "" << "DIGITAL INPUT I2" << "Remote Error";
        QTest::newRow("comma in the label") << "5.00" << "IN,2" << "Remote Error";
    }
    void remoteFailuresLeaveTheRow()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, label);
        QFETCH(QString, message);
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = firmware;
        List()->SetCell(1, 1, label);
        List()->SetCellTag(1, 0, Red);
        Show("H002");
        W()->TFChannelsDigitalInputsEditName()->setText("Back door");
        // Set by hand so that the checks below can tell a kept pending edit from one that was
        // never there. The red mark on the ID cell serves the same purpose.
        MainModule::RowEditPending = true;
        ConfirmWrite();
        QCOMPARE(Shown().last(), message);
        QCOMPARE(Cells("H002").value(3), QString("I2"));
        QCOMPARE(List()->CellTag(1, 0).value<QColor>(), Red);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void localWrites()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        // A label with quotes and a comma must travel escaped, as IN \221\22\2C hall, where the 1
        // after the first \22 belongs to the label. The cell itself must keep the plain text.
        List()->SetCell(0, 1, "IN \"1\", hall");
        List()->SetCellTag(0, 0, Red);
        // The bar goes back to the window colour after the write because row 0 carried the only
        // red mark on the page.
        W()->RectangleGroups(4)->SetFillColor(Red);
        Show("H001");
        ConfirmWrite();
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"H001,IN \\221\\22\\2C hall,1,I1,3,0,0,I1\""));
        QCOMPARE(List()->Cell(0, 1), QString("IN \"1\", hall"));
        QVERIFY(List()->CellTag(0, 0).toString().isEmpty());
        QCOMPARE(W()->RectangleGroups(4)->FillColor(), W()->palette().color(QPalette::Window));
        QVERIFY(MainModule::ConfigurationModified);

        // The echo is taken in any letter case.
        MainModule::ConfigurationModified = false;
        W()->TFChannelsDigitalInputsEditName()->setText("Door");
        // The device's own answer is replaced by one whose echo is in lower case and carries
        // another label. The write must still be accepted.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Reply, "at#write", 1,
                                                      "#write=\"H001,x,1,Door,3,0,0,I1\"\r\nOK\r\n"));
        ConfirmWrite();
        QCOMPARE(Cells("H001").value(3), QString("Door"));
        QVERIFY(MainModule::ConfigurationModified);

        // "OK" without the echo and an error line are refusals: the row, its
        // mark and the pending edit stay.
        MainModule::ConfigurationModified = false;
        // The successful writes above cleared the mark, so it is set again, along with the pending
        // edit; otherwise the checks after the refusals would prove nothing.
        List()->SetCellTag(0, 0, Red);
        W()->TFChannelsDigitalInputsEditName()->setText("Hall");
        MainModule::RowEditPending = true;
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Reply, "at#write", 1, "OK\r\n"));
        ConfirmWrite();
        // The device's answer is quoted in the message as received, so even a bare "OK" is
        // reported as an error when the echo is missing.
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'OK'"));
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#write", 1, "+CME ERROR: 3"));
        ConfirmWrite();
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'+CME ERROR: 3'"));
        QCOMPARE(Cells("H001").value(3), QString("Door"));
        QCOMPARE(List()->CellTag(0, 0).value<QColor>(), Red);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!MainModule::ConfigurationModified);
        fixture.tearDown();
    }

    // The selection moves while the device answers: the record goes back to
    // the row it was written from, the row now selected keeps its own.
    void writeEndsOnTheRowItCameFrom()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        List()->SetCellTag(0, 0, Red);
        Show("H001");
        W()->TFChannelsDigitalInputsEditName()->setText("Gate");
        // The slow answer keeps the exchange open long enough for the selection to move while the
        // write is still waiting.
        fixture.device->addFault(testsupport::SlowAnswer(QStringLiteral("at#write"), 4));
        // Must exist before the write starts, because ConfirmWrite returns only after the device
        // has answered. The action moves both SelectedRow and the list's own index, as a user's
        // click on H002 would.
        testsupport::WhenReady moveOn([] { return MainModule::DeviceExchangeUnderWay(); },
                                      [] {
                                          ModuleChannels::SelectedRow = RowOf("H002");
                                          List()->SetListIndex(ModuleChannels::SelectedRow);
                                      });
        ConfirmWrite();
        // Without this check the case would also pass if the selection had never moved during the
        // exchange.
        QVERIFY(moveOn.acted());
        QCOMPARE(Cells("H001").value(3), QString("Gate"));
        QVERIFY(List()->CellTag(0, 0).toString().isEmpty());
        QCOMPARE(Cells("H002"), (QStringList{"H002", "DIGITAL INPUT I2", "1", "I2", "3", "0", "0", "I2"}));
        QCOMPARE(ModuleChannels::SelectedRow, RowOf("H002"));
        fixture.tearDown();
    }

    void resetInFileMode()
    {
        List()->SetCell(4, 3, "Changed");
        List()->SetCellTag(4, 0, Red);
        // The row tag marks H007 as a record the model lacks. The reset must restore it too, so
        // its name returns to I7.
        List()->SetRowTag(6, QString("z"));
        List()->SetCell(6, 3, "Absent");
        // The last row is reset like the first.
        const int lastRow = List()->RowCount() - 1;
        // The factory cells are copied before the row is changed, so the comparison after the
        // reset does not depend on what kind of record comes last.
        const QString lastId = List()->Cell(lastRow, 0);
        const QStringList lastFactory = Cells(lastId);
        List()->SetCell(lastRow, 3, "Changed");
        // Neither the first nor the last row, so that the check for row 0 after the reset shows
        // the selection really moved.
        ModuleChannels::SelectedRow = 7;
        MessageBox::setNextAnswer(MessageBox::No);
        ModuleChannels::ResetChannelsPage();
        QCOMPARE(Shown(), QStringList{"This may take some time.\nAre You Sure?"});
        QCOMPARE(List()->Cell(4, 3), QString("Changed"));

        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleChannels::ResetChannelsPage();
        QCOMPARE(List()->Cell(4, 3), QString("I5"));
        QCOMPARE(List()->Cell(6, 3), QString("I7"));
        QCOMPARE(Cells(lastId), lastFactory);
        QVERIFY(List()->CellTag(4, 0).toString().isEmpty());
        QCOMPARE(ModuleChannels::SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QCOMPARE(W()->LblChannelsIndex()->text(), QString("H001"));
        // The bar counts one step for each of the 22 rows, and it is hidden again once the reset
        // is over.
        QCOMPARE(W()->ProgressBarGroups()->maximum(), 22);
        QVERIFY(W()->ProgressBarGroups()->isHidden());
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        QVERIFY(MainModule::ConfigurationModified);
        QCOMPARE(Cells("H020").value(8), QString());
    }

    // A pending edit the user keeps stops the reset before its question.
    void resetKeepsAPendingEdit()
    {
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        ModuleChannels::ResetChannelsPage();
        QCOMPARE(Shown(), QStringList{"Do you want to leave without saving?"});
        QVERIFY(MainModule::RowEditPending);
    }

    // From firmware 5 one relay command resets the page; its failure leaves
    // every row.
    void resetThroughTheRelayFails()
    {
        MainModule::ConnectionMode = 3;
        List()->SetCell(4, 3, "Changed");
        ModuleChannels::SelectedRow = 4;
        MessageBox::setNextAnswer(MessageBox::Yes);
        // The factory values must not be put in the rows before the relay has accepted the
        // command. The changed cell, the selection and the modified flag therefore stay as they
        // were, and the panel is enabled again even on this path.
        ModuleChannels::ResetChannelsPage();
        QCOMPARE(Shown().last(), QString("Remote Error"));
        QCOMPARE(List()->Cell(4, 3), QString("Changed"));
        QCOMPARE(ModuleChannels::SelectedRow, 4);
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(W()->PagePanelGroups()->isEnabled());
    }

    // Local mode: the device refuses H005; the rows before it are reset and
    // sent, it and the rest keep their values, and it is selected.
    void resetInLocalModeStopsAtARefusal()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        // Eight changed rows give all three outcomes: rows 0 to 3 are reset, row 4 (H005) is
        // refused, and rows 5 to 7 are not reached.
        for (int row = 0; row < 8; ++row) {
            List()->SetCell(row, 3, "Changed");
            List()->SetCellTag(row, 0, Red);
        }
        fixture.device->addFault(
            DeviceFixture::fault(devsim::Fault::ErrorLine, "at#write=\"H005", 1, "+CME ERROR: 3"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleChannels::ResetChannelsPage();
        // H001 to H005 make five commands, the refused one included; nothing is sent after the
        // refusal. The first command carries the name I1 and not "Changed", so the factory record
        // is what goes to the device.
        QCOMPARE(fixture.device->receivedCommands().size(), 5);
        QCOMPARE(fixture.device->receivedCommands().first(), QString("at#write=\"H001,DIGITAL INPUT I1,1,I1,3,0,0,I1\""));
        QCOMPARE(List()->Cell(3, 3), QString("I4"));
        QVERIFY(List()->CellTag(3, 0).toString().isEmpty());
        QCOMPARE(List()->Cell(4, 3), QString("Changed"));
        QCOMPARE(List()->Cell(7, 3), QString("Changed"));
        QCOMPARE(List()->CellTag(4, 0).value<QColor>(), Red);
        QCOMPARE(ModuleChannels::SelectedRow, 4);
        QCOMPARE(List()->ListIndex(), 4);
        QCOMPARE(W()->LblChannelsIndex()->text(), QString("H005"));
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        fixture.tearDown();
    }

    // The factory record of a row the open model lacks, and of any row
    // while no model is open, is the one of its ID all the same.
    void factoryRecordOfEveryId()
    {
        // The open model ends at H022, so this row is added by hand with values that differ from
        // the factory record in every cell but the ID.
        List()->AddRow({"H023", "x", "0", "y", "1", "1", "1", "0", "5", "z"});
        QVERIFY(ModuleChannels::WriteDefaultChannelsRecord(List()->RowCount() - 1));
        QCOMPARE(Cells("H023"), (QStringList{"H023", "RELAY OUTPUT O3", "1", "O3", "0", "0", "0", "1", "0", "O3"}));
        // With no model open the factory record must still be found from the ID, and restoring it
        // must not add or remove rows: 22 and the one added make 23.
        MainModule::DeviceModel.clear();
        List()->SetCell(1, 3, "Changed");
        QVERIFY(ModuleChannels::WriteDefaultChannelsRecord(1));
        QCOMPARE(List()->Cell(1, 3), QString("I2"));
        QCOMPARE(List()->RowCount(), 23);
    }

    // The bar stays red while some row still has a red mark. Clearing row 2 leaves row 5 red, so
    // the bar keeps its colour; clearing row 5 removes the last one. The green tag on row 7 does
    // not hold the bar.
    void rowMarkAndBar()
    {
        List()->SetCellTag(2, 0, Red);
        List()->SetCellTag(5, 0, Red);
        List()->SetCellTag(7, 0, QColor(Qt::green));
        W()->RectangleGroups(4)->SetFillColor(Red);
        ModuleChannels::ClearChannelsRowMark(2);
        QCOMPARE(W()->RectangleGroups(4)->FillColor(), Red);
        ModuleChannels::ClearChannelsRowMark(5);
        QCOMPARE(W()->RectangleGroups(4)->FillColor(), W()->palette().color(QPalette::Window));
        // The second half marks the page anew and clears all marks with one call, which must reset
        // the bar as well.
        List()->SetCellTag(3, 0, Red);
        W()->RectangleGroups(4)->SetFillColor(Red);
        ModuleChannels::ClearChannelsChangeMarks();
        QVERIFY(List()->CellTag(3, 0).toString().isEmpty());
        QCOMPARE(W()->RectangleGroups(4)->FillColor(), W()->palette().color(QPalette::Window));
    }

    void localPageReadAndFactoryGeofence()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        // The geofence's empty trace goes out as an empty last field.
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(ModuleChannels::WriteDefaultChannelsRecord(RowOf("H020")));
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"H020,GEOFENCE,0,0,0,0,GEOFENCE,0,\""));

        devsim::Configuration &config = fixture.device->configuration();
        // The simulated page is cut down to two records, so the read must shrink the list from 22
        // rows to 2 instead of writing over the first ones.
        config.clearPage('H');
        // The escaped comma must come back as part of the label, "IN, 1", and must not split the
        // record into one field too many.
        config.setRecord("H001,IN\\2C 1,1,I1,3,0,0,I1");
        config.setRecord("H010,BATTERY,1,BATT,3,0,0,3200,4200,10,0,4200,mV,BATT");
        // A tag from before the read must not survive on the new row 0, or a field the new record
        // does have would be treated as absent.
        List()->SetCellTag(0, 3, QString("z"));
        ModuleChannels::ReadChannelsPage();
        QCOMPARE(LastCommand(*fixture.device), QString("at#read=\"H\""));
        QCOMPARE(List()->RowCount(), 2);
        QCOMPARE(List()->Cell(0, 1), QString("IN, 1"));
        QVERIFY(List()->CellTag(0, 3).toString().isEmpty());
        QCOMPARE(List()->Cell(1, 0), QString("H010"));
        QCOMPARE(ModuleChannels::SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        QVERIFY(W()->ProgressBarGroups()->isHidden());

        // An error answer leaves the rows.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#read", 1, "+CME ERROR: 3"));
        ModuleChannels::ReadChannelsPage();
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'+CME ERROR: 3'"));
        QCOMPARE(List()->RowCount(), 2);
        fixture.tearDown();
    }

    // A row of -1 and an ID that is not of this page both return true and write nothing. The
    // result therefore means that nothing failed, not that a record was restored, and a loop over
    // the rows can pass such a row by.
    void factoryRecordOfOddRows()
    {
        QVERIFY(ModuleChannels::WriteDefaultChannelsRecord(-1));
        List()->SetCell(0, 0, "C001");
        List()->SetCell(0, 3, "kept");
        QVERIFY(ModuleChannels::WriteDefaultChannelsRecord(0));
        QCOMPARE(List()->Cell(0, 3), QString("kept"));
        QVERIFY(!MainModule::ConfigurationModified);
    }
};

QTEST_MAIN(TestChannelsRecords)
#include "tst_records.moc"
