// The Policy page through the main window's widgets: each record kind shown
// and written back, the page's record lines and marks, the writes by
// connection mode (Local against the in-process simulated device), the
// factory records, the page reset and the page read.
#include "tests/pages-policy/PolicyFixture.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "tests/device/DeviceFixture.h"

#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"
#include "platform/Network.h"
#include "platform/PictureCache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QtTest>

using platform::MessageBox;
namespace K = ModuleDynamicConstant;

using namespace policytest;

namespace {

// Gives an empty string when the device has received nothing, because last() must not be called on
// an empty list. A test that expected a command then fails on its comparison.
QString LastCommand(const devsim::DeviceSimulator &device)
{
    const QStringList received = device.receivedCommands();
    return received.isEmpty() ? QString() : received.last();
}

// Fresh() has to come first, since it sets ConnectionMode to 1 and would undo the mode set here.
// The port path and its index in the system's port list both name the simulated device's port; the
// index is -1 if the list lacks it.
void LocalMode(const DeviceFixture &fixture)
{
    Fresh();
    MainModule::CurrentComPort = fixture.device->portPath();
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(fixture.device->portPath()));
    MainModule::ConnectionMode = 2;
    fixture.device->setProgressDelay(0);
}

} // namespace

// Drives one shared main window through the fixture's helpers: SetRecord fills a row, Show opens
// it in its form, WriteShown confirms the write, and Line reads the row back as a record line. The
// window and the static state of MainModule and ModulePolicy outlive a single test, so init() puts
// them back to a known start before each one. Most checks turn on whether a form is being entered
// or is already showing, because much of its setup happens on arrival only. Tests in Local mode
// add a simulated device and also look at the commands it received.
class TestPolicyPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Headless mode is entered before the window is first asked for, and the picture folder is
        // set before the page is shown. The window stays shown for the whole run, which the focus
        // and visibility checks of tamselKeyboard need.
        testsupport::EnterHeadlessTestMode();
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        W()->PagePanelGroups()->show();
        W()->PagePanelGroups()->SetValue(pages::PolicyPageIndex);
        W()->show();
    }

    // Qt Test calls this before every test function and before every data row, so cells, tags,
    // firmware and dialog answers changed by one row do not reach the next.
    void init() { Fresh(); }

    // Every record kind: stored cells shown in its form and confirmed
    // unchanged give the record line; values outside the lists come back as
    // the lists' defaults.
    void showAndWriteBack_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("secondRows"); // of the call time's seconds popup
        QTest::addColumn<QString>("written");
        const QString fw5 = "5.00";
        // The empty cells 2 and 5 come back as 1. The three-digit start time 930 is not taken as
        // 09:30 but becomes 0000, and the stop time 2575 is held at 2359. Interactive SMS 4 is
        // kept because Fresh() gives M004 a text.
        QTest::newRow("users, defaults and caps")
            << fw5 << "P001" << "USERS 1,,0,1,,1,1,1,1,930,2575,4,T1" << 55
            << "P001,USERS 1,1,0,1,1,1,1,1,1,0000,2359,4,T1";
        // In ab30 only the hour is unreadable, so it becomes 00 and the minutes stay: 0030. Text 5
        // is M005, which holds only spaces and so is not offered; the cell falls back to 0.
        QTest::newRow("users, blank SMS text") << fw5 << "P002" << "U2,0,1,1,1,1,1,1,1,0805,ab30,5,T" << 55
                                               << "P002,U2,0,1,1,1,1,1,1,1,0805,0030,0,T";
        QTest::newRow("users, SMS no number") << fw5 << "P001" << "U,1,1,1,1,1,1,1,1,0000,2359,x,"
                                              << 55 << "P001,U,1,1,1,1,1,1,1,1,0000,2359,0,";
        QTest::newRow("recipients") << fw5 << "P003" << "RECIPIENTS,0,1,1,1,1,1,0,0,0805,1730,REC" << 55
                                    << "P003,RECIPIENTS,0,1,1,1,1,1,0,0,0805,1730,REC";
        QTest::newRow("incoming calls, factory") << fw5 << "P004" << "INCOMING CALLS,1,3,,,15,0,CALL FROM" << 55
                                                 << "P004,INCOMING CALLS,1,3,3,3,15,0,CALL FROM";
        // Each cell falls back by itself: mode 5 to 1, time 0 to 3, time 301 to 3, 61 to 15 and
        // feedback 7 to 0. The 300 is kept, so it is the last time in range.
        QTest::newRow("incoming calls, out of range") << fw5 << "P004" << "L,5,0,301,300,61,7,T" << 55
                                                      << "P004,L,1,3,3,300,15,0,T";
        // An empty mode gives 0, unlike the out-of-range mode of the row above, which gives 1.
        QTest::newRow("incoming calls, empty mode") << fw5 << "P004" << "L,,1,1,1,60,3,T" << 55
                                                    << "P004,L,0,1,1,1,60,3,T";
        QTest::newRow("originated calls, factory") << fw5 << "P005" << "ORIGINATED CALLS,0,15,0,CALL TO" << 55
                                                   << "P005,ORIGINATED CALLS,0,15,0,CALL TO";
        // With 55 rows the seconds popup starts at 5, so a time of 4 is raised to 5. The delay
        // 3600 is held at 3599, which is 59 min 59 s.
        QTest::newRow("originated calls, limits") << fw5 << "P005" << "L,2,4,3600,T" << 55 << "P005,L,1,5,3599,T";
        // 90 is 1 min 30 s, split over the two popups and joined again on writing. This is the row
        // that uses a seconds popup starting at 0.
        QTest::newRow("originated calls, minutes") << fw5 << "P005" << "L,,90,59,T" << 60 << "P005,L,0,90,59,T";
        QTest::newRow("incoming SMS") << fw5 << "P006" << "INCOMING SMS,3,SMS FROM" << 55
                                      << "P006,INCOMING SMS,3,SMS FROM";
        QTest::newRow("incoming SMS, out of range") << fw5 << "P006" << "L,4," << 55 << "P006,L,0,";
        QTest::newRow("originated SMS") << fw5 << "P007" << "L,1,3600,T" << 55 << "P007,L,1,3599,T";
        // Under firmware 3.10 the minutes popup has ten rows, 0 to 9, so 900 is held at 9 * 60 +
        // 59 = 599. The next row's 75, or 1 min 15 s, lies below that and is kept.
        QTest::newRow("originated SMS, firmware 3") << "3.10" << "P007" << "L,2,900,T" << 55 << "P007,L,0,599,T";
        QTest::newRow("originated SMS, 75 s firmware 3") << "3.10" << "P007" << "L,0,75,T" << 55 << "P007,L,0,75,T";
        QTest::newRow("web link, factory") << "4.99" << "P008" << "WEB SERVICES,1,60,WEB LINK" << 55
                                           << "P008,WEB SERVICES,1,60,WEB LINK";
        // The time is held at 1439, the last minute of a day: 23 * 60 + 59. In the row after this
        // one, 0 is raised to 5.
        QTest::newRow("web link, limits") << "4.99" << "P008" << "L,9,1500,T" << 55 << "P008,L,1,1439,T";
        QTest::newRow("web link, empty") << "4.99" << "P008" << "L,,0,T" << 55 << "P008,L,0,5,T";
        // The leading zero tells the minutes form from the hours form, and it must survive the
        // round trip: 02880 is 2880 minutes, the same span as 48 in the hours form of the next
        // row. The empty minimum stays empty instead of taking a default.
        QTest::newRow("web link 5, minutes form") << fw5 << "P008" << "L,,02880,T" << 55 << "P008,L,,02880,T";
        QTest::newRow("web link 5, hours form") << "" << "P008" << "L,0,48," << 55 << "P008,L,0,48,";
        // Both limits lie one minute below a round span: 1439 is a day less a minute, and 10079 is
        // seven days, 7 * 1440 = 10080, less a minute.
        QTest::newRow("web link 5, limits") << "5" << "P008" << "L,1440,10080,T" << 55 << "P008,L,1439,10079,T";
        QTest::newRow("rule") << fw5 << "P011" << "Door,2131,TR,AT1" << 55 << "P011,Door,2131,TR,AT1";
        // Events are stored as two-digit pairs. 9021 splits into 90 and 21; 90 is not in the list
        // for this model and firmware, so 21 alone is written and moves to the front.
        QTest::newRow("rule, event not offered") << "4.04" << "P012" << "R,9021,,x" << 55 << "P012,R,21,,x";
        // The third character has no partner to make a pair with, so it is dropped and 21 remains.
        QTest::newRow("rule, three characters") << fw5 << "P013" << "R,215,," << 55 << "P013,R,21,,";
        QTest::newRow("rule, no events") << fw5 << "P020" << "R,,," << 55 << "P020,R,,,";
    }
    void showAndWriteBack()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, id);
        QFETCH(QString, stored);
        QFETCH(int, secondRows);
        QFETCH(QString, written);
        MainModule::FirmwareVersion = firmware;
        // The popup's first number follows from its row count: 55 rows run from 5 to 59 and 60
        // rows from 0 to 59. It has to be filled before Show(), which picks a row in it.
        Fill(W()->ComboPolicyCallsOutTime(1), secondRows, 60 - secondRows, "s");
        SetRecord(id, stored);
        // Set beforehand so that the check after Show() proves something: showing a record must
        // end the pending edit, since filling the controls is not an edit by the user.
        MainModule::RowEditPending = true;
        Show(id);
        QVERIFY(!MainModule::RowEditPending);
        QCOMPARE(W()->LblPolicyIndex()->text(), id);
        QCOMPARE(W()->PagePanelPolicy()->Value(), ModulePolicy::PolicyFormOfRecord(id));
        // The answer Yes is queued before the write asks its question. What is compared next is
        // the row's own line, so the values have gone from the cells to the controls and back.
        WriteShown();
        QCOMPARE(Line(id), written);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(!MainModule::RowEditPending);
    }

    // What some forms show of a record.
    void formsShowTheCells()
    {
        SetRecord("P004", "INCOMING CALLS,3,3,,,15,0,CALL FROM");
        Show("P004");
        QCOMPARE(W()->ComboPolicyCallsInMode()->currentText(), QString("REVERSE"));
        // Cell 4 is empty in this record, so the popup shows the default 3, here with three digits
        // as the list goes up to 300.
        QCOMPARE(W()->ComboPolicyCallsInTime(2)->currentText(), QString(" 003 s"));
        QCOMPARE(W()->ComboPolicyCallsInTTA()->currentText(), QString(" 15 s"));
        QCOMPARE(W()->TFPolicyCallsInEditTrace()->text(), QString("CALL FROM"));
        QCOMPARE(W()->LblGroupPolicyPrompt1()->text(), QString("INCOMING CALLS"));
        QCOMPARE(W()->CanvasPolicyIcon(1)->Backdrop(), IconIncomingCall());

        // P007 is shown twice in a row, yet its minutes popup goes from 10 rows to 60. This list
        // therefore follows the firmware at each showing and not only when the form is entered.
        MainModule::FirmwareVersion = "3.10";
        Show("P007");
        QCOMPARE(W()->ComboPolicySmsOutDelay(0)->count(), 10);
        MainModule::FirmwareVersion = "4";
        Show("P007");
        QCOMPARE(W()->ComboPolicySmsOutDelay(0)->count(), 60);

        Show("P001");
        QCOMPARE(W()->CBPolicyUsersEN()->text(), K::KTooltipEditPolicyUsersEnable("EN"));
        QCOMPARE(W()->CanvasPolicyIcon(1)->Backdrop(), IconUsers1());
        QStringList choice;
        for (int row = 0; row < W()->ComboPolicyUsersInteractiveSms()->count(); ++row)
            choice << W()->ComboPolicyUsersInteractiveSms()->itemText(row);
        // Of the nine texts only M004 is offered, after NONE. M005 holds three spaces and counts
        // as blank, so rows of this popup do not line up with text numbers: M004 sits in row 1.
        QCOMPARE(choice, (QStringList{"NONE", "M004"}));
    }

    // The firmware-5 web link: the minutes popups' state follows the stored
    // form, and a maximum in the minutes form picked anew stays in it.
    void webLinkV500MinutesState()
    {
        SetRecord("P008", "L,,,T");
        Show("P008");
        // WA_ForceDisabled is set only when a widget itself was disabled. isEnabled() would also
        // be false under a disabled parent and could not tell the two cases apart.
        QVERIFY(W()->ComboPolicyWebMinTimeV500(1)->testAttribute(Qt::WA_ForceDisabled));
        QVERIFY(W()->ComboPolicyWebMaxTimeV500(1)->testAttribute(Qt::WA_ForceDisabled));
        SetRecord("P008", "L,1,02880,T");
        Show("P008");
        QVERIFY(!W()->ComboPolicyWebMaxTimeV500(1)->testAttribute(Qt::WA_ForceDisabled));
        // Only the first popup is changed. Row 3 stands for 2 hours and the minutes popup still
        // holds the 00 of 02880, so 2 * 60 + 0 is written, padded to five digits as 00120.
        W()->ComboPolicyWebMaxTimeV500(0)->setCurrentIndex(3);
        WriteShown();
        QCOMPARE(Line("P008"), QString("P008,L,1,00120,T"));
    }

    // The users form: the layout is rebuilt between users and recipients,
    // not between the two user groups; the Fenna model offers no
    // Interactive SMS and stores 0.
    void usersLayout()
    {
        Show("P001");
        QVERIFY(!W()->ComboPolicyUsersInteractiveSms()->isHidden());
        Show("P003");
        QVERIFY(W()->ComboPolicyUsersInteractiveSms()->isHidden());
        QCOMPARE(W()->CBPolicyUsersEN()->text(), K::KTooltipEditPolicyRecipientsEnable("EN"));
        // The tag is put on P002 while the recipients are shown. Going to P001 rebuilds the layout
        // from P001's own tags, so the weekday stays visible there.
        List()->SetCellTag(RowOf("P002"), 5, "z");
        Show("P001");
        QVERIFY(!W()->CBPolicyUsersWeekday(2)->isHidden());
        Show("P002"); // same layout: the tag is not looked at
        QVERIFY(!W()->CBPolicyUsersWeekday(2)->isHidden());
        // Panel value 0 leaves the form, so the next Show() counts as an arrival and reads the
        // tags of P002. Without this step the tag would go on being ignored.
        W()->PagePanelPolicy()->SetValue(0);
        Show("P002");
        QVERIFY(W()->CBPolicyUsersWeekday(2)->isHidden());

        MainModule::DeviceModel = "Fenna";
        SetRecord("P001", "USERS 1,1,1,1,1,1,1,1,1,0000,2359,4,USERS 1");
        Show("P001");
        QVERIFY(W()->ComboPolicyUsersInteractiveSms()->isHidden());
        // The text constant breaks its lines with CR (13) and the label holds LF (10), so the
        // expected text is converted before comparing.
        QCOMPARE(W()->LblPolicyUsersDescription()->text(),
                 K::KDescriptionPolicyUsers1v500("EN").replace(QChar(13), QChar(10)));
        WriteShown();
        // The stored 4 is replaced by 0 on writing, although the control that would show it is
        // hidden on this model.
        QCOMPARE(List()->Cell(RowOf("P001"), 12), QString("0"));
    }

    // A form's fields follow their cells' "z" tags on arrival only; a hidden
    // field is still written.
    void fieldsByTagsOnArrival()
    {
        const int row = RowOf("P004");
        List()->SetCellTag(row, 6, "z");
        Show("P004");
        QVERIFY(W()->ComboPolicyCallsInTTA()->isHidden());
        QVERIFY(W()->LblPolicyCallsInTTA()->isHidden());
        List()->SetCellTag(row, 6, QString());
        // An icon that does not belong to this form is planted as a witness. If the second
        // Show("P004") ran the arrival steps again, it would put the form's own icon back and the
        // comparison below would fail.
        W()->CanvasPolicyIcon(1)->SetBackdrop(IconTamsel());
        Show("P004");
        QVERIFY(W()->ComboPolicyCallsInTTA()->isHidden());
        QCOMPARE(W()->CanvasPolicyIcon(1)->Backdrop(), IconTamsel());
        // The detour over P005 changes the form, so P004 is entered anew and the removed tag takes
        // effect at last.
        Show("P005");
        Show("P004");
        QVERIFY(!W()->ComboPolicyCallsInTTA()->isHidden());

        List()->SetCellTag(row, 6, "z");
        W()->PagePanelPolicy()->SetValue(0);
        Show("P004");
        // Row 29 is 30 seconds, since the list starts at 1. The popup is hidden by its tag here,
        // and its value must still reach cell 6: a tag governs what is seen, not what is stored.
        W()->ComboPolicyCallsInTTA()->setCurrentIndex(29);
        WriteShown();
        QCOMPARE(List()->Cell(row, 6), QString("30"));
    }

    // Every field of every form: a "z" tag on its column hides its caption
    // and controls when the form is entered, and without the tag they show.
    void eachFieldHiddenByItsTag()
    {
        WindowMain *w = W();
        // One case of the table: the record and firmware that select the form, the column that
        // carries the tag, and the widgets that must hide and show together with it.
        struct Field {
            const char *id;
            const char *firmware;
            int column;
            QList<QWidget *> controls;
        };
        // P008 is listed under two firmwares because each selects a different form with its own
        // widgets. P001 and P003 share the trace controls under different columns: a recipients
        // record has no Interactive SMS cell, so its trace sits in column 12 and not 13.
        const QList<Field> fields = {
            {"P001", "5.00", 2, {w->CBPolicyUsersEN()}},
            {"P001", "5.00", 5, {w->CBPolicyUsersWeekday(2)}},
            {"P001", "5.00", 10,
             {w->LblPolicyUsersStartTime(), w->ComboPolicyUsersStartTime(0), w->ComboPolicyUsersStartTime(1)}},
            {"P001", "5.00", 11,
             {w->LblPolicyUsersStopTime(), w->ComboPolicyUsersStopTime(0), w->ComboPolicyUsersStopTime(1)}},
            {"P001", "5.00", 13, {w->LblPolicyUsersEditTrace(), w->TFPolicyUsersEditTrace()}},
            {"P003", "5.00", 12, {w->LblPolicyUsersEditTrace(), w->TFPolicyUsersEditTrace()}},
            {"P004", "5.00", 2, {w->LblPolicyCallsInMode(), w->ComboPolicyCallsInMode()}},
            {"P004", "5.00", 3, {w->LblPolicyCallsInTime(1), w->ComboPolicyCallsInTime(1)}},
            {"P004", "5.00", 5, {w->LblPolicyCallsInTime(3), w->ComboPolicyCallsInTime(3)}},
            {"P004", "5.00", 7, {w->LblPolicyCallsInFeedback(), w->ComboPolicyCallsInFeedback()}},
            {"P004", "5.00", 8, {w->LblPolicyCallsInEditTrace(), w->TFPolicyCallsInEditTrace()}},
            {"P005", "5.00", 2, {w->LblPolicyCallsOutMode(), w->ComboPolicyCallsOutMode()}},
            {"P005", "5.00", 3,
             {w->LblPolicyCallsOutTime(), w->ComboPolicyCallsOutTime(0), w->ComboPolicyCallsOutTime(1)}},
            {"P005", "5.00", 4,
             {w->LblPolicyCallsOutDelay(), w->ComboPolicyCallsOutDelay(0), w->ComboPolicyCallsOutDelay(1)}},
            {"P005", "5.00", 5, {w->LblPolicyCallsOutEditTrace(), w->TFPolicyCallsOutEditTrace()}},
            {"P006", "5.00", 2, {w->LblPolicySmsInFeedback(), w->ComboPolicySmsInFeedback()}},
            {"P006", "5.00", 3, {w->LblPolicySmsInEditTrace(), w->TFPolicySmsInEditTrace()}},
            {"P007", "5.00", 2, {w->LblPolicySmsOutMode(), w->ComboPolicySmsOutMode()}},
            {"P007", "5.00", 3,
             {w->LblPolicySmsOutDelay(), w->ComboPolicySmsOutDelay(0), w->ComboPolicySmsOutDelay(1)}},
            {"P007", "5.00", 4, {w->LblPolicySmsOutEditTrace(), w->TFPolicySmsOutEditTrace()}},
            {"P008", "4.99", 2, {w->LblPolicyWebTrigger(), w->ComboPolicyWebTrigger()}},
            {"P008", "4.99", 3, {w->LblPolicyWebTime(), w->ComboPolicyWebTime(0), w->ComboPolicyWebTime(1)}},
            {"P008", "4.99", 4, {w->LblPolicyWebEditTrace(), w->TFPolicyWebEditTrace()}},
            {"P008", "5.00", 2,
             {w->LblPolicyWebMinTimeV500(), w->ComboPolicyWebMinTimeV500(0), w->ComboPolicyWebMinTimeV500(1)}},
            {"P008", "5.00", 3,
             {w->LblPolicyWebMaxTimeV500(), w->ComboPolicyWebMaxTimeV500(0), w->ComboPolicyWebMaxTimeV500(1)}},
            {"P008", "5.00", 4, {w->LblPolicyWebEditTraceV500(), w->TFPolicyWebEditTraceV500()}},
            {"P011", "5.00", 2,
             {w->LblPolicyTamselEditEvents(), w->ComboPolicyTamselEditEvents(), w->LblPolicyTamselEditEvents1(),
              w->ComboPolicyTamselEditEvents1(), w->LblPolicyTamselEditEvents2(), w->ComboPolicyTamselEditEvents2()}},
            {"P011", "5.00", 3, {w->LblPolicyEditTamselTrace(), w->TFPolicyEditTamselTrace()}},
            {"P011", "5.00", 4,
             {w->LblPolicyEditTamselATCommand(), w->ComboPolicyCommandAT(), w->TextAreaPolicyEditTamselATCommand()}},
        };
        for (const Field &field : fields) {
            // Names the record, column and firmware in a failure message; the loop itself would
            // not tell which entry failed.
            const QByteArray where = QByteArray(field.id) + " column " + QByteArray::number(field.column) + " at " +
                                     field.firmware;
            MainModule::FirmwareVersion = QLatin1String(field.firmware);
            const int row = RowOf(QLatin1String(field.id));
            QVERIFY2(row >= 0, where.constData());
            // The tagged pass comes first, so the second pass has to bring back widgets that were
            // really hidden. Both passes clear the row's tags, so no field is hidden by a tag left
            // from an earlier entry.
            for (const bool tagged : {true, false}) {
                for (int column = 1; column < List()->ColumnCount(); ++column)
                    List()->SetCellTag(row, column, QString());
                if (tagged)
                    List()->SetCellTag(row, field.column, "z");
                // Tags are read on arrival only, so the form must be left before every Show().
                // Otherwise the second pass would still see the state of the first.
                w->PagePanelPolicy()->SetValue(0);
                Show(QLatin1String(field.id));
                for (const QWidget *control : field.controls)
                    QVERIFY2(control->isHidden() == tagged, (where + " " + control->objectName().toLatin1()).constData());
            }
        }
    }

    // With every control of the rule form enabled, Tab goes: name, first
    // event, preset, AT text, trace, second and third event; the help button
    // is passed over. The AT text takes no line break from keypad Enter.
    void tamselKeyboard()
    {
        W()->activateWindow();
        // Keyboard focus belongs to the active window; until activation has gone through,
        // focusWidget() may be null and the key clicks would have no target.
        QVERIFY(QTest::qWaitForWindowActive(W()));
        SetRecord("P011", "Door,0521,,at#out1=1");
        Show("P011");
        QLineEdit *name = W()->TFPolicyTamselEditName();
        QPlainTextEdit *command = W()->TextAreaPolicyEditTamselATCommand();
        const QList<QWidget *> order = {name,
                                        W()->ComboPolicyTamselEditEvents(),
                                        W()->ComboPolicyCommandAT(),
                                        command,
                                        W()->TFPolicyEditTamselTrace(),
                                        W()->ComboPolicyTamselEditEvents1(),
                                        W()->ComboPolicyTamselEditEvents2()};
        // Tab passes over disabled or hidden widgets, so the order below holds only if all seven
        // can take focus. The two events and the AT text of the record are there to bring that
        // about.
        for (QWidget *control : order)
            QVERIFY2(control->isEnabled() && control->isVisible(), qPrintable(control->objectName()));
        name->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(name));
        for (int i = 1; i < order.size(); ++i) {
            // Each key goes to whichever widget holds the focus, so the walk follows the real tab
            // chain. From the AT text, Tab must move on and not be typed into the text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), order.at(i));
        }

        command->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(command));
        // With the cursor at the end, the x typed after both Enter keys lands right behind the
        // text. A line break let through by either key would show between at#out1=1 and x.
        command->moveCursor(QTextCursor::End);
        QTest::keyClick(command, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(command, Qt::Key_Return);
        QTest::keyClicks(command, "x");
        QCOMPARE(command->toPlainText(), QString("at#out1=1x"));
    }

    // The rule form: the event lists are built on arrival for the model and
    // firmware, and kept while moving between rules; the preset list follows
    // the AT text without regard to case.
    void tamselForm()
    {
        SetRecord("P011", "Door,0521,,at#out1=1");
        Show("P011");
        QComboBox *first = W()->ComboPolicyTamselEditEvents();
        QCOMPARE(first->count(), 55);
        // Row 0 is the choice of no event and carries -1. 0521 splits into 05 and 21, so the first
        // list stands on 5, the second on 21 and the third stays on row 0.
        QCOMPARE(first->itemData(0).toInt(), -1);
        QCOMPARE(first->currentData().toInt(), 5);
        QCOMPARE(W()->ComboPolicyTamselEditEvents1()->currentData().toInt(), 21);
        QCOMPARE(W()->ComboPolicyTamselEditEvents2()->currentIndex(), 0);
        // The preset AT#OUT1=1 matches the stored at#out1=1, while the text control keeps the
        // spelling of the record.
        QCOMPARE(W()->ComboPolicyCommandAT()->currentIndex(), 1);
        QCOMPARE(W()->TextAreaPolicyEditTamselATCommand()->toPlainText(), QString("at#out1=1"));
        QCOMPARE(W()->TFPolicyTamselEditName()->text(), QString("Door"));
        // The three lists must agree row by row, in text and in data, since any of them may hold
        // any of the events.
        for (QComboBox *other : {W()->ComboPolicyTamselEditEvents1(), W()->ComboPolicyTamselEditEvents2()}) {
            QCOMPARE(other->count(), first->count());
            for (int row = 0; row < first->count(); ++row) {
                QCOMPARE(other->itemText(row), first->itemText(row));
                QCOMPARE(other->itemData(row), first->itemData(row));
            }
        }

        // A marker row shows whether the list is rebuilt: after moving to another rule the count
        // is 55 + 1 = 56, so the list was kept.
        first->addItem("marker", 99);
        Show("P012");
        QCOMPARE(first->count(), 56);
        QCOMPARE(W()->ComboPolicyCommandAT()->currentIndex(), 0);

        // Only the second list on an event: stored first.
        first->setCurrentIndex(0);
        W()->ComboPolicyTamselEditEvents1()->setCurrentIndex(W()->ComboPolicyTamselEditEvents1()->findData(21));
        W()->TFPolicyTamselEditName()->setText("Rule, 2");
        WriteShown();
        // The gap left by the first list is closed, so the line holds 21 and no placeholder. The
        // comma in the name is written as \2C, as a bare one would start a new field.
        QCOMPARE(Line("P012"), QString("P012,Rule\\2C 2,21,,"));

        MainModule::DeviceModel = "Fenna";
        MainModule::FirmwareVersion = "4.04";
        // Showing P004 leaves the rule form, so P013 is an arrival and the lists are built for the
        // new model and firmware. The count of 22 also shows that the marker is gone.
        Show("P004");
        Show("P013");
        QCOMPARE(first->count(), 22);
    }

    void dispatch()
    {
        MainModule::FirmwareVersion = "4.99";
        Show("P008");
        QCOMPARE(W()->PagePanelPolicy()->Value(), 6);
        // An empty firmware version is treated like firmware 5 and selects form 8, not the older
        // form 6.
        MainModule::FirmwareVersion = "";
        Show("P008");
        QCOMPARE(W()->PagePanelPolicy()->Value(), 8);
        // The ID is matched without regard to case, but a leading z takes the row out of every
        // record kind. P009 and P021 have no form either, and 0 is the answer for all of these.
        QCOMPARE(ModulePolicy::PolicyFormOfRecord("p004"), 2);
        QCOMPARE(ModulePolicy::PolicyFormOfRecord("zP004"), 0);
        QCOMPARE(ModulePolicy::PolicyFormOfRecord("P009"), 0);
        QCOMPARE(ModulePolicy::PolicyFormOfRecord("P021"), 0);

        // A row without a record kind: the question is asked, nothing written.
        List()->SetCell(RowOf("P004"), 0, "zP004");
        Show("zP004");
        // The panel keeps the 8 left by the showing of P008 above: a row without a form does not
        // switch the page.
        QCOMPARE(W()->PagePanelPolicy()->Value(), 8);
        WriteShown();
        QCOMPARE(MessageBox::shownTexts(), QStringList{K::KAreYouSure("EN")});
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void recordLines()
    {
        SetRecord("P006", "INCOMING SMS,0,");
        // The number of fields comes from the record kind, so an empty last cell still leaves its
        // comma. In the P011 case below, the cells beyond column 4 are left out for the same
        // reason.
        QCOMPARE(Line("P006"), QString("P006,INCOMING SMS,0,"));
        SetRecord("P011", "X,01,c\\d,e,f,g");
        // Set straight into the cell, because SetRecord splits at commas. In the line the comma
        // and the quotes become \2C and \22, while the backslash already in c\d stays as it is.
        List()->SetCell(RowOf("P011"), 1, "A,\"b\"");
        QCOMPARE(Line("P011"), QString("P011,A\\2C\\22b\\22,01,c\\d,e"));
        List()->SetCell(RowOf("P004"), 0, "zP004");
        QCOMPARE(Line("zP004"), QString("zP004"));
    }

    // A successful write clears the row's mark; the page's bar stays red
    // while another row keeps one. No to the question leaves everything.
    void marksAndQuestion()
    {
        // Two rows are marked, so the bar has a reason to stay red after the first write and may
        // clear only after the second.
        List()->SetCellTag(RowOf("P004"), 0, Red);
        List()->SetCellTag(RowOf("P006"), 0, Red);
        W()->RectangleGroups(pages::PolicyPageIndex)->SetFillColor(Red);
        Show("P004");
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        ModulePolicy::WritePolicyRecord();
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(RecordExchange::IsChangeMark(List()->CellTag(RowOf("P004"), 0)));
        QVERIFY(!MainModule::ConfigurationModified);
        // Fresh() resets the beep count, so the refusal alone accounts for this one beep.
        QCOMPARE(platform::BeepCount(), 1);

        WriteShown();
        QVERIFY(!RecordExchange::IsChangeMark(List()->CellTag(RowOf("P004"), 0)));
        QCOMPARE(W()->RectangleGroups(pages::PolicyPageIndex)->FillColor(), Red);
        Show("P006");
        WriteShown();
        QCOMPARE(W()->RectangleGroups(pages::PolicyPageIndex)->FillColor(), pages::WindowBackground());

        List()->SetCellTag(RowOf("P005"), 0, Red);
        ModulePolicy::ClearPolicyChangeMarks();
        QVERIFY(List()->CellTag(RowOf("P005"), 0).toString().isEmpty());
    }

    // Remote mode: below firmware 5 nothing is sent and the row takes the
    // record; from firmware 5 a relay that cannot be reached leaves it.
    void remoteWrites()
    {
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = "4.99";
        Show("P006");
        W()->TFPolicySmsInEditTrace()->setText("NEW");
        WriteShown();
        QCOMPARE(List()->Cell(RowOf("P006"), 3), QString("NEW"));
        // The single message is the question itself; no error box followed it.
        QCOMPARE(MessageBox::shownTexts().size(), 1);

        MainModule::FirmwareVersion = "5";
        // The write before this one set the flag, so it is cleared here to let the check below
        // speak for the failed write alone. The row must still hold NEW from that first write, not
        // OTHER.
        MainModule::ConfigurationModified = false;
        platform::SetNetworkAnswerForTests(0);
        W()->TFPolicySmsInEditTrace()->setText("OTHER");
        WriteShown();
        QCOMPARE(List()->Cell(RowOf("P006"), 3), QString("NEW"));
        QVERIFY(!MainModule::ConfigurationModified);
        // With no row there is nothing to send, so this succeeds even while the relay is out of
        // reach.
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(-1));
    }

    // Factory records: nothing to write counts as written; the web link by
    // firmware; the rule names; in File mode the row alone.
    void factoryRecords()
    {
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(-1));
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(99));
        const int p004 = RowOf("P004");
        // The z leaves the row without a record kind. The call then reports success yet changes
        // nothing: cell 2 keeps its 4 and the configuration stays unmodified.
        List()->SetCell(p004, 0, "zP004");
        List()->SetCell(p004, 2, "4");
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(p004));
        QCOMPARE(List()->Cell(p004, 2), QString("4"));
        QVERIFY(!MainModule::ConfigurationModified);

        SetRecord("P020", "X,01,T,AT");
        List()->SetCellTag(RowOf("P020"), 0, Red);
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(RowOf("P020")));
        // A rule's factory name counts from P011 as 1, so P020 is TAMSEL 10 and P015, in the reset
        // test, is TAMSEL 5.
        QCOMPARE(Line("P020"), QString("P020,TAMSEL 10,,,"));
        QVERIFY(List()->CellTag(RowOf("P020"), 0).toString().isEmpty());
        QVERIFY(MainModule::ConfigurationModified);

        SetRecord("P008", "X,1,2,3");
        MainModule::FirmwareVersion = "4.99";
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(RowOf("P008")));
        QCOMPARE(Line("P008"), QString("P008,WEB SERVICES,1,60,WEB LINK"));
        MainModule::FirmwareVersion = "5";
        W()->ComboPolicyWebMaxTimeV500(1)->setEnabled(false);
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(RowOf("P008")));
        // From firmware 5 the factory maximum is stored in the hours form, 48 without a leading
        // zero, and the trace is empty.
        QCOMPARE(Line("P008"), QString("P008,WEB SERVICES,1,48,"));
    }

    // The page reset in File mode: every row back to its factory record,
    // the first row shown.
    void resetInFileMode()
    {
        SetRecord("P005", "X,1,99,99,T");
        SetRecord("P015", "R,05,,");
        // Starts away from the first row, so the check for row 0 at the end proves that the reset
        // moved the selection.
        ModulePolicy::SelectedRow = 4;

        // An edit kept: no question follows and nothing changes.
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        ModulePolicy::ResetPolicyPage();
        QCOMPARE(MessageBox::shownTexts(), QStringList{K::KLeaveWithoutSaving("EN")});
        QCOMPARE(List()->Cell(RowOf("P005"), 1), QString("X"));

        // Without a pending edit the reset goes straight to its own question, which the queued Yes
        // answers.
        MainModule::RowEditPending = false;
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModulePolicy::ResetPolicyPage();
        QCOMPARE(Line("P005"), QString("P005,ORIGINATED CALLS,0,15,0,CALL TO"));
        QCOMPARE(Line("P015"), QString("P015,TAMSEL 5,,,"));
        QCOMPARE(ModulePolicy::SelectedRow, 0);
        QCOMPARE(W()->LblPolicyIndex()->text(), QString("P001"));
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(W()->PagePanelGroups()->isEnabled());
    }

    // Local mode against the simulated device: the command, the refusals,
    // the factory record and the reset that stops at a refused row.
    void localWrites()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        SetRecord("P004", "X,1,3,,,15,0,CALL FROM");
        List()->SetCell(RowOf("P004"), 1, "CALLS, IN");
        Show("P004");
        WriteShown();
        // The comma in the name travels as \2C, so the device still counts the right number of
        // fields. The two empty cells are sent as 3, the value the form showed for them, and the
        // row takes what was sent.
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"P004,CALLS\\2C IN,1,3,3,3,15,0,CALL FROM\""));
        QCOMPARE(List()->Cell(RowOf("P004"), 4), QString("3"));

        // An answer without the echo: "ERROR!" and the answer; the row stays.
        MainModule::ConfigurationModified = false;
        // The fault applies to one write only. A bare OK is not enough: the device has to echo the
        // record before the row may take the new values.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Reply, "at#write", 1, "OK\r\n"));
        W()->TFPolicyCallsInEditTrace()->setText("NEW");
        WriteShown();
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'OK'"));
        QCOMPARE(List()->Cell(RowOf("P004"), 8), QString("CALL FROM"));
        QVERIFY(!MainModule::ConfigurationModified);

        // A line end typed into a field does not reach the device as a
        // command of its own.
        Show("P011");
        W()->TFPolicyTamselEditName()->setText("R");
        // The carriage return would end the command early and start a second one. It is dropped,
        // and the quotes are sent as \22, so the device receives a single line; the row keeps the
        // text with its plain quotes.
        W()->TextAreaPolicyEditTamselATCommand()->setPlainText("AT1\rat#write=\"Y\"");
        WriteShown();
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"P011,R,,,AT1at#write=\\22Y\\22\""));
        QCOMPARE(fixture.device->receivedCount("at#write=\"Y"), 0);
        QCOMPARE(List()->Cell(RowOf("P011"), 4), QString("AT1at#write=\"Y\""));

        // The factory record of P004 with its empty pause and OUT2 time.
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(RowOf("P004")));
        // A factory record is sent as it stands, with its two cells empty. Writing the same record
        // through the form would fill in 3 and 3.
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"P004,INCOMING CALLS,1,3,,,15,0,CALL FROM\""));

        // The reset stops at the row the device refuses.
        for (const char *id : {"P001", "P005", "P006"})
            SetRecord(id, QLatin1String(id) == QLatin1String("P005") ? "X,1,99,99,T" : "X");
        // Forgets the earlier commands, so that the count for P006 below speaks of the reset
        // alone.
        fixture.device->clearReceived();
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#write=\"P005", 1, "+CME ERROR: 3"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModulePolicy::ResetPolicyPage();
        // P001 comes before the refused row and is already back to its factory name. P005 and
        // everything after it stay untouched, and the selection rests on P005 so the user sees
        // where it stopped.
        QCOMPARE(List()->Cell(RowOf("P001"), 1), K::KDefaultPolicyUsers1("EN"));
        QCOMPARE(List()->Cell(RowOf("P005"), 1), QString("X"));
        QCOMPARE(List()->Cell(RowOf("P006"), 1), QString("X"));
        QCOMPARE(ModulePolicy::SelectedRow, RowOf("P005"));
        QCOMPARE(W()->LblPolicyIndex()->text(), QString("P005"));
        QCOMPARE(fixture.device->receivedCount("at#write=\"P006"), 0);
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        fixture.tearDown();
    }

    // The page read puts the device's records in place of the rows, each
    // with its record's cells.
    void localPageRead()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        devsim::Configuration &config = fixture.device->configuration();
        // The device's P page is emptied first, so the read can return only the three records set
        // here. The row count of 3 then proves that the factory rows were replaced and not added
        // to.
        config.clearPage('P');
        config.setRecord("P005,L,1,90,0,T");
        config.setRecord("P006,L,1,T,extra,more");
        config.setRecord("P011,Door\\2C 1,05,,");
        ModulePolicy::SelectedRow = -1;
        ModulePolicy::ReadPolicyPage();
        QCOMPARE(fixture.device->receivedCount("at#read=\"P\""), 1);
        QCOMPARE(List()->RowCount(), 3);
        // An incoming SMS record ends at column 3, so the two surplus fields do not appear in the
        // line. In the rule's name, \2C is turned back into a comma when the cells are filled.
        QCOMPARE(Line("P006"), QString("P006,L,1,T"));
        QCOMPARE(List()->Cell(RowOf("P011"), 1), QString("Door, 1"));
        QCOMPARE(ModulePolicy::SelectedRow, 0);
        // Reading brings the rows in line with the device, so it does not count as a change to the
        // configuration.
        QVERIFY(!MainModule::ConfigurationModified);
        fixture.tearDown();
    }
};

QTEST_MAIN(TestPolicyPage)
#include "tst_page.moc"
