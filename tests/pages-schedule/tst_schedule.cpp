// The Schedule page: the key filters and the stored date and time, the form
// through its widgets, its context menus, and the record transfers in File,
// Remote and Local mode (Local against the simulated device, in-process).
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/windows/frmCalendar.h"
#include "corvane/pages/schedule/ScheduleRules.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/Images.h"
#include "tests/device/DeviceFixture.h"
#include "tests/support/WhenReady.h"

#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QtTest>

using platform::MessageBox;

namespace {

// The one main window is shared by all tests of the class. State left on it reaches the next test
// unless FreshPage puts it back.
WindowMain *W() { return WindowMainInstance(); }
platform::ListBox *List() { return W()->ScheduleListbox(); }
QLineEdit *Name() { return W()->TFScheduleEditName(); }
QLineEdit *DateField() { return W()->TFScheduleDateTime(); }
QPlainTextEdit *Command() { return W()->TextAreaScheduleEditATCommand(); }
QComboBox *Presets() { return W()->ComboScheduleCommandAT(); }

const QColor Red(0xFF, 0x00, 0x00);

// Gives an empty text when nothing was received, because last() must not be called on an empty
// list.
QString LastCommand(const devsim::DeviceSimulator &device)
{
    const QStringList received = device.receivedCommands();
    return received.isEmpty() ? QString() : received.last();
}

// Numbering starts at T001 on each call, so the list has to be empty beforehand or identifiers
// would appear twice.
void AddRows(int count)
{
    for (int row = 0; row < count; ++row)
        List()->AddRow({QStringLiteral("T%1").arg(row + 1, 3, 10, QLatin1Char('0'))});
}

// A small catalog of ready-made commands, the last one without a command.
void FillPresets()
{
    // Clearing first keeps the catalog from growing with each call. The command is stored as the
    // item's data and the visible text is only its label.
    Presets()->clear();
    Presets()->addItem("Status", "at#stat?");
    Presets()->addItem("Output on", "at#out=1,1");
    Presets()->addItem("Nothing", "");
}

// File mode of an Orvel configuration with six free actions.
void FreshPage(int rows = 6)
{
    // The shared state is reset first, since the lines after it set values that a later reset
    // would wipe out.
    MainModule::resetForTests();
    ModuleSchedule::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    // Mode 1 is File, 2 is Local and 3 is Remote; LocalMode and the remote test change it after
    // this reset.
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    List()->DeleteAllRows();
    AddRows(rows);
    FillPresets();
    // Page 9 is the Schedule page, and RectangleGroups(9) in the tests below is the bar that
    // belongs to it.
    W()->PagePanelGroups()->SetValue(9);
    SetCalendarPickerForTests({});
    // Answers, shown texts and beeps are counted from here, so a test may expect an exact number
    // of them.
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

void ShowAction(int row)
{
    // ShowScheduleRecord takes the row from SelectedRow, so that has to be set before the call.
    ModuleSchedule::SelectedRow = row;
    ModuleSchedule::ShowScheduleRecord();
}

void LocalMode(const DeviceFixture &fixture)
{
    // FreshPage sets File mode and resets the module, so it must run before the port and the mode
    // are set.
    FreshPage();
    MainModule::CurrentComPort = fixture.device->portPath();
    // The index is looked up in the current list of ports and is -1 if the simulated port is not
    // in it.
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(fixture.device->portPath()));
    MainModule::ConnectionMode = 2;
    fixture.device->setProgressDelay(0);
}

// Collects the data of the items and not their labels, so the comparisons do not depend on the
// wording shown.
QStringList MenuTags(QMenu &menu)
{
    QStringList tags;
    for (QAction *item : menu.actions())
        tags << item->data().toString();
    return tags;
}

// Finds an item by the tag in its data, and returns null when the menu has none with that tag.
QAction *Item(QMenu &menu, const QString &tag)
{
    for (QAction *item : menu.actions()) {
        if (item->data().toString() == tag)
            return item;
    }
    return nullptr;
}

} // namespace

// Qt calls init before and cleanup after each test and each data row, so every case starts with
// six free actions in File mode. Only the window is kept between them.
class TestSchedule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        // No network for the whole class, so the help button opens nothing.
        platform::SetNetworkAnswerForTests(0);
        // The folder comes from the build and is set before the window is created, so its pictures
        // are looked up in the right place.
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        W()->PagePanelGroups()->show();
        W()->show();
        W()->activateWindow();
        // Keyboard focus and key events need an active window. Without it the focus checks would
        // fail for reasons outside the page.
        QVERIFY(QTest::qWaitForWindowActive(W()));
    }

    // A modal window that closed leaves the main window to be activated again.
    void init()
    {
        FreshPage();
        if (!W()->isActiveWindow()) {
            W()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(W()));
        }
    }

    // Some tests install a picker that refers to their local variables. It has to be removed even
    // when a check fails and returns early, or a later call would reach variables that no longer
    // exist.
    void cleanup() { SetCalendarPickerForTests({}); }

    // Key filters, by character code: refused or let through.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refused");
        // The editing keys pass both filters although the other control codes in the table are
        // refused. Code 22 passes too, so a paste reaches the field's own handling.
        for (int code : {1, 3, 4, 8, 9, 22, 24, 28, 29, 127}) {
            QTest::addRow("name editing %d", code) << "name" << code << false;
            QTest::addRow("command editing %d", code) << "command" << code << false;
        }
        // The two filters differ where the fields differ: the name refuses a comma and a double
        // quote, which commands need, and the command refuses the angle brackets that a name may
        // hold.
        QTest::newRow("name quote") << "name" << 34 << true;
        QTest::newRow("name comma") << "name" << 44 << true;
        QTest::newRow("name <") << "name" << 60 << false;
        QTest::newRow("name tilde") << "name" << 126 << true;
        QTest::newRow("name return") << "name" << 13 << true;
        QTest::newRow("name high") << "name" << 0xE9 << false;
        QTest::newRow("command quote") << "command" << 34 << false;
        QTest::newRow("command comma") << "command" << 44 << false;
        QTest::newRow("command <") << "command" << 60 << true;
        QTest::newRow("command >") << "command" << 62 << true;
        QTest::newRow("command tilde") << "command" << 126 << true;
        QTest::newRow("command return") << "command" << 13 << true;
        QTest::newRow("command up") << "command" << 30 << true;
        QTest::newRow("command down") << "command" << 31 << true;
        QTest::newRow("command escape") << "command" << 27 << true;
        // Characters above the plain range pass in both fields; only 126 is refused near its upper
        // end.
        QTest::newRow("command high") << "command" << 0x20AC << false;
    }
    void keyFilters()
    {
        QFETCH(QString, field);
        QFETCH(int, code);
        QFETCH(bool, refused);
        // The field column chooses the filter, so one table serves both.
        QCOMPARE(field == "name" ? ScheduleRules::RefuseNameKey(code) : ScheduleRules::RefuseCommandKey(code),
                 refused);
    }

    // What the picker chose, in the stored form, and back.
    void storedDateTime_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("sunrise");
        QTest::addColumn<bool>("sunset");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("stored");
        // The stored form is day, month, two-digit year, hour and minute, two digits each: 15 July
        // 2013 at 11:00 gives "1507131100".
        QTest::newRow("clock") << QDateTime(QDate(2013, 7, 15), QTime(11, 0)) << false << false << 0 << "1507131100";
        // For a sun time the hour digits become a code: 8 for sunrise or 9 for sunset, then 0 for
        // before or 1 for after. The last two digits are the minutes of the offset, so sunrise -45
        // ends in "8045".
        QTest::newRow("sunrise -45") << QDateTime(QDate(2013, 7, 15), QTime(9, 45)) << true << false << -45
                                     << "1507138045";
        // The picker's clock time, 20:05, is not stored with a sun time; the five minutes come
        // from the offset. Year 2063 is stored as "63" and must come back as 2063, not 1963.
        QTest::newRow("sunset +05") << QDateTime(QDate(2063, 12, 1), QTime(20, 5)) << false << true << 5
                                    << "0112639105";
        // A zero offset counts as after, so the code is 91 and not 90.
        QTest::newRow("sunset +00") << QDateTime(QDate(2013, 7, 15), QTime(20, 0)) << false << true << 0
                                    << "1507139100";
        // 23 is the largest hour that is still a clock time; larger values are read as sun codes.
        QTest::newRow("last hour of the day") << QDateTime(QDate(2013, 7, 15), QTime(23, 59)) << false << false << 0
                                              << "1507132359";
        // The year 1900 is the picker's sign for a cancelled choice, so there is nothing to store.
        QTest::newRow("cancelled") << QDateTime(QDate(1900, 7, 15), QTime(11, 0)) << false << false << 0 << "";
    }
    void storedDateTime()
    {
        QFETCH(QDateTime, date);
        QFETCH(bool, sunrise);
        QFETCH(bool, sunset);
        QFETCH(int, offset);
        QFETCH(QString, stored);
        QCOMPARE(ScheduleRules::StoredValueOf({date, sunrise, sunset, offset}), stored);
        // A cancelled choice has no stored form that could be read back.
        if (stored.isEmpty())
            return;
        // The second argument is only the start for values that name no day, so the current time
        // does not affect these rows.
        const ScheduleRules::PickerValues back = ScheduleRules::PickerValuesOf(stored, QDateTime::currentDateTime());
        QCOMPARE(back.date.date(), date.date());
        QCOMPARE(back.sunrise, sunrise);
        QCOMPARE(back.sunset, sunset);
        QCOMPARE(back.offset, offset);
        // A sun time does not hold the clock time the picker had, so the time can be compared for
        // clock values only.
        if (!sunrise && !sunset)
            QCOMPARE(back.date.time(), date.time());
    }

    // Any hour above 23 is a sun code: only a first "9" is sunset and only
    // a second "0" a negative offset.
    void pickerReadsSunCodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("sunset");
        QTest::addColumn<int>("offset");
        QTest::newRow("sunrise, before") << "1507138045" << false << -45;
        QTest::newRow("sunset, after") << "1507139112" << true << 12;
        // 24 is above 23 and so a sun code: the first digit is not 9, which means sunrise, and the
        // second is not 0, which gives +7.
        QTest::newRow("hour 24") << "1507132407" << false << 7;
        QTest::newRow("first digit 7") << "1507137045" << false << -45;
        // 85 reads as sunrise and after, since any second digit but 0 makes the offset positive.
        // The next row shows the same for 99, which is sunset and +59.
        QTest::newRow("second digit 5") << "1507138530" << false << 30;
        QTest::newRow("sunset, second digit 9") << "1507139959" << true << 59;
    }
    void pickerReadsSunCodes()
    {
        QFETCH(QString, stored);
        QFETCH(bool, sunset);
        QFETCH(int, offset);
        // A fixed day far from the stored one shows that the date comes from the value and not
        // from the fallback.
        const QDateTime now(QDate(2020, 3, 4), QTime(5, 6));
        const ScheduleRules::PickerValues values = ScheduleRules::PickerValuesOf(stored, now);
        QCOMPARE(values.sunset, sunset);
        // A sun code is always exactly one of the two, so whatever is not sunset has to be
        // sunrise.
        QCOMPARE(values.sunrise, !sunset);
        QCOMPARE(values.offset, offset);
        QCOMPARE(values.date.date(), QDate(2013, 7, 15));
    }

    // A stored value that names no day starts the picker from now.
    void pickerStartsFromNow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        // One letter among ten characters is enough to reject the whole value.
        QTest::newRow("letters") << "15a7131100";
        // Ten digits in the right form, but 31 February does not exist.
        QTest::newRow("no such day") << "3102131100";
        // The date part alone would name a day; without the hour and minute the value is still
        // rejected.
        QTest::newRow("short") << "150713";
    }
    void pickerStartsFromNow()
    {
        QFETCH(QString, stored);
        const QDateTime now(QDate(2020, 3, 4), QTime(5, 6));
        const ScheduleRules::PickerValues values = ScheduleRules::PickerValuesOf(stored, now);
        // Date and time are both taken from now. Nothing of the broken value is kept, and no sun
        // time is set.
        QCOMPARE(values.date, now);
        QVERIFY(!values.sunrise && !values.sunset);
        QCOMPARE(values.offset, 0);
    }

    // The form as laid out and opened, before a record is shown.
    void layout()
    {
        QCOMPARE(W()->LblGroupSCHEDULEPrompt1()->text(), QString("SCHEDULED"));
        QCOMPARE(W()->LblScheduleEditName()->text(), QString("DESCRIPTION"));
        QCOMPARE(W()->LblScheduleDateTime()->text(), QString("DATE AND TIME"));
        QCOMPARE(W()->LblScheduleEditATCommand()->text(), QString("COMMANDS"));
        QVERIFY(W()->LblScheduleDescription()->text().startsWith(
            "Create an operation to be executed at due date and time, assigning a meaningful DESCRIPTION.\n"));
        // The carriage returns of the text must have become plain line breaks before the label
        // shows them.
        QVERIFY(!W()->LblScheduleDescription()->text().contains(QChar(13)));
        QCOMPARE(W()->ComboScheduleCondition()->count(), 6);
        // The popup's row numbers are what a record stores, so the order of the entries matters as
        // much as their count.
        QCOMPARE(W()->ComboScheduleCondition()->itemText(5), QString("Last Sunday of Every Month"));
        QCOMPARE(W()->ComboScheduleFrequency()->count(), 5);
        QCOMPARE(W()->ComboScheduleFrequency()->itemText(2), QString("Run  Weekly"));
        QCOMPARE(Name()->maxLength(), 30);
        // The date is chosen in the picker and never typed, which is why its stored form needs no
        // check of typed input.
        QVERIFY(DateField()->isReadOnly());
        // Without this the Tab key would put a tab into the command instead of moving on.
        QVERIFY(Command()->tabChangesFocus());
        QCOMPARE(W()->CanvasScheduleIcon()->Backdrop(), IconScheduled());
        // Positions are measured against the central widget, so they hold wherever the window
        // stands on the screen.
        QCOMPARE(Name()->mapTo(W()->centralWidget(), QPoint()), QPoint(425, 130));
        QCOMPARE(Command()->mapTo(W()->centralWidget(), QPoint()), QPoint(330, 270));
        QVERIFY(W()->CanvasScheduleHelp()->isEnabled());
    }

    // The help button lights up under the pointer; without a network its
    // click opens nothing. Tab goes through the enabled inputs in order.
    void helpButtonAndFocusOrder()
    {
        platform::ImageCanvas *help = W()->CanvasScheduleHelp();
        // The handlers are called directly, so the test does not depend on where the real pointer
        // is.
        W()->CanvasScheduleHelp_MouseEnter(help);
        QCOMPARE(help->Backdrop(), R_help_O());
        QVERIFY(W()->CanvasScheduleHelp_MouseDown(help, 1, 1));
        W()->CanvasScheduleHelp_MouseUp(help, 1, 1);
        W()->CanvasScheduleHelp_MouseExit(help);
        QCOMPARE(help->Backdrop(), R_help_N());

        // The name enables the other inputs. Without it Tab would find none of them, which the
        // second half of the test shows with row 1.
        List()->SetCell(0, 1, "Named");
        ShowAction(0);
        Name()->setFocus();
        const QList<QWidget *> order{DateField(), W()->ComboScheduleCondition(), W()->ComboScheduleFrequency(),
                                     Presets(), Command()};
        for (QWidget *next : order) {
            // The key goes to the widget that has the focus at that moment, so each step starts
            // from where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QVERIFY(!Command()->toPlainText().contains(QLatin1Char('\t')));
        ShowAction(1);
        Name()->setFocus();
        QTest::keyClick(Name(), Qt::Key_Tab);
        QVERIFY(!order.contains(QApplication::focusWidget()));
    }

    // The starting state: the samples emptied, only the name enabled. Run on
    // a fresh page part would need a window of its own, so this looks at
    // what the open events left and what an emptied name gives.
    void startingState()
    {
        // Setting and then clearing the name makes sure that its text really changes, so the rule
        // that disables the other inputs runs.
        Name()->setText("x");
        Name()->clear();
        QVERIFY(Name()->isEnabled());
        QVERIFY(!DateField()->isEnabled());
        QVERIFY(!W()->ComboScheduleCondition()->isEnabled());
        QVERIFY(!W()->ComboScheduleFrequency()->isEnabled());
        QVERIFY(!Presets()->isEnabled());
        QVERIFY(!Command()->isEnabled());
        // Disabled popups still show their first row, which is the default a record is written
        // with.
        QCOMPARE(W()->ComboScheduleCondition()->currentText(), QString("None"));
        QCOMPARE(W()->ComboScheduleFrequency()->currentText(), QString("Run Only Once"));
    }

    // A shown record fills the form; stored indexes out of range are row 0;
    // the stored command wins over the preset; nothing counts as edited.
    void showRecord()
    {
        // The cells after the identifier are name, stored date, condition, frequency and command.
        List()->SetCell(2, 1, "Lights");
        List()->SetCell(2, 2, "1507131100");
        // The condition popup has rows 0 to 5 and the frequency popup 0 to 4, so 7 and -1 both lie
        // outside and must show row 0 without an error.
        List()->SetCell(2, 3, "7");
        List()->SetCell(2, 4, "-1");
        List()->SetCell(2, 5, "AT#OUT=1,1");
        List()->SetCell(3, 1, "Gate");
        List()->SetCell(3, 2, "1507138045");
        List()->SetCell(3, 3, "5");
        List()->SetCell(3, 4, "2");
        List()->SetCell(3, 5, "at#custom");
        // The tag on the date cell hides the date field and its label for this row.
        List()->SetCellTag(3, 2, "Z");
        ShowAction(2);
        QCOMPARE(List()->ListIndex(), 2);
        QCOMPARE(W()->LblScheduleIndex()->text(), QString("T003"));
        QCOMPARE(Name()->text(), QString("Lights"));
        QCOMPARE(DateField()->text(), QString("15/07/2013   11:00"));
        // The hidden label carries the stored form while the field shows a readable one. The write
        // takes the label's text, so both must change together.
        QCOMPARE(W()->LblScheduleDateTimeCopy()->text(), QString("1507131100"));
        QVERIFY(W()->LblScheduleDateTimeCopy()->isHidden());
        QCOMPARE(W()->ComboScheduleCondition()->currentIndex(), 0);
        QCOMPARE(W()->ComboScheduleFrequency()->currentIndex(), 0);
        QCOMPARE(Presets()->currentIndex(), 1); // matched without regard to case
        // The match with a preset does not replace the text; the record's own capitals stay.
        QCOMPARE(Command()->toPlainText(), QString("AT#OUT=1,1"));
        QVERIFY(Presets()->isEnabled() && Command()->isEnabled());
        // Filling the widgets sets off their change handling, so the flag must be back to false
        // when the record is shown.
        QVERIFY(!MainModule::RowEditPending);

        ShowAction(3);
        QVERIFY(DateField()->isHidden() && W()->LblScheduleDateTime()->isHidden());
        QVERIFY(!Name()->isHidden());
        QCOMPARE(W()->ComboScheduleCondition()->currentIndex(), 5);
        QCOMPARE(W()->ComboScheduleFrequency()->currentIndex(), 2);
        // No preset has this command, so the popup falls back to row 0, but the text must not turn
        // into that preset's command.
        QCOMPARE(Presets()->currentIndex(), 0);
        QCOMPARE(Command()->toPlainText(), QString("at#custom"));
        QVERIFY(DateField()->text().contains("Sunrise -45 min"));
        QVERIFY(!MainModule::RowEditPending);

        // One past the last row of each popup is out of range as well.
        List()->SetCell(5, 1, "Pump");
        List()->SetCell(5, 3, "6");
        List()->SetCell(5, 4, "5");
        ShowAction(5);
        QCOMPARE(W()->ComboScheduleCondition()->currentIndex(), 0);
        QCOMPARE(W()->ComboScheduleFrequency()->currentIndex(), 0);

        // A free record: everything empty and disabled but the name.
        ShowAction(4);
        QVERIFY(Name()->text().isEmpty() && DateField()->text().isEmpty());
        QCOMPARE(W()->ComboScheduleFrequency()->currentText(), QString("Run Only Once"));
        QVERIFY(Command()->toPlainText().isEmpty());
        QVERIFY(!Command()->isEnabled() && !DateField()->isEnabled());
        // The row before hid the date field; showing an ordinary row has to bring it back.
        QVERIFY(!DateField()->isHidden());
    }

    // The name decides what is enabled; contents stay; without a catalog
    // the preset popup stays disabled.
    void enablingRule()
    {
        ShowAction(0);
        Command()->setEnabled(true);
        Command()->setPlainText("at#x");
        // Typed keys go through the same path as the user's, so this checks the filter and the
        // enabling together.
        QTest::keyClicks(Name(), "A");
        QVERIFY(DateField()->isEnabled() && Presets()->isEnabled() && Command()->isEnabled());
        QVERIFY(MainModule::RowEditPending);
        Name()->clear();
        QVERIFY(!DateField()->isEnabled() && !Presets()->isEnabled() && !Command()->isEnabled());
        // Disabling must not empty the command: an accidental clearing of the name can be undone
        // by typing it again.
        QCOMPARE(Command()->toPlainText(), QString("at#x"));
        // With an empty catalog there is nothing to choose, so a name enables the command and the
        // other popups but not this one.
        Presets()->clear();
        Name()->setText("B");
        QVERIFY(!Presets()->isEnabled());
        QVERIFY(Command()->isEnabled() && W()->ComboScheduleFrequency()->isEnabled());
    }

    // Typing through the widgets: the routes reach the filters and limits.
    void typing()
    {
        ShowAction(0);
        QTest::keyClicks(Name(), "On, \"now\"~");
        // The comma, both quotes and the tilde are dropped one by one, while the blank stays.
        QCOMPARE(Name()->text(), QString("On now"));
        QTest::keyClicks(Command(), "at#a=\"1,2\"<>");
        // Return and the keypad's Enter are different keys in Qt, so each is tried against the
        // one-line rule of the command.
        QTest::keyClick(Command(), Qt::Key_Return);
        QTest::keyClick(Command(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Command()->toPlainText(), QString("at#a=\"1,2\""));
        // A line break does not come in by the paste shortcut either.
        QGuiApplication::clipboard()->setText("at#b\nat#c");
        QTest::keyClick(Command(), Qt::Key_V, Qt::ControlModifier);
        // The paste is refused as a whole. Not even the part before the line break comes in, and
        // one beep tells the user.
        QCOMPARE(Command()->toPlainText(), QString("at#a=\"1,2\""));
        QCOMPARE(platform::BeepCount(), 1);
        platform::ResetBeepCount();
        // One character below the limit: "b" becomes the hundredth and "c" is dropped. The limit
        // is silent, unlike the refused paste.
        Command()->setPlainText(QString(99, QLatin1Char('a')));
        QTest::keyClicks(Command(), "bc");
        QCOMPARE(Command()->toPlainText().size(), 100);
        QCOMPARE(platform::BeepCount(), 0);

        // Pasted line breaks go when the field loses the focus.
        Name()->setText("Two\nlines\t");
        Name()->setFocus();
        // Moving the focus away triggers the cleaning, which takes out line breaks and tabs
        // without putting anything in their place.
        Command()->setFocus();
        QCOMPARE(Name()->text(), QString("Twolines"));
        Command()->setPlainText("at#a\nat#b");
        Name()->setFocus();
        QCOMPARE(Command()->toPlainText(), QString("at#aat#b"));
    }

    // Popups mark the record only on a real change from a remembered text;
    // a preset replaces the whole AT text.
    void popups()
    {
        List()->SetCell(0, 1, "Named");
        ShowAction(0);
        // With no remembered text the change counts as made by the program and leaves the record
        // unmarked.
        MainModule::PreviousComboText.clear();
        W()->ComboScheduleCondition()->setCurrentIndex(2);
        QVERIFY(!MainModule::RowEditPending);
        // Taking the focus remembers the text then shown. The next choice differs from it and so
        // counts as an edit by the user.
        W()->ComboScheduleCondition()->setFocus();
        QCOMPARE(MainModule::PreviousComboText, QString("Monday to Friday Only"));
        W()->ComboScheduleCondition()->setCurrentIndex(3);
        QVERIFY(MainModule::RowEditPending);

        MainModule::RowEditPending = false;
        Command()->setPlainText("typed by hand");
        // The line before marked the record through the command's own change handling, so the flag
        // is cleared again before the real step.
        MainModule::RowEditPending = false;
        // With nothing remembered the popup does not mark the record itself, so the flag below can
        // only come from the replaced command.
        MainModule::PreviousComboText.clear();
        Presets()->setCurrentIndex(1);
        QCOMPARE(Command()->toPlainText(), QString("at#out=1,1"));
        QVERIFY(MainModule::RowEditPending); // the area's change
        MainModule::RowEditPending = false;
        Presets()->setCurrentIndex(2);
        // This preset has no command, and choosing it empties the field instead of leaving the old
        // text.
        QVERIFY(Command()->toPlainText().isEmpty());
        // A preset whose command is the text changes nothing.
        Command()->setPlainText("at#stat?");
        MainModule::RowEditPending = false;
        // The popup does move, from row 2 to row 0, but the command it brings is already there, so
        // the text does not change and nothing is marked.
        Presets()->setCurrentIndex(0);
        QCOMPARE(Command()->toPlainText(), QString("at#stat?"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // The date field: the picker opens on the stored value; OK stores the
    // choice in both forms; Cancel changes nothing.
    void datePicker()
    {
        List()->SetCell(1, 1, "Gate");
        List()->SetCell(1, 2, "1507138045");
        ShowAction(1);
        QDateTime seenDate;
        bool seenSunrise = false;
        int seenOffset = 0;
        // Stands in for the window: it notes what the page handed over through the shared calendar
        // values and then leaves an answer there, as the real picker does.
        SetCalendarPickerForTests([&] {
            seenDate = MainModule::CalendarDate;
            seenSunrise = MainModule::CalendarSunrise;
            seenOffset = MainModule::CalendarOffset;
            MainModule::CalendarSunrise = false;
            MainModule::CalendarSunset = true;
            MainModule::CalendarOffset = 0;
            MainModule::CalendarDate = QDateTime(QDate(2014, 1, 2), QTime(17, 0));
        });
        // The click has to fill the calendar values from the stored text before the picker opens:
        // "1507138045" is 15 July 2013, sunrise, 45 minutes before.
        W()->TFScheduleDateTime_MouseUp(DateField(), 0, 0);
        QCOMPARE(seenDate.date(), QDate(2013, 7, 15));
        QVERIFY(seenSunrise);
        QCOMPARE(seenOffset, -45);
        // 2 January 2014 gives "020114", sunset after gives "91", and the zero offset gives "00".
        // The clock time of 17:00 is not kept.
        QCOMPARE(W()->LblScheduleDateTimeCopy()->text(), QString("0201149100"));
        QVERIFY(DateField()->text().startsWith("02/01/2014   Sunset +00 min"));
        QVERIFY(MainModule::RowEditPending);

        // Cleared so that the cancelled choice below can be seen to leave it alone.
        MainModule::RowEditPending = false;
        SetCalendarPickerForTests([] {
            // Moving the year to 1900 is how the picker reports Cancel; the other calendar values
            // stay as they were.
            MainModule::CalendarDate.setDate(QDate(1900, 1, 2));
        });
        W()->TFScheduleDateTime_MouseUp(DateField(), 0, 0);
        QCOMPARE(W()->LblScheduleDateTimeCopy()->text(), QString("0201149100"));
        QVERIFY(!MainModule::RowEditPending);

        // A disabled field opens no picker.
        bool opened = false;
        SetCalendarPickerForTests([&] { opened = true; });
        // Clearing the name disables the date field, and the click must then return before the
        // picker is asked.
        Name()->clear();
        W()->TFScheduleDateTime_MouseUp(DateField(), 0, 0);
        QVERIFY(!opened);
        QMenu menu;
        // The field offers no menu of its own: the call succeeds but adds no item.
        QVERIFY(W()->TFScheduleDateTime_ConstructContextualMenu(DateField(), &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
    }

    // The picker window itself: it opens on the values it is given and OK
    // hands them back; Cancel only moves the year to 1900; the ME users'
    // offset 32767 offers no sun rows.
    void pickerWindow_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("sunrise");
        QTest::addColumn<int>("offset");
        QTest::newRow("sunrise ok") << true << true << -45;
        QTest::newRow("clock ok") << true << false << 0;
        QTest::newRow("cancel") << false << true << -45;
        QTest::newRow("no sun rows") << true << false << 32767;
    }
    void pickerWindow()
    {
        QFETCH(bool, accept);
        QFETCH(bool, sunrise);
        QFETCH(int, offset);
        // The minute matches the offset for a sunrise row, 45 for -45, because the window is given
        // both.
        MainModule::CalendarDate = QDateTime(QDate(2013, 7, 15), QTime(11, sunrise ? 45 : 30));
        MainModule::CalendarSunrise = sunrise;
        MainModule::CalendarSunset = false;
        MainModule::CalendarOffset = offset;
        int hourRows = 0;
        // The picker is answered once it is up; one left open is closed
        // after a while so that a failing case ends.
        testsupport::WhenReady answer([] { return QApplication::activeModalWidget() != nullptr; }, [&] {
            QWidget *window = QApplication::activeModalWidget();
            // The first popup of the window holds the hours. It has 24 of them, and two more rows
            // for sunrise and sunset unless the offset is 32767.
            hourRows = window->findChildren<QComboBox *>().first()->count();
            QTest::keyClick(window, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
        // ShowCalendarPicker does not return while its window is open, so both the answer and this
        // guard have to be in place before the call.
        testsupport::GiveUpAfter guard(30000, [] {
            if (QWidget *window = QApplication::activeModalWidget())
                window->close();
        });
        ShowCalendarPicker();
        // Tells a window that was answered from one that the guard closed or that never came up.
        QVERIFY(answer.acted());
        QCOMPARE(hourRows, offset == 32767 ? 24 : 26);
        if (!accept) {
            QCOMPARE(MainModule::CalendarDate.date().year(), 1900);
            // Only the year reports the cancel. The sun flags keep their old values, so a caller
            // has to look at the year first.
            QVERIFY(MainModule::CalendarSunrise); // untouched
            return;
        }
        QCOMPARE(MainModule::CalendarDate.date(), QDate(2013, 7, 15));
        QCOMPARE(MainModule::CalendarSunrise, sunrise);
        QVERIFY(!MainModule::CalendarSunset);
        // The row without sun times starts with 32767 and must come back as 0, so the special
        // value does not reach the stored date.
        QCOMPARE(MainModule::CalendarOffset, sunrise ? -45 : 0);
        QCOMPARE(MainModule::CalendarDate.time().minute(), sunrise ? 45 : 30);
        // For a sun time the hour popup stands on a sun row, so there is no chosen hour to
        // compare.
        if (!sunrise)
            QCOMPARE(MainModule::CalendarDate.time().hour(), 11);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("dateHidden");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("failing"); // "" passes
        QTest::newRow("all given") << "Lights" << "1507131100" << false << "at#out=1" << "";
        // An action without a command is valid; only the name and the date are required.
        QTest::newRow("empty command") << "Lights" << "1507131100" << false << "" << "";
        // Both the name and the date are missing, and the name is reported. This fixes the order
        // of the checks.
        QTest::newRow("empty name and date") << "" << "" << false << "" << "name";
        QTest::newRow("name comma") << "a,b" << "1507131100" << false << "" << "name";
        QTest::newRow("name quote") << "a\"b" << "1507131100" << false << "" << "name";
        QTest::newRow("no date") << "Lights" << "" << false << "" << "date";
        // A date that the row hides cannot be entered by the user, so its absence must not block
        // the record.
        QTest::newRow("no date, hidden") << "Lights" << "" << true << "" << "";
        QTest::newRow("command <") << "Lights" << "1507131100" << false << "at#<x>" << "command";
        // Line breaks cannot be typed, but text set from code or pasted can hold them, so they are
        // checked once more here.
        QTest::newRow("command line break") << "Lights" << "1507131100" << false << "a\nb" << "command";
        QTest::newRow("command >") << "Lights" << "1507131100" << false << "at#out=1,x>" << "command";
        QTest::newRow("command carriage return") << "Lights" << "1507131100" << false << "a\rb" << "command";
    }
    void validate()
    {
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(bool, dateHidden);
        QFETCH(QString, command);
        QFETCH(QString, failing);
        // The date has to go in through the row because its field cannot be typed in. ShowAction
        // then copies it to the form.
        List()->SetCell(0, 2, date);
        if (dateHidden)
            List()->SetCellTag(0, 2, "z");
        ShowAction(0);
        // Set after the record is shown, since showing it would overwrite the form.
        Name()->setText(name);
        Command()->setPlainText(command);
        const bool passes = ModuleSchedule::ValidateEditSchedule();
        QCOMPARE(passes, failing.isEmpty());
        // A refusal beeps exactly once, even when more than one field is wrong.
        QCOMPARE(platform::BeepCount(), passes ? 0 : 1);
        if (failing == "command") {
            QCOMPARE(QApplication::focusWidget(), Command());
            // Qt returns a selected line break as a paragraph separator, so the lengths are
            // compared and not the texts. Equal lengths mean that the whole command is selected.
            QCOMPARE(Command()->textCursor().selectedText().size(), command.size());
        } else if (!passes) {
            QLineEdit *expected = failing == "name" ? Name() : DateField();
            QCOMPARE(QApplication::focusWidget(), expected);
            // For the missing date both texts are empty; for the name this shows that all of it is
            // selected for retyping.
            QCOMPARE(expected->selectedText(), expected->text());
        }
    }

    // The context menus of the name and the AT text.
    void menus()
    {
        List()->SetCell(0, 1, "ab");
        ShowAction(0);
        // With an empty clipboard and no selection there is nothing to cut, copy or paste, so the
        // menu stays empty although the call succeeds.
        QGuiApplication::clipboard()->clear();
        {
            QMenu menu;
            QVERIFY(W()->TFScheduleEditName_ConstructContextualMenu(Name(), &menu, 0, 0));
            QVERIFY(menu.actions().isEmpty());
        }
        QGuiApplication::clipboard()->setText("X,\"");
        Name()->setCursorPosition(1);
        {
            QMenu menu;
            W()->TFScheduleEditName_ConstructContextualMenu(Name(), &menu, 0, 0);
            QCOMPARE(MenuTags(menu), QStringList{"Paste"});
            // The menu's paste does not pass the key filter, so a comma and a quote get into the
            // name. ValidateEditSchedule refuses them when the record is confirmed.
            QVERIFY(W()->TFScheduleEditName_ContextualMenuAction(Name(), Item(menu, "Paste")));
        }
        QCOMPARE(Name()->text(), QString("aX,\"b")); // pasted as it stands
        // The caret was at 1 and moves behind the three pasted characters.
        QCOMPARE(Name()->cursorPosition(), 4);

        // The AT text: one character of three selected.
        Command()->setPlainText("xyz");
        QTextCursor cursor = Command()->textCursor();
        // Selects the "y" of "xyz" by moving the caret from 1 to 2 with the anchor left behind.
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        Command()->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText("12");
        {
            QMenu menu;
            QVERIFY(W()->TextAreaScheduleEditATCommand_ConstructContextualMenu(Command(), &menu, 0, 0));
            QCOMPARE(MenuTags(menu), QStringList({"Cut", "Copy", "Paste"}));
            QCOMPARE(Item(menu, "Cut")->text(), QString("Cut"));
            W()->TextAreaScheduleEditATCommand_ContextualMenuAction(Command(), Item(menu, "Copy"));
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("y"));
            QCOMPARE(Command()->toPlainText(), QString("xyz"));
            // The copy just before put "y" on the clipboard, so the text to paste is set again.
            QGuiApplication::clipboard()->setText("12");
            W()->TextAreaScheduleEditATCommand_ContextualMenuAction(Command(), Item(menu, "Paste"));
        }
        // The selected "y" is replaced and not kept beside the pasted text, and the field takes
        // the focus.
        QCOMPARE(Command()->toPlainText(), QString("x12z"));
        QCOMPARE(QApplication::focusWidget(), Command());
        cursor = Command()->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        Command()->setTextCursor(cursor);
        {
            QMenu menu;
            W()->TextAreaScheduleEditATCommand_ConstructContextualMenu(Command(), &menu, 0, 0);
            W()->TextAreaScheduleEditATCommand_ContextualMenuAction(Command(), Item(menu, "Cut"));
        }
        // Cut does both halves: it removes the selected character and leaves it on the clipboard
        // for the paste that follows.
        QCOMPARE(Command()->toPlainText(), QString("12z"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("x"));
        // Paste at the caret, with nothing selected.
        cursor = Command()->textCursor();
        cursor.setPosition(1);
        Command()->setTextCursor(cursor);
        {
            QMenu menu;
            W()->TextAreaScheduleEditATCommand_ConstructContextualMenu(Command(), &menu, 0, 0);
            QCOMPARE(MenuTags(menu), QStringList{"Paste"});
            W()->TextAreaScheduleEditATCommand_ContextualMenuAction(Command(), Item(menu, "Paste"));
        }
        QCOMPARE(Command()->toPlainText(), QString("1x2z"));
        QCOMPARE(Command()->textCursor().position(), 2);

        // Disabled inputs build no menu.
        Name()->clear();
        QMenu none;
        // An empty name disables the command, and a disabled field must not offer to change its
        // text.
        QVERIFY(!W()->TextAreaScheduleEditATCommand_ConstructContextualMenu(Command(), &none, 0, 0));
        // Clearing the name never disables the name itself, so it is done by hand here. It is
        // enabled again because the window is shared with the later tests.
        Name()->setEnabled(false);
        QVERIFY(!W()->TFScheduleEditName_ConstructContextualMenu(Name(), &none, 0, 0));
        Name()->setEnabled(true);
        QVERIFY(none.actions().isEmpty());
    }

    // File mode: confirm, clone, delete and delete-all change the rows only.
    void fileModeRecords()
    {
        // Two rows are marked, so that writing the first leaves a reason for the bar to stay red.
        List()->SetCellTag(2, 0, Red);
        List()->SetCellTag(5, 0, Red);
        W()->RectangleGroups(9)->SetFillColor(Red);
        ShowAction(2);
        Name()->setText("Lights, \"on\"");
        // The stored form goes directly into the hidden label, which is what the write reads; no
        // picker is needed.
        W()->LblScheduleDateTimeCopy()->setText("1507131100");
        W()->ComboScheduleCondition()->setCurrentIndex(1);
        W()->ComboScheduleFrequency()->setCurrentIndex(4);
        Command()->setPlainText("at#out=1,1");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(false);
        QCOMPARE(List()->Cell(2, 1), QString("Lights, \"on\""));
        // The row keeps the plain text, and the line built from it escapes each comma as \2C and
        // each double quote as \22. Six fields remain, whatever the name or the command contains.
        QCOMPARE(ModuleSchedule::ScheduleRecordLineOfRow(2),
                 QString("T003,Lights\\2C \\22on\\22,1507131100,1,4,at#out=1\\2C1"));
        QVERIFY(!RecordExchange::IsChangeMark(List()->CellTag(2, 0)));
        QCOMPARE(W()->RectangleGroups(9)->FillColor(), Red); // T006 still marked
        QVERIFY(MainModule::ConfigurationModified && !MainModule::RowEditPending);

        // The clone goes to the first free action and shows it; the source stays.
        List()->SetCell(0, 1, "First");
        List()->SetCell(1, 1, "Second");
        // The target row gets a mark beforehand, to show that cloning leaves marks alone while a
        // plain write clears its own.
        List()->SetCellTag(3, 0, Red);
        Name()->setText("Copy");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(true);
        QCOMPARE(List()->Cell(3, 1), QString("Copy"));
        QVERIFY(RecordExchange::IsChangeMark(List()->CellTag(3, 0))); // the clone leaves the marks
        // Removed by hand, so that row 5 holds the last mark when it is deleted below.
        List()->SetCellTag(3, 0, QString());
        QCOMPARE(List()->Cell(3, 5), QString("at#out=1,1"));
        QCOMPARE(List()->Cell(2, 1), QString("Lights, \"on\""));
        QCOMPARE(ModuleSchedule::SelectedRow, 3);
        QCOMPARE(List()->ListIndex(), 3);
        QCOMPARE(W()->LblScheduleIndex()->text(), QString("T004"));

        // No changes nothing; Yes empties the selected action and shows it.
        List()->SetListIndex(5);
        // The list's selection and SelectedRow are set together, as they would be after a click on
        // the row.
        ModuleSchedule::SelectedRow = 5;
        List()->SetCell(5, 1, "Last");
        List()->SetCell(5, 4, "3");
        MessageBox::setNextAnswer(MessageBox::No);
        ModuleSchedule::DeleteScheduleRecord();
        QCOMPARE(List()->Cell(5, 1), QString("Last"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::DeleteScheduleRecord();
        // The deleted action keeps its identifier and five empty fields; the row is not taken out
        // of the list.
        QCOMPARE(ModuleSchedule::ScheduleRecordLineOfRow(5), QString("T006,,,,,"));
        // Row 5 carried the last mark, so the bar goes back to the window's color.
        QCOMPARE(W()->RectangleGroups(9)->FillColor(), W()->palette().color(QPalette::Window));
        QVERIFY(Name()->text().isEmpty());
        QCOMPARE(W()->ComboScheduleFrequency()->currentIndex(), 0);

        // Without a selection nothing happens, not even the question.
        List()->SetListIndex(-1);
        // Counted beforehand, since earlier steps of this test have already shown questions.
        const int shown = int(MessageBox::shownTexts().size());
        ModuleSchedule::DeleteScheduleRecord();
        QCOMPARE(int(MessageBox::shownTexts().size()), shown);

        // Delete all: every field empty, row 0 selected and shown.
        List()->SetCellTag(3, 0, Red);
        W()->RectangleGroups(9)->SetFillColor(Red);
        ModuleSchedule::SelectedRow = 3;
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::DeleteAllSchedule();
        QCOMPARE(MessageBox::lastShownText(), QString("This may take some time.\nAre You Sure?"));
        for (int row = 0; row < List()->RowCount(); ++row)
            QCOMPARE(ModuleSchedule::ScheduleRecordLineOfRow(row), List()->Cell(row, 0) + ",,,,,");
        QCOMPARE(ModuleSchedule::SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QCOMPARE(W()->LblScheduleIndex()->text(), QString("T001"));
        QCOMPARE(W()->RectangleGroups(9)->FillColor(), W()->palette().color(QPalette::Window));
        QVERIFY(!RecordExchange::IsChangeMark(List()->CellTag(3, 0)));
        QVERIFY(W()->PagePanelGroups()->isEnabled());
    }

    // The first free row passes over the rows the model lacks.
    void firstEmptyRow()
    {
        List()->SetCell(0, 1, "a");
        // A tag on the whole row, unlike the tag on a single cell, stands for an action the model
        // does not have. Row 1 has no name either, yet the search must go on to row 2.
        List()->SetRowTag(1, "z");
        QCOMPARE(ModuleSchedule::FirstEmptyScheduleRow(), 2);
        for (int row = 0; row < List()->RowCount(); ++row)
            List()->SetCell(row, 1, "x");
        // No free row gives -1, and so does an empty list, so a caller has to test the result
        // before using it as a row.
        QCOMPARE(ModuleSchedule::FirstEmptyScheduleRow(), -1);
        List()->DeleteAllRows();
        QCOMPARE(ModuleSchedule::FirstEmptyScheduleRow(), -1);
    }

    // Remote mode below firmware 5 sends nothing and still takes the record.
    void remoteBelowFirmware5()
    {
        MainModule::ConnectionMode = 3;
        // The network answer is 0 here, so a record taken without an error shows that this
        // firmware does not wait for the relay.
        MainModule::FirmwareVersion = QStringLiteral("4.99");
        ShowAction(1);
        Name()->setText("Night");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(false);
        QCOMPARE(List()->Cell(1, 1), QString("Night"));
        List()->SetCell(4, 1, "Other");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::DeleteAllSchedule();
        QVERIFY(List()->Cell(1, 1).isEmpty() && List()->Cell(4, 1).isEmpty());
        // No third text means that no error was reported in spite of the missing network.
        QCOMPARE(MessageBox::shownTexts().size(), 2); // the two questions alone
        QVERIFY(MainModule::ConfigurationModified);
    }

    // Local mode against the simulated device: writes and deletes.
    void localWrites()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        ShowAction(0);
        // The name has 30 characters, the most the field takes. Its comma and quote grow to three
        // characters each, which makes 34 in the command, and nothing may be cut off for that.
        Name()->setText(QStringLiteral("A,\"") + QString(27, QLatin1Char('n')));
        W()->LblScheduleDateTimeCopy()->setText("1507131100");
        Command()->setPlainText("at#out=1,1");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(false);
        QCOMPARE(LastCommand(*fixture.device),
                 QStringLiteral("at#write=\"T001,A\\2C\\22%1,1507131100,0,0,at#out=1\\2C1\"")
                     .arg(QString(27, QLatin1Char('n'))));
        // The row gets the plain text and not the escaped one that was sent.
        QCOMPARE(List()->Cell(0, 1), Name()->text());
        QVERIFY(MainModule::ConfigurationModified);

        // An answer without the echo refuses the write but not a delete.
        MainModule::ConfigurationModified = false;
        // The fault has to meet two commands, the write and the deletion after it, to show that
        // the same answer is judged differently.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Reply, "at#write", 2, "OK\r\n"));
        Name()->setText("Other");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(false);
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'OK'"));
        // The row still holds the name of the first write, because it changes only after the
        // device has accepted.
        QCOMPARE(List()->Cell(0, 1).left(2), QString("A,"));
        QVERIFY(!MainModule::ConfigurationModified);
        QCOMPARE(Name()->text(), QString("Other")); // the form keeps the edit
        // The deletion goes by the list's selection, which is therefore set explicitly.
        List()->SetListIndex(0);
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::DeleteScheduleRecord();
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"T001\""));
        QVERIFY(List()->Cell(0, 1).isEmpty());

        // A line break pasted into the name and not yet cleaned does not
        // end the command line early: the rest is no command of its own.
        ShowAction(1);
        Name()->setText("ab\rat#kend\n");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(false);
        // Both line breaks are taken out, so the text after them stays inside the quoted name. The
        // empty fields and the two zeros are the defaults of an action that has only a name.
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"T002,abat#kend,,0,0,\""));
        // The row gets the cleaned name too, so the list and the device agree.
        QCOMPARE(List()->Cell(1, 1), QString("abat#kend"));

        // An error line is shown in quotes; the row stays as it was.
        ShowAction(2);
        Name()->setText("Gate");
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#write", 1, "ERROR"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::WriteScheduleRecord(false);
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'ERROR'"));
        // Row 2 had no name before and has none now, although the form shows "Gate".
        QVERIFY(List()->Cell(2, 1).isEmpty());
        fixture.tearDown();
    }

    void localPageRead()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        devsim::Configuration &config = fixture.device->configuration();
        // Empties the simulator's own records first, so the answer holds just the two set below.
        config.clearPage('T');
        config.setRecord("T001,Lights\\2C on,1507131100,1,2,at#out=1\\2C1");
        // A record that stops after the name. The missing fields must become empty cells, not
        // leftovers of the old row.
        config.setRecord("T002,Gate");
        List()->SetCellTag(1, 0, Red);
        // The mark and the hiding tag belong to the old contents, so the read has to remove both.
        List()->SetCellTag(1, 3, "z");
        ModuleSchedule::SelectedRow = 1;
        ModuleSchedule::ReadSchedulePage();
        QCOMPARE(LastCommand(*fixture.device), QString("at#read=\"T\""));
        // The list had six rows. It takes its length from the answer, not from what was there
        // before.
        QCOMPARE(List()->RowCount(), 2);
        QCOMPARE(List()->Cell(0, 1), QString("Lights, on"));
        QCOMPARE(List()->Cell(0, 5), QString("at#out=1,1"));
        QCOMPARE(ModuleSchedule::ScheduleRecordLineOfRow(1), QString("T002,Gate,,,,")); // missing fields empty
        QVERIFY(!RecordExchange::IsChangeMark(List()->CellTag(1, 0)));
        QVERIFY(List()->CellTag(1, 3).toString().isEmpty());
        // Row 1 was selected and still exists, so the selection stays.
        QCOMPARE(List()->ListIndex(), 1);
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        QCOMPARE(W()->PagePanelGroups()->Value(), 9);

        // A time-out leaves the rows, their tags and marks.
        List()->SetCellTag(0, 0, Red);
        // The device does not answer at all, so the read ends by its time limit.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Silence, "at#read", 1));
        ModuleSchedule::ReadSchedulePage();
        QCOMPARE(List()->RowCount(), 2);
        // The old rows may be replaced only once an answer is there. The fresh mark on row 0 shows
        // that they were not touched.
        QVERIFY(RecordExchange::IsChangeMark(List()->CellTag(0, 0)));
        QCOMPARE(MessageBox::lastShownText(), QString("TIMEOUT"));
        fixture.tearDown();
    }

    void localDeleteAll()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        List()->DeleteAllRows();
        // A full page of 100 actions, in place of the six of FreshPage.
        AddRows(100);
        // The device sends a dot for each step while it clears the page. Seven dots must leave the
        // bar at 7 of 100.
        fixture.device->setPageClearDots(7);
        List()->SetCell(40, 1, "Busy");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::DeleteAllSchedule();
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"T\""));
        QCOMPARE(W()->ProgressBarGroups()->maximum(), 100);
        QCOMPARE(W()->ProgressBarGroups()->value(), 7);
        QVERIFY(List()->Cell(40, 1).isEmpty());
        // The progress bar is hidden again after the deletion but keeps its last value, which is
        // why the value can still be checked.
        QVERIFY(W()->ProgressBarGroups()->isHidden());

        // A device error with an empty answer: "ERROR!" alone; rows stay.
        List()->SetCell(40, 1, "Busy");
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#write", 1, "ERROR"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSchedule::DeleteAllSchedule();
        // An error leaves the rows as they were, since they are emptied only after the device has
        // done its part.
        QCOMPARE(List()->Cell(40, 1), QString("Busy"));
        QVERIFY(MessageBox::lastShownText().startsWith("ERROR!"));
        // The page must become usable again after a failure too.
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        fixture.tearDown();
    }

    // Clearing one of two red rows keeps the bar; the last one resets it.
    void rowMarks()
    {
        List()->SetCellTag(1, 0, Red);
        List()->SetCellTag(4, 0, Red);
        W()->RectangleGroups(9)->SetFillColor(Red);
        // The bar stands for all marks of the page, so clearing one row has to look at the others.
        // Row 4 is still red, and the bar with it.
        ModuleSchedule::ClearScheduleRowMark(1);
        QCOMPARE(W()->RectangleGroups(9)->FillColor(), Red);
        ModuleSchedule::ClearScheduleRowMark(4);
        QCOMPARE(W()->RectangleGroups(9)->FillColor(), W()->palette().color(QPalette::Window));
        List()->SetCellTag(2, 0, Red);
        List()->SetCell(2, 1, "kept");
        W()->RectangleGroups(9)->SetFillColor(Red);
        // Clears the marks of the whole page at once and leaves the contents alone, unlike a
        // deletion.
        ModuleSchedule::ClearScheduleChangeMarks();
        QVERIFY(!RecordExchange::IsChangeMark(List()->CellTag(2, 0)));
        QCOMPARE(List()->Cell(2, 1), QString("kept"));
        QCOMPARE(W()->RectangleGroups(9)->FillColor(), W()->palette().color(QPalette::Window));
    }
};

QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
