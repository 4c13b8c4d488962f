// The Channels editor's handlers of the input and counter forms, through
// the main window: enable radios, activation-time popups, edit marks, the
// analog kind switch with its thresholds, units and NTC scale, and the
// counters' thresholds with SELF RESET.
#include "tests/pages-channels/ChannelsFixture.h"

#include "platform/ImageCanvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace channelstest;

namespace {

// The order is hours, minutes, seconds, as Total() hands their indices on.
ChannelsLists::TimePopups DigitalTime()
{
    return {W()->ComboChannelsDigitalInputsEditTime(0), W()->ComboChannelsDigitalInputsEditTime(1),
            W()->ComboChannelsDigitalInputsEditTime(2)};
}

// The seconds popup's row count goes along with the three indices because the same index stands
// for different seconds: in 59 rows the list starts at 1 s, so index 2 is 3 s, while in 60 rows it
// starts at 0 s and 3 s is index 3.
int Total(const ChannelsLists::TimePopups &time)
{
    return ChannelsLists::ActivationSeconds(time[0]->currentIndex(), time[1]->currentIndex(), time[2]->currentIndex(),
                                            time[2]->count());
}

// The analog input H011 in a kind, Celsius unless fahrenheit, with the
// thresholds' texts; the edit mark cleared afterwards.
void AnalogKind(int kind, bool fahrenheit, const QString &low, const QString &high)
{
    // The row, the scale and the texts are set before the kind, because the kind's handler works
    // from them: it reads the column marks of the selected row and may change the thresholds'
    // texts.
    ModuleChannels::SelectedRow = RowOf(QStringLiteral("H011"));
    W()->RBChannelsAnalogInputsNTC(fahrenheit ? 1 : 0)->setChecked(true);
    W()->TFChannelsAnalogInputsEditThrB()->setText(low);
    W()->TFChannelsAnalogInputsEditThrA()->setText(high);
    W()->RBChannelsAnalogInputsEnable(kind)->setChecked(true);
    // Setting a radio that is already checked emits no signal, so the handler is also called
    // directly. It thus runs even when the kind was already the wanted one.
    W()->RBChannelsAnalogInputsEnable_Action(W()->RBChannelsAnalogInputsEnable(kind));
    MainModule::RowEditPending = false;
}

// The items are told apart by the tag in their data, so the tests do not depend on the captions.
QStringList ItemTags(const QMenu &menu)
{
    QStringList tags;
    for (const QAction *item : menu.actions())
        tags << item->data().toString();
    return tags;
}

} // namespace

// The tests share one window and act on it in two ways: by setters, whose change signals run the
// connected handlers, and by calling a handler directly where the event itself is not produced.
// Edit marks show in MainModule::RowEditPending, which a test clears just before the step it wants
// to watch.
class TestChannelsEditorForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OpenWindow(); }
    void init()
    {
        // init() runs before each test and also before each data row, so a row does not build on
        // the fields the row before it left.
        Reset();
        // The unit labels at their laid-out widths, which the fitting
        // measures against.
        W()->LblChannelsAnalogInputsEditThrBunit()->resize(83, 22);
        W()->LblChannelsAnalogInputsEditThrAunit()->resize(83, 22);
        W()->LblChannelsPulseCountersEditThrBunit()->resize(110, 22);
        W()->LblChannelsPulseCountersEditThrAunit()->resize(110, 22);
        W()->LblChannelsPulseCountersEditThrTunit()->resize(96, 22);
    }

    // Looks first at what the opening of the window left behind, then empties four popups and
    // calls their open handlers again to see each list built from nothing.
    void windowOpenFillsThePopupsAndCaptions()
    {
        // The window's open events ran once when the page was built.
        QCOMPARE(W()->RBChannelsAnalogInputsEnable(0)->text(), QStringLiteral("DISABLE"));
        QCOMPARE(W()->RBChannelsAnalogInputsEnable(1)->text(), QStringLiteral("Analog"));
        QCOMPARE(W()->RBChannelsPulseCountersEnable(1)->text(), QStringLiteral("ENABLE"));
        QCOMPARE(W()->RBChannelsAnalogInputsNTC(1)->text(), QStringLiteral("Fahrenheit"));
        QCOMPARE(W()->LblChannelsTimeCountersEditThr()->text(), QStringLiteral("ACCUMULATED TIME THRS"));
        QCOMPARE(W()->ComboChannelsDigitalInputsEditAudioOpn()->toolTip(),
                 QStringLiteral("Audio to be Played at the Opening"));
        QVERIFY(W()->TFChannelsPulseCountersEditThrT()->text().isEmpty());

        QComboBox *zero = W()->ComboChannelsAnalogInputsEditZero();
        zero->clear();
        W()->ComboChannelsAnalogInputsEditZero_Open(zero);
        // Rows 0 to 90 hold the same percent as their index, which gives 91 rows.
        QCOMPARE(zero->count(), 91);
        QCOMPARE(zero->currentText(), QStringLiteral(" 0 %"));
        QCOMPARE(zero->itemText(90), QStringLiteral(" 90 %"));
        QComboBox *hysteresis = W()->ComboChannelsAnalogInputsEditHyst();
        hysteresis->clear();
        W()->ComboChannelsAnalogInputsEditHyst_Open(hysteresis);
        // The selected row is 3 %, not the first one, so the handler has to choose a row as well
        // as fill the list.
        QCOMPARE(hysteresis->count(), 10);
        QCOMPARE(hysteresis->currentText(), QStringLiteral(" 3 %"));
        QComboBox *pulse = W()->ComboChannelsPulseCountersEditPulse();
        pulse->clear();
        W()->ComboChannelsPulseCountersEditPulse_Open(pulse);
        QCOMPARE(pulse->count(), 2);
        // The number is kept as item data, apart from the padded text, so reading it needs no
        // parsing.
        QCOMPARE(pulse->itemData(0).toInt(), 100);
        QCOMPARE(pulse->itemText(1), QStringLiteral("  20"));
        QCOMPARE(pulse->itemData(1).toInt(), 20);
        QComboBox *perCount = W()->ComboChannelsPulseCountersEditPPM();
        perCount->clear();
        W()->ComboChannelsPulseCountersEditPPM_Open(perCount);
        QCOMPARE(perCount->count(), 100);
        QCOMPARE(perCount->currentText(), QStringLiteral(" 1"));
        QCOMPARE(perCount->itemText(99), QStringLiteral(" 100"));
    }

    // Follows the fields of a digital input through disable and enable, and checks which changes
    // count as edits.
    void digitalEnableRadios()
    {
        Show(QStringLiteral("H001"));
        W()->RBChannelsDigitalInputsEnable(0)->setChecked(true);
        const QList<QWidget *> fields{W()->TFChannelsDigitalInputsEditName(), W()->ComboChannelsDigitalInputsEditTime(0),
                                      W()->ComboChannelsDigitalInputsEditTime(1),
                                      W()->ComboChannelsDigitalInputsEditTime(2),
                                      W()->ComboChannelsDigitalInputsEditAudioCls(),
                                      W()->ComboChannelsDigitalInputsEditAudioOpn(),
                                      W()->TFChannelsDigitalInputsUsersEditTrace()};
        for (QWidget *field : fields)
            QVERIFY(!field->isEnabled());
        // Changing the radio is itself an edit, although it turns the fields off. The caption
        // beside the name stays enabled.
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(W()->LblChannelsDigitalInputsEditName()->isEnabled());

        // A disabled field's change marks nothing.
        MainModule::RowEditPending = false;
        W()->TFChannelsDigitalInputsEditName()->setText(QStringLiteral("Door"));
        QVERIFY(!MainModule::RowEditPending);

        W()->RBChannelsDigitalInputsEnable(1)->setChecked(true);
        for (QWidget *field : fields)
            QVERIFY(field->isEnabled());
        // The text set while the field was disabled is still there: the disabled state holds back
        // the mark, not the change.
        QCOMPARE(W()->TFChannelsDigitalInputsEditName()->text(), QStringLiteral("Door"));
        // Enabling is an edit too, so the mark is cleared again; what is seen next can come only
        // from the name.
        MainModule::RowEditPending = false;
        W()->TFChannelsDigitalInputsEditName()->setText(QStringLiteral("Gate"));
        QVERIFY(MainModule::RowEditPending);
    }

    // The seconds popup has the row " 00 s" only while hours or minutes are above 0, so a total of
    // 0 seconds cannot be chosen. Each time that row comes or goes, the index has to shift with it
    // so that the chosen seconds stay the same.
    void secondsRowFollowsHoursAndMinutes()
    {
        Show(QStringLiteral("H001"));
        W()->RBChannelsDigitalInputsEnable(1)->setChecked(true);
        const ChannelsLists::TimePopups time = DigitalTime();
        time[0]->setCurrentIndex(0);
        time[1]->setCurrentIndex(0);
        time[2]->setCurrentIndex(2);
        // With hours and minutes at 0 the list has 59 rows and starts at 1 s, so index 2 is 3 s.
        QCOMPARE(time[2]->count(), 59);
        QCOMPARE(Total(time), 3);

        time[0]->setCurrentIndex(1);
        // One hour puts " 00 s" on top. The chosen 3 s moves from index 2 to index 3, and the
        // total is 3600 + 3.
        QCOMPARE(time[2]->count(), 60);
        QCOMPARE(time[2]->currentIndex(), 3);
        QCOMPARE(Total(time), 3603);
        // Going from one hour to two must not add a second " 00 s". The next step back to 0 takes
        // the single extra row away.
        time[0]->setCurrentIndex(2);
        QCOMPARE(time[2]->count(), 60);
        time[0]->setCurrentIndex(0);
        QCOMPARE(time[2]->count(), 59);
        QCOMPARE(Total(time), 3);

        // 1 h 0 min 0 s back to no hours: 1 second, never 0.
        time[0]->setCurrentIndex(1);
        time[2]->setCurrentIndex(0);
        QCOMPARE(time[2]->currentText(), QStringLiteral(" 00 s"));
        QCOMPARE(Total(time), 3600);
        // The chosen row " 00 s" is the one that goes, so the choice has to fall to the first row
        // left, which is 1 s.
        time[0]->setCurrentIndex(0);
        QCOMPARE(Total(time), 1);

        // Hours back to 0 keeps " 00 s" while the minutes are not.
        time[0]->setCurrentIndex(1);
        // At 0 h 5 min the total is 300 s even with 0 seconds, so the row may stay. It goes when
        // the minutes reach 0 as well.
        time[1]->setCurrentIndex(5);
        time[0]->setCurrentIndex(0);
        QCOMPARE(time[2]->count(), 60);
        time[1]->setCurrentIndex(0);
        QCOMPARE(time[2]->count(), 59);

        // The seconds popup itself never adds or removes rows.
        time[2]->setCurrentIndex(10);
        QCOMPARE(time[2]->count(), 59);

        // Disabled popups keep their rows.
        W()->RBChannelsDigitalInputsEnable(0)->setChecked(true);
        // Three hours would bring the count to 60 if the popups were enabled.
        time[0]->setCurrentIndex(3);
        QCOMPARE(time[2]->count(), 59);
    }

    // A popup's change is measured against the text remembered when it got the focus. Without a
    // remembered text a change marks nothing, which lets a record fill the popups without looking
    // edited.
    void popupsMarkOnlyRealChanges()
    {
        Show(QStringLiteral("H001"));
        W()->RBChannelsDigitalInputsEnable(1)->setChecked(true);
        QComboBox *audio = W()->ComboChannelsDigitalInputsEditAudioCls();
        // A made-up text is put in first, so that finding it empty shows that changing the panel
        // cleared it.
        MainModule::PreviousComboText = QStringLiteral("remembered");
        W()->PagePanelChannels()->SetValue(2);
        QVERIFY(MainModule::PreviousComboText.isEmpty());
        MainModule::RowEditPending = false;
        audio->setCurrentIndex(1);
        QVERIFY(!MainModule::RowEditPending);

        audio->setCurrentIndex(0);
        // The handler remembers the text of row 0. Moving to row 1 differs from it and marks the
        // row; moving back to row 0 equals it and marks nothing, though the index has changed
        // again.
        W()->ComboChannelsDigitalInputsEditAudioCls_GotFocus(audio);
        audio->setCurrentIndex(1);
        QVERIFY(MainModule::RowEditPending);
        MainModule::RowEditPending = false;
        audio->setCurrentIndex(0);
        QVERIFY(!MainModule::RowEditPending);

        // A disabled popup marks nothing.
        audio->setEnabled(false);
        audio->setCurrentIndex(2);
        QVERIFY(!MainModule::RowEditPending);
    }

    // Walks through building the menu, pasting, leaving the field and typing. The three ways in do
    // not filter alike: a comma is refused as a key but stays when pasted.
    void contextMenu()
    {
        QLineEdit *name = W()->TFChannelsCounterInputsEditName();
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
        name->setEnabled(false);
        QMenu none;
        // For a disabled field the handler returns false and adds no item, even with text on the
        // clipboard.
        QVERIFY(!W()->TFChannelsCounterInputsEditName_ConstructContextualMenu(name, &none, 0, 0));
        QVERIFY(none.actions().isEmpty());

        name->setEnabled(true);
        name->setText(QStringLiteral("ABC"));
        // The selection covers the "B" of "ABC", which brings Cut and Copy into the menu. Paste is
        // item 2 and replaces the selection, giving "AxyC".
        name->setSelection(1, 1);
        QMenu menu;
        QVERIFY(W()->TFChannelsCounterInputsEditName_ConstructContextualMenu(name, &menu, 0, 0));
        QCOMPARE(ItemTags(menu), (QStringList{"Cut", "Copy", "Paste"}));
        W()->TFChannelsCounterInputsEditName_ContextualMenuAction(name, menu.actions().at(2));
        QCOMPARE(name->text(), QStringLiteral("AxyC"));

        // Pasted text is not filtered; leaving the field drops control
        // characters only.
        QGuiApplication::clipboard()->setText(QStringLiteral("a,\tb"));
        name->setText(QString());
        QMenu paste;
        W()->TFChannelsCounterInputsEditName_ConstructContextualMenu(name, &paste, 0, 0);
        // With an empty field there is nothing to cut or copy, so Paste is the one item.
        QCOMPARE(ItemTags(paste), QStringList{"Paste"});
        W()->TFChannelsCounterInputsEditName_ContextualMenuAction(name, paste.actions().at(0));
        QCOMPARE(name->text(), QStringLiteral("a,\tb"));
        W()->TFChannelsCounterInputsEditName_LostFocus(name);
        QCOMPARE(name->text(), QStringLiteral("a,b"));
        // A true result means that the key is refused.
        QVERIFY(W()->TFChannelsCounterInputsEditName_KeyDown(name, QStringLiteral(",")));
        QVERIFY(!W()->TFChannelsCounterInputsEditName_KeyDown(name, QStringLiteral("\u00E8")));
    }

    // Each row gives the kind before and after, the scale, the texts put in, the texts expected
    // after the switch, and the unit and help tag that go with the new kind.
    void analogKindSwitch_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("keptLow");
        QTest::addColumn<QString>("keptHigh");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<QString>("helpTag");
        // Entering the NTC kind brings each threshold into its range: 12345 becomes 60, the upper
        // end in Celsius, while 30 already fits and stays.
        QTest::newRow("analog to NTC Celsius") << 1 << 2 << false << "30" << "12345" << "30" << "60" << "\u00B0C"
                                               << "-40...60\u00B0C";
        QTest::newRow("NTC Celsius back to analog") << 2 << 1 << false << "30" << "60" << "30" << "60" << "V"
                                                    << "0...99999";
        // The Analog range starts at 0, so -5 becomes 0 and 20 stays.
        QTest::newRow("NTC to analog") << 2 << 1 << false << "-5" << "20" << "0" << "20" << "V" << "0...99999";
        // In Fahrenheit the range is -40 to 140, the same temperatures as -40 to 60 Celsius. So
        // -50 becomes -40 and 200 becomes 140.
        QTest::newRow("NTC Fahrenheit") << 1 << 2 << true << "-50" << "200" << "-40" << "140" << "\u00B0F"
                                        << "-40...140\u00B0F";
        QTest::newRow("NTC Fahrenheit within") << 1 << 2 << true << "100" << "" << "100" << "" << "\u00B0F"
                                               << "-40...140\u00B0F";
        // An empty threshold stays empty; it is not taken for 0.
        QTest::newRow("empty thresholds") << 2 << 1 << false << "" << "" << "" << "" << "V" << "0...99999";
        // Disabling applies no range, so -5 is kept although Analog would not allow it.
        QTest::newRow("disable keeps the texts") << 1 << 0 << false << "-5" << "99999" << "-5" << "99999" << "V"
                                                 << "0...99999";
    }
    void analogKindSwitch()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, keptLow);
        QFETCH(QString, keptHigh);
        QFETCH(QString, unitLabel);
        QFETCH(QString, helpTag);
        W()->TFChannelsAnalogInputsEditUnit()->setText(QStringLiteral("V"));
        // The first kind is set up with empty thresholds and the row's texts go in afterwards.
        // Otherwise setting up that kind could already adjust them, such as -5 to 0 under Analog.
        AnalogKind(from, fahrenheit, QString(), QString());
        W()->TFChannelsAnalogInputsEditThrB()->setText(low);
        W()->TFChannelsAnalogInputsEditThrA()->setText(high);
        // The two kinds differ in every row, so this check emits the signal and the handler needs
        // no direct call.
        W()->RBChannelsAnalogInputsEnable(to)->setChecked(true);
        QVERIFY(MainModule::RowEditPending);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->text(), keptLow);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->text(), keptHigh);
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrBunit()->text(), unitLabel);
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), unitLabel);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->toolTip(), helpTag);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->toolTip(), helpTag);
        const bool ntc = to == 2;
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->isEnabled(), to != 0);
        QCOMPARE(W()->TFChannelsAnalogInputsEditTrace()->isEnabled(), to != 0);
        // isHidden() tells the widget's own state. isVisible() would also be false whenever a
        // parent is not shown, which says nothing about the kind switch.
        QCOMPARE(W()->CanvasChannelsAnalogInputsNTC()->isHidden(), !ntc);
        QCOMPARE(W()->ComboChannelsAnalogInputsEditHyst()->isHidden(), ntc);
        QCOMPARE(W()->LblChannelsAnalogInputsEditHyst()->isHidden(), ntc);
        QCOMPARE(W()->TFChannelsAnalogInputsEditUnit()->isHidden(), ntc);
        QCOMPARE(W()->LblChannelsAnalogInputsEditUnit()->isHidden(), ntc);
        // The NTC kind hides the scaling fields and leaves them as they were.
        if (!ntc)
            QCOMPARE(W()->TFChannelsAnalogInputsEditTop()->isEnabled(), to == 1);
        // Typing stops at the kind's limit: 5 for Analog, 3 for NTC, none
        // while disabled.
        QLineEdit *typed = W()->TFChannelsAnalogInputsEditThrB();
        // The texts are rows of the digit 1. For Analog, four digits still take a fifth and five
        // digits refuse a sixth; for NTC the same holds at two and three. While disabled, both
        // eight and nine digits take one more.
        const int limit = to == 1 ? 5 : ntc ? 3 : 0;
        typed->setText(QString(limit > 0 ? limit - 1 : 8, QLatin1Char('1')));
        typed->setCursorPosition(0);
        QVERIFY(!W()->TFChannelsAnalogInputsEditThrB_KeyDown(typed, QStringLiteral("2")));
        typed->setText(QString(limit > 0 ? limit : 9, QLatin1Char('1')));
        typed->setCursorPosition(0);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB_KeyDown(typed, QStringLiteral("2")), limit > 0);
        // Backspace passes even at the limit; otherwise a full field could not be corrected by
        // typing.
        QVERIFY(!W()->TFChannelsAnalogInputsEditThrB_KeyDown(typed, QStringLiteral("\b")));
    }

    // Checks that a field the model does not have, marked "z" in its column of the list, is not
    // brought back by a kind switch, and that the switch works normally again once the mark is
    // gone.
    void analogUnitByColumnMarks()
    {
        // Column 12 marked "z": the unit stays empty, and so do its labels.
        const int row = RowOf(QStringLiteral("H011"));
        List()->SetCellTag(row, 12, QStringLiteral("z"));
        List()->SetCellTag(row, 10, QStringLiteral("z"));
        W()->TFChannelsAnalogInputsEditUnit()->setText(QString());
        // Both fields are hidden by hand as the starting state. The switch to Analog shows the
        // fields of that kind, so a field still hidden afterwards shows that its mark was heeded.
        W()->TFChannelsAnalogInputsEditUnit()->hide();
        W()->ComboChannelsAnalogInputsEditZero()->hide();
        AnalogKind(1, false, QString(), QString());
        QVERIFY(W()->TFChannelsAnalogInputsEditUnit()->text().isEmpty());
        QVERIFY(W()->TFChannelsAnalogInputsEditUnit()->isHidden());
        QVERIFY(W()->LblChannelsAnalogInputsEditThrBunit()->text().isEmpty());
        QVERIFY(W()->ComboChannelsAnalogInputsEditZero()->isHidden());
        // The hysteresis has no mark here, so the same switch does show it.
        QVERIFY(!W()->ComboChannelsAnalogInputsEditHyst()->isHidden());
        AnalogKind(2, false, QString(), QString());
        QVERIFY(W()->CanvasChannelsAnalogInputsNTC()->isHidden());

        // Applicable again: an empty unit becomes "V".
        List()->SetCellTag(row, 12, QString());
        AnalogKind(0, false, QString(), QString());
        AnalogKind(1, false, QString(), QString());
        QCOMPARE(W()->TFChannelsAnalogInputsEditUnit()->text(), QStringLiteral("V"));
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), QStringLiteral("V"));
        // The marks sit in the shared list, in the row that the other analog tests select, so this
        // one is taken off as well.
        List()->SetCellTag(row, 10, QString());
    }

    // The canvas is placed by its open handler, which the test calls after moving the canvas away.
    void ntcCanvasLinesUpWithTheNtcRadio()
    {
        platform::ImageCanvas *canvas = W()->CanvasChannelsAnalogInputsNTC();
        // Moved to the corner first, so that the position found later comes from the handler and
        // not from the page's layout.
        canvas->move(0, 0);
        W()->CanvasChannelsAnalogInputsNTC_Open(canvas);
        // Both positions are taken in window coordinates, because x values relative to different
        // parents could not be compared.
        const QPoint canvasInWindow = canvas->mapTo(W(), QPoint(0, 0));
        QCOMPARE(canvasInWindow.y(), 197);
        QCOMPARE(canvasInWindow.x(), W()->RBChannelsAnalogInputsEnable(2)->mapTo(W(), QPoint(0, 0)).x());
    }

    // With the selected row at -1 the handler must neither read a list row nor leave fields out:
    // the empty unit becomes "V" and the NTC canvas appears.
    void kindSwitchWithoutASelectedRow()
    {
        // No row to read the field marks from: every field counts as one
        // the model has.
        ModuleChannels::SelectedRow = -1;
        W()->TFChannelsAnalogInputsEditUnit()->clear();
        // Disable comes first so that checking Analog is a real change; the handler is reached
        // through the signal alone here.
        W()->RBChannelsAnalogInputsEnable(0)->setChecked(true);
        W()->RBChannelsAnalogInputsEnable(1)->setChecked(true);
        QCOMPARE(W()->TFChannelsAnalogInputsEditUnit()->text(), QStringLiteral("V"));
        W()->RBChannelsAnalogInputsEnable(2)->setChecked(true);
        QVERIFY(!W()->CanvasChannelsAnalogInputsNTC()->isHidden());
    }

    // Each row gives a text, what leaving the field makes of it, and the number of beeps. One beep
    // means the value was refused.
    void analogThresholdOnLeaving_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("beeps");
        QTest::newRow("celsius 60") << 2 << false << "60" << "60" << 0;
        // Both ends of a range belong to it: 60 passes and 61 is refused. A refused value is not
        // pulled to the limit but stays as typed.
        QTest::newRow("celsius 61") << 2 << false << "61" << "61" << 1;
        QTest::newRow("celsius -40") << 2 << false << "-40" << "-40" << 0;
        QTest::newRow("celsius -41") << 2 << false << "-41" << "-41" << 1;
        // A minus that is not in front is removed before the range is checked. "7-5" becomes 75,
        // which is above 60 in Celsius but within 140 in Fahrenheit, so the same text beeps in one
        // scale only.
        QTest::newRow("minus inside, celsius") << 2 << false << "7-5" << "75" << 1;
        QTest::newRow("minus inside, fahrenheit") << 2 << true << "7-5" << "75" << 0;
        QTest::newRow("fahrenheit 141") << 2 << true << "141" << "141" << 1;
        QTest::newRow("analog 99999") << 1 << false << "99999" << "99999" << 0;
        QTest::newRow("analog -1") << 1 << false << "-1" << "-1" << 1;
        // A minus alone is no number and is refused, while an empty field is accepted.
        QTest::newRow("lone minus") << 1 << false << "-" << "-" << 1;
        QTest::newRow("empty") << 2 << false << "" << "" << 0;
        // An accepted text keeps its leading zeros; it is not rewritten from its value.
        QTest::newRow("leading zeros") << 1 << false << "007" << "007" << 0;
        QTest::newRow("letters go") << 1 << false << "1a2" << "12" << 0;
    }
    void analogThresholdOnLeaving()
    {
        QFETCH(int, kind);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(int, beeps);
        AnalogKind(kind, fahrenheit, QString(), QString());
        QLineEdit *high = W()->TFChannelsAnalogInputsEditThrA();
        high->setText(text);
        W()->TFChannelsAnalogInputsEditThrA_LostFocus(high);
        QCOMPARE(high->text(), left);
        QCOMPARE(platform::BeepCount(), beeps);
        // A refused text is selected as a whole, so that the next key replaces it.
        if (beeps > 0)
            QCOMPARE(high->selectedText(), left);
    }

    void storedThresholdIsNeverCut()
    {
        // A record's value put in while the NTC kind's limit holds keeps
        // every digit, so that the Analog kind it belongs to sees it whole.
        AnalogKind(2, false, QString(), QString());
        // QLineEdit cuts a text set by code to its maximum length. A limit of 3 set that way would
        // leave "123" here, so the kind's limit has to act on typed keys instead.
        W()->TFChannelsAnalogInputsEditThrB()->setText(QStringLiteral("12345"));
        W()->RBChannelsAnalogInputsEnable(1)->setChecked(true);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->text(), QStringLiteral("12345"));
    }

    // Checks when the minus key is refused, which depends on the kind, the cursor and the
    // selection.
    void analogThresholdKeys()
    {
        QLineEdit *low = W()->TFChannelsAnalogInputsEditThrB();
        AnalogKind(1, false, QStringLiteral("12"), QString());
        low->setCursorPosition(0);
        // The Analog range has no negative values, so the minus is refused even in front.
        QVERIFY(W()->TFChannelsAnalogInputsEditThrB_KeyDown(low, QStringLiteral("-")));
        AnalogKind(2, false, QStringLiteral("12"), QString());
        low->setCursorPosition(0);
        QVERIFY(!W()->TFChannelsAnalogInputsEditThrB_KeyDown(low, QStringLiteral("-")));
        // In the NTC kind the minus is taken at position 0 and refused behind the first digit.
        low->setCursorPosition(1);
        QVERIFY(W()->TFChannelsAnalogInputsEditThrB_KeyDown(low, QStringLiteral("-")));
        low->setText(QStringLiteral("-12"));
        // The field already has a minus, but the whole text is selected and the new key replaces
        // it, so no second one can arise.
        low->selectAll();
        QVERIFY(!W()->TFChannelsAnalogInputsEditThrB_KeyDown(low, QStringLiteral("-")));
    }

    // Changing the scale converts no value: -40 and 60 stay as they are, and the unit labels and
    // help tags change around them. It still counts as an edit.
    void ntcScaleChangesLabelsOnly()
    {
        AnalogKind(2, false, QStringLiteral("-40"), QStringLiteral("60"));
        W()->RBChannelsAnalogInputsNTC(1)->setChecked(true);
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->text(), QStringLiteral("-40"));
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->text(), QStringLiteral("60"));
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrBunit()->text(), QStringLiteral("\u00B0F"));
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrA()->toolTip(), QStringLiteral("-40...140\u00B0F"));
        QVERIFY(MainModule::RowEditPending);
        W()->RBChannelsAnalogInputsNTC(0)->setChecked(true);
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), QStringLiteral("\u00B0C"));

        // Outside the NTC kind the scale shows the unit field's text.
        W()->TFChannelsAnalogInputsEditUnit()->setText(QStringLiteral("mV"));
        AnalogKind(1, false, QString(), QString());
        // AnalogKind() left the Celsius radio checked, so this is a real change and runs the
        // handler, which must keep "mV" and the Analog range.
        W()->RBChannelsAnalogInputsNTC(1)->setChecked(true);
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrBunit()->text(), QStringLiteral("mV"));
        QCOMPARE(W()->TFChannelsAnalogInputsEditThrB()->toolTip(), QStringLiteral("0...99999"));
    }

    // The labels beside the thresholds follow the unit field on each change of its text, for the
    // analog inputs and the pulse counters.
    void unitLabels()
    {
        QLineEdit *unit = W()->TFChannelsAnalogInputsEditUnit();
        // The field is disabled to separate two effects of a change: the labels must still follow,
        // but the row must not be marked.
        unit->setEnabled(false);
        MainModule::RowEditPending = false;
        unit->setText(QStringLiteral("mV"));
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrBunit()->text(), QStringLiteral("mV"));
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), QStringLiteral("mV"));
        QVERIFY(!MainModule::RowEditPending);
        // Ten wide letters do not fit the 83 pixels that init() gives both labels. The labels show
        // a shortened text ending in "...", equal in both because their widths are equal, and the
        // field keeps the full text.
        const QString wide(10, QLatin1Char('W'));
        unit->setText(wide);
        const QString fitted = W()->LblChannelsAnalogInputsEditThrBunit()->text();
        QVERIFY(fitted.endsWith(QLatin1String("...")));
        QCOMPARE(W()->LblChannelsAnalogInputsEditThrAunit()->text(), fitted);
        QCOMPARE(unit->text(), wide);
        unit->clear();
        QVERIFY(W()->LblChannelsAnalogInputsEditThrBunit()->text().isEmpty());

        QLineEdit *count = W()->TFChannelsPulseCountersEditUnit();
        count->setText(QStringLiteral("CNT"));
        // The two rate thresholds show the unit per minute, the accumulated count shows the unit
        // alone. With no unit, "/min" remains for the rates and nothing for the count.
        QCOMPARE(W()->LblChannelsPulseCountersEditThrBunit()->text(), QStringLiteral("CNT/min"));
        QCOMPARE(W()->LblChannelsPulseCountersEditThrAunit()->text(), QStringLiteral("CNT/min"));
        QCOMPARE(W()->LblChannelsPulseCountersEditThrTunit()->text(), QStringLiteral("CNT"));
        count->clear();
        QCOMPARE(W()->LblChannelsPulseCountersEditThrBunit()->text(), QStringLiteral("/min"));
        QVERIFY(W()->LblChannelsPulseCountersEditThrTunit()->text().isEmpty());
    }

    // The help tag turns the chosen percentage into the input's own unit, using the top value of
    // the scale.
    void hysteresisHelpTagOnEntering()
    {
        QComboBox *hysteresis = W()->ComboChannelsAnalogInputsEditHyst();
        W()->TFChannelsAnalogInputsEditTop()->setText(QStringLiteral("1000"));
        W()->TFChannelsAnalogInputsEditUnit()->setText(QStringLiteral("mV"));
        // Index 2 is 3 %, and 3 % of 1000 is 30.0, shown with the unit "mV".
        hysteresis->setCurrentIndex(2);
        W()->ComboChannelsAnalogInputsEditHyst_MouseEnter(hysteresis);
        QCOMPARE(hysteresis->toolTip(), QStringLiteral("30.0 mV"));
        // Until the pointer comes again the tag stays.
        hysteresis->setCurrentIndex(9);
        // Index 9 would give another value, but neither the choice nor the pointer's leaving works
        // the tag out anew; entering does.
        W()->ComboChannelsAnalogInputsEditHyst_MouseExit(hysteresis);
        QCOMPARE(hysteresis->toolTip(), QStringLiteral("30.0 mV"));
        // Without a top value there is nothing to take a percentage of, so the tag is emptied
        // rather than left at its old value.
        W()->TFChannelsAnalogInputsEditTop()->clear();
        W()->ComboChannelsAnalogInputsEditHyst_MouseEnter(hysteresis);
        QVERIFY(hysteresis->toolTip().isEmpty());
    }

    // The SELF RESET box is enabled while the counter is enabled and its threshold is above 0. Its
    // check mark is a separate matter: disabling the box does not clear it.
    void timeCounterSelfReset()
    {
        QLineEdit *threshold = W()->TFChannelsTimeCountersEditThr();
        QCheckBox *selfReset = W()->CBChannelsTimeCountersEditAuto();
        threshold->setText(QStringLiteral("0"));
        selfReset->setChecked(true);
        W()->RBChannelsTimeCountersEnable(0)->setChecked(true);
        QVERIFY(!selfReset->isEnabled());
        QVERIFY(selfReset->isChecked());
        // A change while disabled neither enables the box nor marks.
        MainModule::RowEditPending = false;
        threshold->setText(QStringLiteral("5"));
        QVERIFY(!selfReset->isEnabled());
        QVERIFY(!MainModule::RowEditPending);

        // Enabling the counter enables the box only above threshold 0.
        threshold->setText(QStringLiteral("0"));
        W()->RBChannelsTimeCountersEnable(1)->setChecked(true);
        QVERIFY(!selfReset->isEnabled());
        // With the counter enabled, the threshold's change alone is enough to enable the box.
        threshold->setText(QStringLiteral("7"));
        QVERIFY(selfReset->isEnabled());
        W()->RBChannelsTimeCountersEnable(0)->setChecked(true);
        W()->RBChannelsTimeCountersEnable(1)->setChecked(true);
        QVERIFY(selfReset->isEnabled());
        // The value decides, not the text: "000" is 0 and disables the box.
        threshold->setText(QStringLiteral("000"));
        QVERIFY(!selfReset->isEnabled());
        // The digits count while letters are still in the field, so "12ab" enables the box.
        // Leaving the field then removes the letters without a beep.
        threshold->setText(QStringLiteral("12ab"));
        QVERIFY(selfReset->isEnabled());
        QVERIFY(MainModule::RowEditPending);
        W()->TFChannelsTimeCountersEditThr_LostFocus(threshold);
        QCOMPARE(threshold->text(), QStringLiteral("12"));
        QCOMPARE(platform::BeepCount(), 0);
        // A negative threshold is not above 0, so the box goes off at once. On leaving, -3 is
        // refused with one beep and stays in the field.
        threshold->setText(QStringLiteral("-3"));
        QVERIFY(!selfReset->isEnabled());
        W()->TFChannelsTimeCountersEditThr_LostFocus(threshold);
        QCOMPARE(threshold->text(), QStringLiteral("-3"));
        QCOMPARE(platform::BeepCount(), 1);
        QVERIFY(selfReset->isChecked());
    }

    // Covers the enable radio over the whole form first, then the limits of the three thresholds
    // by a table of cases.
    void pulseCounterEnableAndThresholds()
    {
        W()->RBChannelsPulseCountersEnable(0)->setChecked(true);
        const QList<QWidget *> controls{
            W()->TFChannelsPulseCountersEditName(),  W()->ComboChannelsPulseCountersEditAudioB(),
            W()->ComboChannelsPulseCountersEditAudioA(), W()->ComboChannelsPulseCountersEditAudioT(),
            W()->TFChannelsPulseCountersEditThrB(),  W()->TFChannelsPulseCountersEditThrA(),
            W()->TFChannelsPulseCountersEditThrT(),  W()->CBChannelsPulseCountersEditAuto(),
            W()->ComboChannelsPulseCountersEditPulse(), W()->ComboChannelsPulseCountersEditPPM(),
            W()->TFChannelsPulseCountersEditUnit(),  W()->TFChannelsPulseCountersEditTrace()};
        for (QWidget *control : controls)
            QVERIFY(!control->isEnabled());
        // ENABLE enables them all but the self reset, which follows the
        // accumulated-count threshold.
        W()->TFChannelsPulseCountersEditThrT()->setText(QStringLiteral("0"));
        W()->RBChannelsPulseCountersEnable(1)->setChecked(true);
        for (QWidget *control : controls)
            QCOMPARE(control->isEnabled(), control != W()->CBChannelsPulseCountersEditAuto());
        W()->TFChannelsPulseCountersEditThrT()->setText(QStringLiteral("5"));
        QVERIFY(W()->CBChannelsPulseCountersEditAuto()->isEnabled());
        // An empty threshold counts as 0 and disables the self reset again.
        W()->TFChannelsPulseCountersEditThrT()->setText(QString());
        QVERIFY(!W()->CBChannelsPulseCountersEditAuto()->isEnabled());
        // The threshold is now above 0 before the counter is enabled again, so this time the self
        // reset comes on with the others.
        W()->TFChannelsPulseCountersEditThrT()->setText(QStringLiteral("1"));
        W()->RBChannelsPulseCountersEnable(0)->setChecked(true);
        W()->RBChannelsPulseCountersEnable(1)->setChecked(true);
        for (QWidget *control : controls)
            QVERIFY(control->isEnabled());

        // Each case names its own leave handler, since the three fields have one each. "left" is
        // the text expected after that handler has run.
        struct Case {
            QLineEdit *field;
            void (WindowMain::*leave)(QLineEdit *);
            const char *text;
            const char *left;
            int beeps;
        };
        // The rates go up to 3000 and the accumulated count up to 999999, both ends included. "-0"
        // passes as zero and keeps its minus, and a lone minus is refused.
        const Case cases[] = {
            {W()->TFChannelsPulseCountersEditThrB(), &WindowMain::TFChannelsPulseCountersEditThrB_LostFocus, "3000", "3000", 0},
            {W()->TFChannelsPulseCountersEditThrB(), &WindowMain::TFChannelsPulseCountersEditThrB_LostFocus, "3001", "3001", 1},
            {W()->TFChannelsPulseCountersEditThrA(), &WindowMain::TFChannelsPulseCountersEditThrA_LostFocus, "0042", "0042", 0},
            {W()->TFChannelsPulseCountersEditThrA(), &WindowMain::TFChannelsPulseCountersEditThrA_LostFocus, "-0", "-0", 0},
            {W()->TFChannelsPulseCountersEditThrA(), &WindowMain::TFChannelsPulseCountersEditThrA_LostFocus, "", "", 0},
            {W()->TFChannelsPulseCountersEditThrT(), &WindowMain::TFChannelsPulseCountersEditThrT_LostFocus, "999999", "999999", 0},
            {W()->TFChannelsPulseCountersEditThrT(), &WindowMain::TFChannelsPulseCountersEditThrT_LostFocus, "1000000", "1000000", 1},
            {W()->TFChannelsPulseCountersEditThrT(), &WindowMain::TFChannelsPulseCountersEditThrT_LostFocus, "12ab", "12", 0},
            {W()->TFChannelsPulseCountersEditThrT(), &WindowMain::TFChannelsPulseCountersEditThrT_LostFocus, "-", "-", 1},
        };
        // A count longer than typing allows stands for one read from a file.
        W()->TFChannelsPulseCountersEditThrT()->setMaxLength(32767);
        for (const Case &c : cases) {
            // Beeps add up over calls, so the count starts anew for each case.
            platform::ResetBeepCount();
            c.field->setText(QLatin1String(c.text));
            (W()->*c.leave)(c.field);
            QCOMPARE(c.field->text(), QLatin1String(c.left));
            QCOMPARE(platform::BeepCount(), c.beeps);
        }
        QVERIFY(W()->TFChannelsPulseCountersEditThrT_KeyDown(W()->TFChannelsPulseCountersEditThrT(), QStringLiteral("-")));
    }

    // The last tests: they give the window the focus.
    void pasteMovesTheFocusOnlyInFocusingFields()
    {
        // A widget on a panel that is not shown cannot take the focus, so the panel and the
        // enabled state come first.
        W()->PagePanelChannels()->SetValue(3);
        W()->RBChannelsCounterInputsEnable(1)->setChecked(true);
        W()->activateWindow();
        // QApplication::focusWidget() names a widget only in the active window, so the test waits
        // until activation has really happened.
        QVERIFY(QTest::qWaitForWindowActive(W()));
        QLineEdit *name = W()->TFChannelsCounterInputsEditName();
        QLineEdit *trace = W()->TFChannelsCounterInputsUsersEditTrace();
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
        QMenu menu;
        W()->TFChannelsCounterInputsEditName_ConstructContextualMenu(name, &menu, 0, 0);
        // Paste is the last item. The handler gets the field and the item separately, so this one
        // item serves for both fields below.
        QAction *pasteItem = menu.actions().last();

        name->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), name);
        trace->setText(QStringLiteral("ABC"));
        trace->setCursorPosition(1);
        // The trace field is pasted into without having the focus: "xy" goes in at position 1 of
        // "ABC", the cursor ends behind it at 3, and the name field keeps the focus.
        W()->TFChannelsCounterInputsUsersEditTrace_ContextualMenuAction(trace, pasteItem);
        QCOMPARE(trace->text(), QStringLiteral("AxyBC"));
        QCOMPARE(trace->cursorPosition(), 3);
        QCOMPARE(QApplication::focusWidget(), name);

        trace->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), trace);
        // The name field's handler differs: pasting there takes the focus from the trace field.
        W()->TFChannelsCounterInputsEditName_ContextualMenuAction(name, pasteItem);
        QCOMPARE(QApplication::focusWidget(), name);
    }

    // Both fields hold a value that is refused on leaving. If each pulled the focus back in answer
    // to the other, the focus would go to and fro; the beep count shows that one refusal causes no
    // other.
    void twoRefusedFieldsDoNotFightForTheFocus()
    {
        W()->PagePanelChannels()->SetValue(5);
        W()->RBChannelsPulseCountersEnable(1)->setChecked(true);
        QLineEdit *rate = W()->TFChannelsPulseCountersEditThrB();
        QLineEdit *count = W()->TFChannelsPulseCountersEditThrT();
        // An empty field is accepted on leaving, so moving the focus during the setup is not
        // itself refused.
        rate->clear();
        count->clear();
        count->setMaxLength(32767); // a count read from a file
        rate->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), rate);
        rate->setText(QStringLiteral("3001"));
        count->setText(QStringLiteral("1000000"));
        platform::ResetBeepCount();
        // Leaving the count refuses it and takes the focus from the rate,
        // which is not refused for that.
        W()->TFChannelsPulseCountersEditThrT_LostFocus(count);
        // The handler was called while the rate had the focus. Taking the focus to the count makes
        // the rate lose it with 3001 inside, yet there is one beep, not two.
        QCOMPARE(QApplication::focusWidget(), count);
        QCOMPARE(platform::BeepCount(), 1);
        // The user leaving the count for the rate: the count is refused and
        // keeps the focus.
        rate->setFocus();
        // This time the focus really moves and the handler runs from that event. It is back on the
        // count by the time setFocus() returns, so the check does not wait.
        QCOMPARE(QApplication::focusWidget(), count);
        QCOMPARE(platform::BeepCount(), 2);
    }
};

QTEST_MAIN(TestChannelsEditorForms)
#include "tst_forms.moc"
