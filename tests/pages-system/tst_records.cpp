// The System records through the window: the forms, the writes in File,
// Local (simulated device) and Remote (loopback relay) mode, the factory
// records, the page reset and read, and the Twitter registration.
#include "tests/pages-system/SystemFixture.h"

#include "corvane/pages/system/SystemOperations.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/Network.h"
#include "platform/SerialPorts.h"
#include "tests/support/FakeRelay.h"
#include "tests/support/LocalDevice.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

#include <memory>

using namespace systemtest;
using namespace ModuleSystem;
namespace K = ModuleDynamicConstant;
using platform::MessageBox;

namespace {

// The colour of a row mark, and of the page's bar while a row is marked.
const QColor Red(0xFF, 0, 0);
// initTestCase registers the relay device under this ID and goRemote logs in with it.
const QString RelayId = QStringLiteral("4455667");

// The mark is the tag of the row's first cell. An empty tag gives an invalid colour, which does
// not equal Red.
bool Marked(int row) { return List()->CellTag(row, 0).value<QColor>() == Red; }

} // namespace

// Drives the real window against a simulated serial device and a loopback relay, both started once
// for all tests. Before each test init restores File mode, firmware 5 and the seven rows of
// Records5. A test may then switch with goLocal or goRemote, shows a record with Show, edits the
// controls and starts the operation, mostly through run, which returns the commands the device
// received. What was sent is then compared with the row, its mark and the modified flag, because a
// row may change only when the write succeeded.
class TestSystemRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<devsim::DeviceSimulator> device;
    // Collects the commands it receives in a list that grows until a test or init clears it.
    std::unique_ptr<testsupport::FakeRelay> relay;
    QString smsAnswer; // the device's answer to "at#sms="

    void goLocal()
    {
        QVERIFY(testsupport::UseInLocalMode(*device));
    }

    // Remote mode with the relay connection open; false when the login
    // failed (a write would then wait in the login window).
    bool goRemote(const QString &firmware)
    {
        // Mode 3 is Remote, as 1 is File. The firmware is set before the login, so each test picks
        // the rules its writes will follow.
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = firmware;
        // A good login returns the text registered in initTestCase, which begins with the model
        // name. The result goes back to the caller because a QVERIFY in here would end only this
        // helper and not the test.
        if (!RelayLogin(RelayId, QStringLiteral("5827")).startsWith(QLatin1String("Orvel")))
            return false;
        // Whatever the login left in the list is dropped, so tests can compare it with exactly
        // their own writes.
        relay->commands.clear();
        return true;
    }

    // Answers Yes, runs the operation, gives what the device received.
    QStringList run(const std::function<void()> &operation, int yeses = 1)
    {
        // yeses is the number of questions the operation will ask; callers pass 0 for operations
        // that start without a question.
        return testsupport::RunAnsweringYes(*device, operation, yeses);
    }

private slots:
    void initTestCase()
    {
        device = std::make_unique<devsim::DeviceSimulator>();
        QVERIFY(device->start());
        // Returning false hands every other command back to the simulator. The answer is read
        // through this when the command arrives, so a test can change smsAnswer at any time before
        // it sends.
        device->addCommandExtension([this](const QString &command, QList<QByteArray> *lines) {
            if (!command.startsWith(QLatin1String("at#sms="), Qt::CaseInsensitive))
                return false;
            *lines = {smsAnswer.toLatin1()};
            return true;
        });
        // The simulator must be running by now, as its port path goes into the environment before
        // the window opens.
        qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
        relay = std::make_unique<testsupport::FakeRelay>();
        relay->addDevice(RelayId, QStringLiteral("5827"), "Orvel\rY001,DEVICE");
        // A fixed answer keeps the tests independent of the machine's own network; cleanupTestCase
        // sets it back to -1.
        platform::SetNetworkAnswerForTests(1);
        // Comes after the relay is created, because the relay's two port numbers are written into
        // RemoteService.txt.
        WriteFolder(relay->port(0), relay->port(1));
        OpenWindow();
    }
    void cleanupTestCase()
    {
        // Both connections are closed before the device and the relay at their other ends are
        // destroyed.
        RelayClose();
        Window()->SerialMain()->close();
        device.reset();
        relay.reset();
        platform::SetNetworkAnswerForTests(-1);
    }
    void init()
    {
        Reset();
        // A relay session left open by a remote test would otherwise reach into the next one.
        RelayClose();
        // A fault that was armed but never met would otherwise strike the next test's command.
        device->clearFaults();
        device->configuration().clear();
        device->setConsoleOpen(true);
        smsAnswer = QStringLiteral("SMS sent to 40404");
        relay->setFault(testsupport::FakeRelay::Fault::None);
        relay->commands.clear();
        // The bar starts red although no row is marked, so a test can see when clearing a mark
        // changes it.
        Window()->RectangleGroups(3)->SetFillColor(Red);
        // Has to follow Reset, which empties the lists of all ten pages.
        AddRows(Records5());
    }

    void recordLineOfRow()
    {
        List()->SetCell(RowOf("Y005"), 1, "TRACE, \"on\"");
        // Inside a field the comma becomes \2C and the double quote \22, their hexadecimal codes,
        // so the only bare commas left are the separators.
        QCOMPARE(SystemRecordLineOfRow(RowOf("Y005")), QString("Y005,TRACE\\2C \\22on\\22,1"));
        // With a z before its ID the row no longer counts as a System record, and its line is the
        // ID alone, without fields.
        List()->SetCell(1, 0, "zY002");
        QCOMPARE(SystemRecordLineOfRow(1), QString("zY002"));
    }

    // Two marked rows: the bar stays red until the last mark goes.
    void rowMarks()
    {
        List()->SetCellTag(0, 0, Red);
        List()->SetCellTag(4, 0, Red);
        ClearSystemRowMark(0);
        // Row 4 still carries its mark, so clearing row 0 must not touch the bar.
        QCOMPARE(Window()->RectangleGroups(3)->FillColor(), Red);
        ClearSystemRowMark(4);
        QCOMPARE(Window()->RectangleGroups(3)->FillColor(), Window()->palette().color(QPalette::Window));
    }

    void showDispatch_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("page");
        // The page equals the number in the record ID, except for IFTTT: Y007 has page 7 below
        // firmware 5 and page 8 from 5 on. An empty version counts as the newer one here.
        QTest::newRow("device") << "Y001" << "5" << 1;
        QTest::newRow("pop3") << "Y004" << "4.99" << 4;
        QTest::newRow("ifttt 4.99") << "Y007" << "4.99" << 7;
        QTest::newRow("ifttt 4.05") << "Y007" << "4.05" << 7;
        QTest::newRow("ifttt 5.00") << "Y007" << "5.00" << 8;
        QTest::newRow("ifttt empty version") << "Y007" << "" << 8;
    }
    void showDispatch()
    {
        QFETCH(QString, id);
        QFETCH(QString, firmware);
        MainModule::FirmwareVersion = firmware;
        // Set beforehand so the last check proves that showing a record drops a pending edit.
        MainModule::RowEditPending = true;
        Show(id);
        QTEST(Window()->PagePanelSystem()->Value(), "page");
        QCOMPARE(Window()->LblSystemIndex()->text(), id);
        QVERIFY(!MainModule::RowEditPending);
    }

    // Each form puts every field column into its own control.
    void formsShowTheirCells_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("fields"); // the text fields for the columns from 2 on; "" skips a column
        // Entry i belongs to column 2 + i: the fifth name, i = 4, is checked against column 6,
        // "9999". Column 4 is the clock, a popup and not a text field, so its entry is empty.
        QTest::newRow("device") << "Y001" << "5"
                                << QStringList{"TFSystemDeviceEditName", "TFSystemDeviceEditPhone", "",
                                               "TFSystemDeviceEditEmail", "TFSystemDeviceEditPassword",
                                               "TFSystemDeviceEditWebID"};
        QTest::newRow("apn") << "Y002" << "5"
                             << QStringList{"TFSystemApnEdit", "TFSystemApnEditUser", "TFSystemApnEditPassword"};
        QTest::newRow("smtp") << "Y003" << "4.99"
                              << QStringList{"TFSystemSmtpEdit", "TFSystemSmtpEditPort", "TFSystemSmtpEditUser",
                                             "TFSystemSmtpEditPassword"};
        QTest::newRow("pop3") << "Y004" << "4.99"
                              << QStringList{"TFSystemPop3Edit", "TFSystemPop3EditPort", "TFSystemPop3EditUser",
                                             "TFSystemPop3EditPassword"};
        QTest::newRow("twitter") << "Y006" << "5"
                                 << QStringList{"TFSystemTwitterEditAccount", "TFSystemTwitterEditUserName",
                                                "TFSystemTwitterEditShortCode"};
        QTest::newRow("ifttt below 5") << "Y007" << "4.99"
                                       << QStringList{"TFSystemIFTTTEditPhone", "TFSystemIFTTTEditEmail"};
        QTest::newRow("ifttt from 5") << "Y007" << "5"
                                      << QStringList{"TFSystemIFTTTEditPhoneV500", "TFSystemIFTTTEditTagV500",
                                                     "TFSystemIFTTTEditEmailSenderV500",
                                                     "TFSystemIFTTTEditEmailCCV500"};
    }
    void formsShowTheirCells()
    {
        QFETCH(QString, id);
        QFETCH(QString, firmware);
        QFETCH(QStringList, fields);
        MainModule::FirmwareVersion = firmware;
        const int row = RowOf(id);
        // The flag cell of Y006 is empty in Records5; it gets a value so that its field has
        // something to show.
        List()->SetCell(RowOf("Y006"), 3, "0");
        Show(id);
        for (int i = 0; i < fields.size(); ++i) {
            if (fields.at(i).isEmpty())
                continue;
            // Fields are found by object name, so renaming one in the window makes the next check
            // fail with that name.
            const auto *field = Window()->findChild<QLineEdit *>(fields.at(i));
            QVERIFY2(field, qPrintable(fields.at(i)));
            // An empty cell would match a field that was never filled, so the comparison below
            // would prove nothing.
            QVERIFY2(!List()->Cell(row, 2 + i).isEmpty(), qPrintable(fields.at(i)));
            QCOMPARE(field->text(), List()->Cell(row, 2 + i));
        }
    }

    void twitterHidesQrAndDefault()
    {
        Show("Y006");
        QVERIFY(Window()->CanvasGroupsSystems(2)->isHidden());
        QVERIFY(Window()->CanvasEditSystem(1)->isHidden());
        Show("Y005");
        QVERIFY(!Window()->CanvasGroupsSystems(2)->isHidden());
        QVERIFY(!Window()->CanvasEditSystem(1)->isHidden());
        // An ID that is no System record leaves the form as it was.
        List()->SetCell(RowOf("Y002"), 0, "zY002");
        // Row 1 now has an unknown ID, so the panel has to stay on page 5, where Y005 left it.
        SelectedRow = 1;
        ShowSystemRecord();
        QCOMPARE(Window()->PagePanelSystem()->Value(), 5);
    }

    // Visibility and heading are settled when the panel turns to the page;
    // a second show on the same page refills the fields only.
    void fieldsNotApplicable()
    {
        const int row = RowOf("Y002");
        // The tag "z" on a cell says that its field does not apply to the device; the cell keeps
        // its value.
        List()->SetCellTag(row, 3, "z");
        Show("Y002");
        QVERIFY(Window()->TFSystemApnEditUser()->isHidden());
        QVERIFY(Window()->LblSystemApnEditUser()->isHidden());
        QVERIFY(!Window()->TFSystemApnEdit()->isHidden());
        // The hidden field is still filled. This matters because a write takes its value from
        // there, and an unfilled one would erase the cell.
        QCOMPARE(Window()->TFSystemApnEditUser()->text(), QString("u"));
        QCOMPARE(Window()->LblGroupSystemPrompt1()->text(), QString("APN"));
        List()->SetCellTag(row, 3, QString());
        List()->SetCell(row, 1, "RENAMED");
        List()->SetCell(row, 2, "other.it");
        Show("Y002");
        QVERIFY(Window()->TFSystemApnEditUser()->isHidden());
        QCOMPARE(Window()->LblGroupSystemPrompt1()->text(), QString("APN"));
        QCOMPARE(Window()->TFSystemApnEdit()->text(), QString("other.it"));

        // The Twitter flag's tag hides the short code, not its label; the
        // POP3 interval's tag hides its label and all three popups.
        List()->SetCellTag(RowOf("Y006"), 3, "z");
        Show("Y006");
        QVERIFY(Window()->TFSystemTwitterEditShortCode()->isHidden());
        QVERIFY(!Window()->LblSystemTwitterEditShortCode()->isHidden());
        QVERIFY(!Window()->TFSystemTwitterEditAccount()->isHidden());
        List()->SetCellTag(RowOf("Y004"), 6, "z");
        Show("Y004");
        QVERIFY(Window()->LblSystemPop3EditTime()->isHidden());
        for (int index = 0; index < 3; ++index)
            QVERIFY(Window()->ComboSystemPop3EditTime(index)->isHidden());
        // The interval is stored in minutes: 1445 is 1 day (1440), 0 hours and 5 minutes, so the
        // day popup stands at row 1 although it is hidden.
        QCOMPARE(Window()->ComboSystemPop3EditTime(0)->currentIndex(), 1);
    }

    // Only the clock value "1" selects row 1; "2", "x" and "-1" fall back to row 0.
    void deviceForm_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("description500");
        QTest::newRow("4.99") << "4.99" << "1" << 1 << false;
        QTest::newRow("5") << "5" << "2" << 0 << true;
        QTest::newRow("5.00") << "5.00" << "x" << 0 << true;
        // An empty version shows the older description, whereas the choice of the IFTTT form
        // treats it as firmware 5.
        QTest::newRow("empty version") << "" << "-1" << 0 << false;
    }
    void deviceForm()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, clock);
        QFETCH(bool, description500);
        MainModule::FirmwareVersion = firmware;
        List()->SetCell(0, 4, clock);
        Show("Y001");
        QTEST(Window()->ComboSystemDeviceEditClock()->currentIndex(), "row");
        const QString key = description500 ? K::KDescriptionSystemDevice500(MainModule::Language)
                                           : K::KDescriptionSystemDevice(MainModule::Language);
        // The texts separate lines with a carriage return (13), the label with a line feed (10),
        // so the expected text is converted first.
        QCOMPARE(Window()->LblSystemDeviceDescription()->text(), QString(key).replace(QChar(13), QChar(10)));
        QCOMPARE(Window()->TFSystemDeviceEditWebID()->text(), QString(30, QLatin1Char('1')));
    }

    // Registration controls by state, mode and firmware.
    void twitterControls()
    {
        const int row = RowOf("Y006");
        QPushButton *button = Window()->ButtonSystemTwitterRegistration();
        // Flag "1" means registered: the button offers STOP and the account is locked. In File
        // mode the button is disabled as well and its tooltip gives the reason.
        List()->SetCell(row, 3, "1");
        Show("Y006");
        QCOMPARE(button->text(), QString("STOP"));
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QString("Only available with the connected device"));
        QVERIFY(!Window()->TFSystemTwitterEditAccount()->isEnabled());
        QVERIFY(Window()->LblSystemTwitterDescription()->text().endsWith(
            "Click STOP to remove this device from Twitter account."));

        goLocal();
        // Without the flag the button offers START, but it is enabled only when both short code
        // and account are filled. The next steps supply the one and then take away the other.
        List()->SetCell(row, 3, "");
        List()->SetCell(row, 4, "");
        Show("Y006");
        QCOMPARE(button->text(), QString("START"));
        QVERIFY(!button->isEnabled());
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(Window()->TFSystemTwitterEditAccount()->isEnabled());
        List()->SetCell(row, 4, "40404");
        Show("Y006");
        QVERIFY(button->isEnabled());
        // A short code without an account is nothing to register.
        List()->SetCell(row, 2, "");
        Show("Y006");
        QVERIFY(!button->isEnabled());
        List()->SetCell(row, 2, "acc");

        // Account and short code are filled and the mode is Local, so only the old firmware can be
        // what disables the controls now.
        MainModule::FirmwareVersion = "3.5";
        Show("Y006");
        QVERIFY(!button->isEnabled());
        QVERIFY(!Window()->TFSystemTwitterEditShortCode()->isEnabled());
        QCOMPARE(button->text(), QString("START"));
    }

    // File mode: every form is written into its row, nothing is sent.
    void fileWrites()
    {
        List()->SetCellTag(RowOf("Y004"), 0, Red);
        // POP3 and the older IFTTT form belong to firmware below 5.
        MainModule::FirmwareVersion = "4.99";
        List()->SetCell(RowOf("Y007"), 0, "Y007");
        Show("Y004");
        // The interval was 1 day, 0 hours, 5 minutes. With hour row 2 it becomes 1440 + 120 + 5 =
        // 1565, the last cell expected below.
        Window()->ComboSystemPop3EditTime(1)->setCurrentIndex(2);
        Window()->TFSystemPop3Edit()->setText("mail, \"x\"");
        MainModule::RowEditPending = true;
        run([] { WriteSystemRecord(); });
        // The row keeps the comma and quotes as typed; escaping belongs to the line that is sent,
        // not to the cell.
        QCOMPARE(Cells("Y004", 7), QStringList({"Y004", "POP3", "mail, \"x\"", "995", "pu", "pp", "1565"}));
        QVERIFY(!Marked(RowOf("Y004")));
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(MainModule::ConfigurationModified);
        // The star in the title tells the user that the configuration has unsaved changes.
        QVERIFY(Window()->windowTitle().endsWith("*"));

        Show("Y005");
        Window()->CBSystemRemoteTraceEN()->setChecked(false);
        run([] { WriteSystemRecord(); });
        QCOMPARE(Cells("Y005", 3), QStringList({"Y005", "REMOTE TRACE", "0"}));

        // The clock is stored as its row: 0 manual, 1 automatic.
        Show("Y001");
        // One Show serves both rounds, since a write leaves the record in the form.
        for (const int clock : {0, 1}) {
            Window()->ComboSystemDeviceEditClock()->setCurrentIndex(clock);
            run([] { WriteSystemRecord(); });
            QCOMPARE(List()->Cell(RowOf("Y001"), 4), QString::number(clock));
        }

        // Below firmware 5 the IFTTT form stores an empty switch, never "0".
        List()->SetCell(RowOf("Y007"), 4, "0");
        Show("Y007");
        QCOMPARE(Window()->PagePanelSystem()->Value(), 7);
        QVERIFY(!Window()->CBSystemIFTTTEditTrace()->isChecked());
        run([] { WriteSystemRecord(); });
        QCOMPARE(List()->Cell(RowOf("Y007"), 4), QString());
        // The wait cursor has to be taken back once for each time it was set; one left over would
        // stay for the whole application.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QVERIFY(device->receivedCommands().isEmpty());
    }

    void noSendsNothing()
    {
        goLocal();
        Show("Y002");
        Window()->TFSystemApnEdit()->setText("changed");
        // Connecting may already have sent commands, so the list is emptied just before the write.
        device->clearReceived();
        // The answer is laid ready first because the question is asked inside the call. run is not
        // used here, as it answers Yes.
        MessageBox::setNextAnswer(MessageBox::No);
        WriteSystemRecord();
        QVERIFY(device->receivedCommands().isEmpty());
        QCOMPARE(List()->Cell(RowOf("Y002"), 2), QString("web.it"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // A hidden field is sent and stored with what it holds; the name is
    // sent back as it stands, escaped on the device link only.
    void localWrite()
    {
        goLocal();
        const int row = RowOf("Y002");
        List()->SetCellTag(row, 0, Red);
        List()->SetCellTag(row, 3, "z");
        List()->SetCell(row, 1, "APN, main");
        Show("Y002");
        // The comma has to be escaped, and the carriage return must not reach the device, where it
        // would end the command and make the rest a second one.
        Window()->TFSystemApnEditUser()->setText("us,er\rat#kend");
        Window()->TFSystemApnEditPassword()->clear();
        const QStringList sent = run([] { WriteSystemRecord(); });
        // One command only: both commas inside fields appear as \2C, the carriage return is gone
        // and the cleared password leaves an empty last field. The row below holds the same values
        // unescaped.
        QCOMPARE(sent, QStringList({"at#write=\"Y002,APN\\2C main,web.it,us\\2Cerat#kend,\""}));
        QCOMPARE(Cells("Y002", 5), QStringList({"Y002", "APN, main", "web.it", "us,erat#kend", ""}));
        QVERIFY(!Marked(row));
        // This was the only marked row, so the bar loses its red too.
        QCOMPARE(Window()->RectangleGroups(3)->FillColor(), Window()->palette().color(QPalette::Window));
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void localRefusals_data() { testsupport::AddWriteRefusalRows(); }
    void localRefusals()
    {
        goLocal();
        List()->SetCellTag(RowOf("Y005"), 0, Red);
        Show("Y005");
        Window()->CBSystemRemoteTraceEN()->setChecked(false);
        MainModule::RowEditPending = true;
        // Armed last, after connecting and filling the form, so that the write is what meets the
        // refusal.
        testsupport::ArmWriteRefusal(*device);
        run([] { WriteSystemRecord(); });
        // The confirm question is shown first, so the refusal is the last text.
        QTEST(Shown().last(), "message");
        // After a refusal the row, its mark and the pending edit stay as they were while the form
        // keeps the new choice, so the user can try again without entering it anew.
        QCOMPARE(Cells("Y005", 3), QStringList({"Y005", "REMOTE TRACE", "1"}));
        QVERIFY(Marked(RowOf("Y005")));
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(!Window()->CBSystemRemoteTraceEN()->isChecked());
    }

    // Remote: the relay carries the record from firmware 5 (and with no
    // version text), its fields escaped as for the device; below 5, and for
    // the records of the older firmware, only the row changes.
    void remoteWrites()
    {
        QVERIFY(goRemote(""));
        Show("Y005");
        run([] { WriteSystemRecord(); });
        QCOMPARE(relay->commands, QList<QByteArray>{"write=\"Y005,REMOTE TRACE,1\""});
        QVERIFY(MainModule::ConfigurationModified);

        // A comma or a quote goes escaped, so it cannot split the record on
        // the device.
        relay->commands.clear();
        // The first write has set the flag; it is lowered so that the second has to raise it
        // again.
        MainModule::SetConfigurationModified(false);
        // The form is not shown again: the name has no control in it and is read from the row at
        // the moment of writing.
        List()->SetCell(RowOf("Y005"), 1, "TRACE, \"remote\"");
        Window()->CBSystemRemoteTraceEN()->setChecked(false);
        run([] { WriteSystemRecord(); });
        QCOMPARE(relay->commands, QList<QByteArray>{"write=\"Y005,TRACE\\2C \\22remote\\22,0\""});
        QCOMPARE(List()->Cell(RowOf("Y005"), 2), QString("0"));
        QVERIFY(MainModule::ConfigurationModified);

        relay->commands.clear();
        // The relay is still connected, so it is the version alone that keeps this write from
        // being sent.
        MainModule::FirmwareVersion = "4.99";
        Show("Y002");
        Window()->TFSystemApnEdit()->setText("new.it");
        run([] { WriteSystemRecord(); });
        QVERIFY(relay->commands.isEmpty());
        QCOMPARE(List()->Cell(RowOf("Y002"), 2), QString("new.it"));

        MainModule::FirmwareVersion = "5";
        // The SMTP record belongs to the older firmware: with 5 the relay is passed over and the
        // row changes without an error.
        Show("Y003");
        Window()->TFSystemSmtpEdit()->setText("new.smtp");
        run([] { WriteSystemRecord(); });
        QVERIFY(relay->commands.isEmpty());
        QCOMPARE(List()->Cell(RowOf("Y003"), 2), QString("new.smtp"));
        QCOMPARE(Shown().filter("ERROR").size(), 0);
    }

    void remoteRefusal()
    {
        QVERIFY(goRemote("5"));
        // The relay now refuses each command it receives.
        relay->setFault(testsupport::FakeRelay::Fault::CommandCAN);
        Show("Y007");
        Window()->TFSystemIFTTTEditTagV500()->setText("new");
        MainModule::RowEditPending = true;
        run([] { WriteSystemRecord(); });
        // The command did go out, and once only: a refusal is not followed by a second attempt.
        QCOMPARE(relay->commands.size(), 1);
        QCOMPARE(List()->Cell(RowOf("Y007"), 3), QString("tag"));
        QVERIFY(MainModule::RowEditPending);
        // The question, then the relay client's own message only.
        QCOMPARE(Shown(), QStringList({"Are You Sure?", K::KErrorQueueBusy(MainModule::Language)}));
    }

    void factoryRecordByMode()
    {
        // A negative row and a record the firmware lacks: nothing to do.
        QVERIFY(WriteDefaultSystemRecord(-1));
        QVERIFY(WriteDefaultSystemRecord(RowOf("Y003")));
        QCOMPARE(List()->Cell(RowOf("Y003"), 2), QString("smtp.it"));

        // File mode empties the WebID.
        List()->SetCellTag(0, 0, Red);
        QVERIFY(WriteDefaultSystemRecord(0));
        // The name of the record stays, the clock becomes "0" and the password 5827 comes from the
        // FactorySettings.txt that the fixture wrote. The other fields are emptied.
        QCOMPARE(Cells("Y001", 8), QStringList({"Y001", "DEVICE", "", "", "0", "", "5827", ""}));
        QVERIFY(!Marked(0));
        QVERIFY(MainModule::ConfigurationModified);

        // Remote from firmware 5: the ID alone, the WebID kept.
        List()->SetCell(0, 7, QString(30, QLatin1Char('2')));
        QVERIFY(goRemote("5"));
        QVERIFY(WriteDefaultSystemRecord(0));
        // No fields are sent. The device fills in its own defaults, and the row takes the factory
        // values here.
        QCOMPARE(relay->commands, QList<QByteArray>{"write=\"Y001\""});
        QCOMPARE(List()->Cell(0, 7), QString(30, QLatin1Char('2')));
    }

    // Local: the device record is judged by the ID of its echo, and takes the
    // WebID the device echoes, whatever its length; an echo of another
    // record is a refusal.
    void factoryDeviceRecordLocal()
    {
        goLocal();
        const QString webId(30, QLatin1Char('1'));
        const QString other(30, QLatin1Char('9'));
        // The scripted echo carries nines where the row holds ones, so the cell shows afterwards
        // which of the two was stored.
        device->addFault(testsupport::FaultOn(devsim::Fault::Reply, "at#write",
                                 ("#WRITE=\"Y001,DEVICE,,,0,,5827," + other + "\"\r\nOK\r\n").toLatin1()));
        const QStringList sent = run([] { QVERIFY(WriteDefaultSystemRecord(0)); }, 0);
        QCOMPARE(sent, QStringList({"at#write=\"Y001,DEVICE,,,0,,5827," + webId + "\""}));
        QCOMPARE(List()->Cell(0, 7), other);

        // One character shorter than the WebID sent, to show that the echo is taken without a
        // check of its length.
        const QString shorter(29, QLatin1Char('3'));
        device->addFault(testsupport::FaultOn(devsim::Fault::Reply, "at#write",
                                 ("#WRITE=\"Y001,DEVICE,,,0,,5827," + shorter + "\"\r\nOK\r\n").toLatin1()));
        QVERIFY(WriteDefaultSystemRecord(0));
        QCOMPARE(List()->Cell(0, 7), shorter);
        QVERIFY(Shown().isEmpty());

        // A value the factory record would empty, so a row changed in spite of the refusal would
        // be noticed.
        List()->SetCell(0, 2, "kept");
        // The device answers OK, but the echo names Y002. The status alone is therefore not
        // enough: the ID has to match before the row is touched.
        device->addFault(testsupport::FaultOn(devsim::Fault::Reply, "at#write",
                                              QByteArray("#WRITE=\"Y002,APN,,,\"\r\nOK\r\n")));
        QVERIFY(!WriteDefaultSystemRecord(0));
        QCOMPARE(Shown().size(), 1);
        QVERIFY(Shown().value(0).startsWith("ERROR!\n'#WRITE=\"Y002,APN"));
        QCOMPARE(List()->Cell(0, 2), QString("kept"));
        QCOMPARE(List()->Cell(0, 7), shorter);
    }

    // A device without a WebID echoes its device record with the field
    // empty: the reset stores the factory record in the row and goes on to
    // the last row.
    void resetLocalWithoutWebId()
    {
        goLocal();
        List()->SetCell(0, 7, QString());
        List()->SetCell(0, 2, "old name");
        List()->SetCellTag(0, 0, Red);
        const QStringList sent = run([] { ResetSystemPage(); });
        // Firmware 5 has no SMTP and POP3 records, so of the seven rows Y003 and Y004 are skipped
        // and five writes remain.
        QCOMPARE(sent.size(), 5);
        QCOMPARE(device->configuration().record("Y001"), QString("Y001,DEVICE,,,0,,5827,"));
        QCOMPARE(Cells("Y001", 8), QStringList({"Y001", "DEVICE", "", "", "0", "", "5827", ""}));
        QVERIFY(!Marked(0));
        QCOMPARE(List()->Cell(1, 2), QString());
        // A single question covers the whole page; the rows are not confirmed one by one.
        QCOMPARE(Shown(), QStringList({K::KTakeSameTime(MainModule::Language) + "\n" +
                                       K::KAreYouSure(MainModule::Language)}));
        QCOMPARE(SelectedRow, 0);
        QVERIFY(MainModule::ConfigurationModified);
    }

    // The reset stops at the row the device refuses, which is selected and
    // shown with its old values.
    void resetLocalStopsAtRefusal()
    {
        goLocal();
        // The fault is tied to the start of the Y002 command, so the write of Y001 before it
        // succeeds.
        device->addFault(testsupport::FaultOn(devsim::Fault::Kind::ErrorLine, "at#write=\"Y002", "+CME ERROR: 3"));
        const QStringList sent = run([] { ResetSystemPage(); });
        QCOMPARE(sent.size(), 2);
        // The reset is not undone as a whole: row 0 keeps its factory record, which the device has
        // accepted, and row 1 its old values.
        QCOMPARE(List()->Cell(0, 2), QString());
        QCOMPARE(List()->Cell(1, 2), QString("web.it"));
        QCOMPARE(SelectedRow, 1);
        QCOMPARE(List()->ListIndex(), 1);
        QCOMPARE(Window()->PagePanelSystem()->Value(), 2);
        // The bar counts the refused row as well: it stopped at the second one.
        QCOMPARE(Window()->ProgressBarGroups()->value(), 2);
        // The bar, the panel and the cursor have to be restored on this early way out too, or the
        // window would stay locked.
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void resetFileMode()
    {
        MainModule::FirmwareVersion = "5.00";
        // A z before the ID takes the row out of the reset, so its server name has to survive.
        List()->SetCell(2, 0, "zY003");
        run([] { ResetSystemPage(); });
        // Y004 is unchanged for another reason than Y003: its ID is intact, but firmware 5 has no
        // such record.
        QCOMPARE(Cells("Y004", 7), QStringList({"Y004", "POP3", "pop.it", "995", "pu", "pp", "1445"}));
        QCOMPARE(List()->Cell(2, 2), QString("smtp.it"));
        QCOMPARE(Cells("Y007", 6), QStringList({"Y007", "IFTTT", "", "", "", ""}));
        // In File mode the WebID goes too; the remote resets below keep it.
        QCOMPARE(List()->Cell(0, 7), QString());
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(Window()->PagePanelSystem()->Value(), 1);
        QVERIFY(MainModule::ConfigurationModified);
    }

    void resetRemote()
    {
        QVERIFY(goRemote("5"));
        List()->SetCellTag(RowOf("Y002"), 0, Red);
        run([] { ResetSystemPage(); });
        // From firmware 5 one command with the page letter resets the whole page on the device,
        // and the rows then follow without further commands.
        QCOMPARE(relay->commands, QList<QByteArray>{"write=\"Y\""});
        QCOMPARE(Cells("Y001", 8),
                 QStringList({"Y001", "DEVICE", "", "", "0", "", "5827", QString(30, QLatin1Char('1'))}));
        QCOMPARE(List()->Cell(RowOf("Y003"), 2), QString("smtp.it"));
        QCOMPARE(Cells("Y006", 5), QStringList({"Y006", "TWITTER", "", "", ""}));
        QVERIFY(!Marked(RowOf("Y002")));
        QCOMPARE(SelectedRow, 0);

        // A refused relay command leaves the page as it was.
        relay->commands.clear();
        List()->SetCell(1, 2, "again.it");
        // Row 4 is Y005. Page 5 at the end shows that the form follows the selected row even after
        // the refusal.
        SelectedRow = 4;
        relay->setFault(testsupport::FakeRelay::Fault::CommandCAN);
        run([] { ResetSystemPage(); });
        QCOMPARE(List()->Cell(1, 2), QString("again.it"));
        QCOMPARE(SelectedRow, 4);
        QCOMPARE(Window()->PagePanelSystem()->Value(), 5);
    }

    // Below firmware 5 the relay takes no page reset: the rows take their
    // factory records one by one and nothing is sent.
    void resetRemoteBelow5()
    {
        QVERIFY(goRemote("4.99"));
        run([] { ResetSystemPage(); });
        QVERIFY(relay->commands.isEmpty());
        QCOMPARE(Cells("Y002", 5), QStringList({"Y002", "APN", "", "", ""}));
        // With 4.99 POP3 exists and gets its factory record: port 110 and interval 0.
        QCOMPARE(Cells("Y004", 7), QStringList({"Y004", "POP3", "", "110", "", "", "0"}));
        QCOMPARE(List()->Cell(RowOf("Y001"), 7), QString(30, QLatin1Char('1')));
        QCOMPARE(SelectedRow, 0);
        QVERIFY(MainModule::ConfigurationModified);
    }

    void resetAnsweredNo()
    {
        MessageBox::setNextAnswer(MessageBox::No);
        ResetSystemPage();
        QCOMPARE(List()->Cell(1, 2), QString("web.it"));
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void registerTwitter()
    {
        goLocal();
        List()->SetCell(RowOf("Y006"), 3, "");
        Show("Y006");
        QVERIFY(Window()->ButtonSystemTwitterRegistration()->isEnabled());
        // Registration starts straight from the button and asks nothing, hence 0 answers.
        const QStringList sent = run([] { Window()->ButtonSystemTwitterRegistration()->click(); }, 0);
        // The order counts: the message with GO is sent between at#tron and at#troff, and only
        // after the device has confirmed it is the record written with flag 1.
        QCOMPARE(sent, QStringList({"at#tron", "at#sms=40404,\"GO\",0", "at#troff",
                                    "at#write=\"Y006,TWITTER,acc,1,40404\""}));
        QCOMPARE(List()->Cell(RowOf("Y006"), 3), QString("1"));
        QCOMPARE(Window()->ButtonSystemTwitterRegistration()->text(), QString("STOP"));
        QVERIFY(!Window()->TFSystemTwitterEditAccount()->isEnabled());
        QVERIFY(Shown().isEmpty());

        // Removal sends STOP twice and empties the record.
        const QStringList removal = run([] { Window()->ButtonSystemTwitterRegistration()->click(); }, 0);
        // The account is still registered at this point, so the same button now runs the removal.
        QCOMPARE(removal.count("at#sms=40404,\"STOP\",0"), 2);
        QCOMPARE(removal.last(), QString("at#write=\"Y006,TWITTER,,,\""));
        QCOMPARE(Cells("Y006", 5), QStringList({"Y006", "TWITTER", "", "", ""}));
        QCOMPARE(Window()->ButtonSystemTwitterRegistration()->text(), QString("START"));
        // The record is empty, and without account and short code there is nothing to start.
        QVERIFY(!Window()->ButtonSystemTwitterRegistration()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void registerTwitterFailures()
    {
        goLocal();
        Show("Y006");
        smsAnswer = QStringLiteral("SMS Error 40404");
        const QStringList sent = run([] { RegisterTwitter(); }, 0);
        // The sequence ends with at#troff even when the message fails, and no write follows, so
        // the device never holds a registration that did not happen.
        QCOMPARE(sent.last(), QString("at#troff"));
        QCOMPARE(Shown().value(0), QString(K::KTooltipEditTwitterWarning(MainModule::Language)).replace(QChar(13), QChar(10)));
        QCOMPARE(List()->Cell(RowOf("Y006"), 3), QString());

        // The SMS went out but the device refused the record: flag "0".
        testsupport::ResetScriptedDialogs();
        // Worded differently from the answer in init, yet taken as a success: the attempt gets as
        // far as the write, which the armed fault refuses.
        smsAnswer = QStringLiteral("sent 40404");
        device->addFault(testsupport::FaultOn(devsim::Fault::Kind::ErrorLine, "at#write", "+CME ERROR: 3"));
        run([] { RegisterTwitter(); }, 0);
        // Despite its name this field holds the registration flag, column 3 of the record.
        QCOMPARE(Window()->TFSystemTwitterEditUserName()->text(), QString("0"));
        QCOMPARE(Window()->ButtonSystemTwitterRegistration()->text(), QString("START"));
        QCOMPARE(Shown(), QStringList({"ERROR!\n'+CME ERROR: 3'"}));

        // A short code that is no short code never reaches the device.
        testsupport::ResetScriptedDialogs();
        // setText bypasses the key filters, so the short code has to be checked again before
        // anything is sent.
        Window()->TFSystemTwitterEditShortCode()->setText("40404,\"STOP\",0\rat#kend");
        QVERIFY(run([] { RegisterTwitter(); }, 0).isEmpty());
        QCOMPARE(Shown().size(), 1);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        // Nor one that starts as a short code and goes on with a command.
        testsupport::ResetScriptedDialogs();
        // Here the part before the carriage return is a valid short code, so a check of the
        // beginning alone would let the second command through.
        Window()->TFSystemTwitterEditShortCode()->setText("40404\rat#kend");
        QVERIFY(run([] { RegisterTwitter(); }, 0).isEmpty());
        QCOMPARE(Shown().size(), 1);

        // Outside Local mode nothing happens.
        MainModule::ConnectionMode = 1;
        QVERIFY(run([] { RegisterTwitter(); }, 0).isEmpty());
    }

    // A removal whose write the device refuses puts the registered record
    // back into the form: flag, account and short code.
    void unregisterTwitterRefused()
    {
        goLocal();
        const int row = RowOf("Y006");
        List()->SetCell(row, 3, "1");
        Show("Y006");
        device->addFault(testsupport::FaultOn(devsim::Fault::Kind::ErrorLine, "at#write", "+CME ERROR: 3"));
        const QStringList sent = run([] { UnregisterTwitter(); }, 0);
        // Both STOP messages have gone out before the write is refused.
        QCOMPARE(sent.count("at#sms=40404,\"STOP\",0"), 2);
        // The removal empties the form before it writes, so the old values have to be put back.
        // Otherwise the form would show an unregistered record while the row still says
        // registered.
        QCOMPARE(Window()->TFSystemTwitterEditUserName()->text(), QString("1"));
        QCOMPARE(Window()->TFSystemTwitterEditAccount()->text(), QString("acc"));
        QCOMPARE(Window()->TFSystemTwitterEditShortCode()->text(), QString("40404"));
        QCOMPARE(Cells("Y006", 5), QStringList({"Y006", "TWITTER", "acc", "1", "40404"}));
        QCOMPARE(Window()->ButtonSystemTwitterRegistration()->text(), QString("STOP"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void readPage()
    {
        goLocal();
        // Two records against the seven rows in the list: the count afterwards shows that a read
        // replaces the rows instead of adding to them.
        device->configuration().loadText("Y001,DEV,,,0,,5827,\rY002,APN,fresh.it,,\r");
        // This tag belongs to the old row and must not pass to the new one in the same place.
        List()->SetCellTag(1, 2, "z");
        run([] { ReadSystemPage(); }, 0);
        QCOMPARE(List()->RowCount(), 2);
        QCOMPARE(List()->Cell(1, 2), QString("fresh.it"));
        QVERIFY(List()->CellTag(1, 2).toString().isEmpty());
        QCOMPARE(SelectedRow, 0);

        // An answer without records keeps the rows; another page's line
        // is left out, not added to its page a second time; the framing is
        // read without regard to letter case.
        device->configuration().clear();
        // An answer without records must not empty the page, or a device with nothing to report
        // would erase the user's rows.
        run([] { ReadSystemPage(); }, 0);
        QCOMPARE(List()->RowCount(), 2);
        Window()->PageListbox(5)->AddRow({"C001", "CMD", "K", "", ""});
        // The reply has the framing once in lower and once in upper case. Its second line belongs
        // to the page whose list has just received C001, so one row is left here and that list
        // still has one.
        device->addFault(testsupport::FaultOn(devsim::Fault::Reply, "at#read",
                                 "#read=\"Y002,APN,third.it,,\"\r\n\r\n#READ=\"C001,CMD,K,,\"\r\nOK\r\n"));
        run([] { ReadSystemPage(); }, 0);
        QCOMPARE(List()->RowCount(), 1);
        QCOMPARE(List()->Cell(0, 2), QString("third.it"));
        QCOMPARE(Window()->PageListbox(5)->RowCount(), 1);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Shown().isEmpty());
    }

    // The rows read carry the open model's template marks, as the rows of an
    // opened configuration do: Fenna has no Twitter record.
    void readPageKeepsTemplateMarks()
    {
        goLocal();
        QFile model(Folder().filePath(QStringLiteral("DeviceConfig/f.viewer")));
        QVERIFY(model.open(QIODevice::WriteOnly));
        // ALIAS names the model the file is for, and a line with only a record ID says that the
        // model has no such record. The file is closed before the read so that its content is on
        // disk.
        model.write("ALIAS=Fenna\nY006\t\t; no Twitter record\n");
        model.close();
        // Has to equal the ALIAS in the file, or the marks would not apply to the open model.
        MainModule::DeviceModel = QStringLiteral("Fenna");
        device->configuration().loadText("Y001,DEV,,,0,,5827,\rY006,TWITTER,acc,,40404\r");
        run([] { ReadSystemPage(); }, 0);
        QCOMPARE(List()->RowCount(), 2);
        // The record is kept, not dropped: a z goes before its ID and on the row's tag, the same
        // prefix that takes a row out of the reset.
        QCOMPARE(List()->Cell(1, 0), QString("zY006"));
        QCOMPARE(List()->RowTag(1).toString(), QString("z"));
        QVERIFY(List()->RowTag(0).toString().isEmpty());
        // All tests share one program folder, so a file left here would be found by the next one.
        QVERIFY(model.remove());
    }

    void devicePhoneMissing()
    {
        QVERIFY(!IsDevicePhoneMissing());
        List()->SetCell(0, 3, " ");
        // A single blank counts as a phone number: the test is for empty, not for blank text.
        QVERIFY(!IsDevicePhoneMissing());
        List()->SetCell(0, 3, "");
        QVERIFY(IsDevicePhoneMissing());
        List()->DeleteAllRows();
        // Without a device row there is no number either, and the function has to answer without
        // reading a cell that does not exist.
        QVERIFY(IsDevicePhoneMissing());
    }
};

// The window needs a full QApplication, which this macro creates before the first test runs.
QTEST_MAIN(TestSystemRecords)
#include "tst_records.moc"
