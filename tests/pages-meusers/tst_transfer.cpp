// The ME users page's writes, clones, deletions and page read: against the
// simulated device in Local mode, through the relay in Remote mode, and the
// rows alone in File mode.
#include "tests/pages-meusers/MEUsersFixture.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/corvane/PageTransferTest.h"

#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/meusers/MEUsersOperations.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Network.h"
#include "platform/SerialPorts.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QProgressBar>
#include <QSerialPort>
#include <QtTest>

using namespace meuserstest;
using namespace ModuleMEUsers;
namespace K = ModuleDynamicConstant;
using platform::MessageBox;

namespace {

const QColor Red(0xFF, 0, 0);

// The change mark of a record is the colour in the tag of its column 0 cell, so a test sets it
// with SetCellTag(row, 0, Red) and reads it back here.
bool Marked(int row) { return RecordExchange::IsChangeMark(List()->CellTag(row, 0)); }

// The pane of the user "Office": the token ##1, 10 tickets with notice M003,
// start 15/07/2013 11:00 without notice, expiry 31/12/2014 18:00 with notice
// M002, no e-mail and no Twitter account.
void FillOffice(bool limitsOn)
{
    Name()->setText("Office");
    Number()->setText("##1");
    TicketsBox()->setChecked(true);
    Tickets()->setCurrentIndex(10);
    TicketsNotice()->setCurrentIndex(TicketsNotice()->findText("M003"));
    StartBox()->setChecked(true);
    StartField()->setText("15/07/2013   11:00");
    StartNotice()->setCurrentIndex(0);
    ExpiryBox()->setChecked(true);
    ExpiryField()->setText("31/12/2014   18:00");
    ExpiryNotice()->setCurrentIndex(ExpiryNotice()->findText("M002"));
    Email()->clear();
    Twitter()->clear();
    if (!limitsOn) {
        // The boxes off; the values they held do not count.
        TicketsBox()->setChecked(false);
        StartBox()->setChecked(false);
        ExpiryBox()->setChecked(false);
        // The value goes back to row 10 after the boxes are off, so an empty ticket field in the
        // record can only come from the unchecked box, not from a popup that lost its value.
        Tickets()->setCurrentIndex(10);
    }
}

} // namespace

// The base class calls for the page through openPage and resetPage. A test then picks its mode:
// goLocal() for the simulated device, ConnectionMode 3 for Remote, and neither of them for File
// mode. run() performs one operation and returns the commands the device received, which the tests
// compare as a whole list, so a surplus command fails too.
class TestMEUsersTransfer : public testsupport::PageTransferTest {
    Q_OBJECT

    void openPage() override { OpenWindow(); }
    void resetPage() override
    {
        Reset();
        // The answer 0 leaves the relay client without a network. The Remote tests count on this
        // to see a command fail before any row changes.
        platform::SetNetworkAnswerForTests(0);
        // The page area starts out red, so a test that expects the window colour proves that the
        // operation put it back, and one that expects red proves that the area was left alone.
        Window()->RectangleGroups(1)->SetFillColor(Red);
        AddMessages({"One", "Two", "Three"});
    }

private slots:
    void localWrite_data()
    {
        QTest::addColumn<bool>("limitsOn");
        QTest::addColumn<QString>("record");
        // Ticket row 10 becomes 010, M003 becomes 3, and 15/07/2013 11:00 becomes 1507131100, that
        // is day, month, two-digit year, hour and minute. The 0 says that the start has no notice.
        // The expiry follows in the same form with 2 for M002, and the last two fields are the
        // empty e-mail and Twitter account.
        QTest::newRow("limits on") << true << "U007,Office,##1,010,3,1507131100,0,3112141800,2,,";
        // An unchecked box empties its value and its notice alike, although the notice popups
        // still stand on M003 and M002. The commas stay, so the record has 11 fields either way.
        QTest::newRow("limits off") << false << "U007,Office,##1,,,,,,,,";
    }
    void localWrite()
    {
        QFETCH(bool, limitsOn);
        QFETCH(QString, record);
        goLocal();
        AddRows(8);
        // Row 6 holds U007, since the IDs count from 1 and the rows from 0. This is the only mark
        // in the list, so clearing it must also take the red from the page area.
        List()->SetCellTag(6, 0, Red);
        Show(6);
        FillOffice(limitsOn);
        // The argument false writes the pane back to the selected row; true, as in the File mode
        // test, puts it into the first empty row as a clone.
        QCOMPARE(run([] { WriteMEUsersRecord(false); }), QStringList({"at#write=\"" + record + "\""}));
        QCOMPARE(device->configuration().record("U007"), record);
        QCOMPARE(Cells(6), record.split(','));
        QVERIFY(!Marked(6));
        QCOMPARE(Window()->RectangleGroups(1)->FillColor(), Window()->palette().color(QPalette::Window));
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Fields are escaped on the way to the device, and a pasted line break
    // does not travel into the command.
    void localWriteEscapes()
    {
        goLocal();
        AddRows(1);
        Show(0);
        Name()->setText("Smith, \"Jr\"\r");
        // A bare comma would split the record and a bare quote would end the command's string, so
        // they travel as a backslash and their hexadecimal code, \2C and \22. The row keeps the
        // plain text, and MEUsersRecordLineOfRow escapes it anew.
        QCOMPARE(run([] { WriteMEUsersRecord(false); }),
                 QStringList({"at#write=\"U001,Smith\\2C \\22Jr\\22,,,,,,,,,\""}));
        QCOMPARE(List()->Cell(0, 1), QString("Smith, \"Jr\""));
        QCOMPARE(MEUsersRecordLineOfRow(0), QString("U001,Smith\\2C \\22Jr\\22,,,,,,,,,"));
    }

    void localRefusals_data() { testsupport::AddWriteRefusalRows(); }
    void localRefusals()
    {
        QFETCH(QString, message);
        goLocal();
        AddRows(2, {"Anna,1"});
        List()->SetCellTag(0, 0, Red);
        Show(0);
        Name()->setText("Changed");
        testsupport::ArmWriteRefusal(*device);
        run([] { WriteMEUsersRecord(false); });
        QCOMPARE(Shown().last(), message);
        // A refused write must leave all that a second try needs: the row keeps its old text, the
        // mark and the pending edit stay, and the configuration does not count as modified. Only
        // the wait cursor has to go.
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        QVERIFY(Marked(0));
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void localDeletes()
    {
        goLocal();
        device->configuration().loadText("U012,Anna,1\r");
        AddRows(14);
        List()->SetCell(11, 1, "Anna");
        List()->SetCell(11, 2, "1");
        List()->SetCellTag(11, 0, Red);
        Show(11);
        // No: nothing is sent.
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::No);
        DeleteMEUsersRecord();
        QCOMPARE(device->receivedCommands().size(), 0);

        // An ID without any fields deletes that one record on the device; the page letter alone,
        // as further down, deletes them all with one command. The rows themselves stay in the list
        // with their IDs and lose only their contents.
        QCOMPARE(run(DeleteMEUsersRecord), QStringList({"at#write=\"U012\""}));
        QCOMPARE(Cells(11), QString("U012,,,,,,,,,,").split(','));
        QVERIFY(!Marked(11));
        QVERIFY(device->configuration().record("U012").isEmpty());
        QVERIFY(Name()->text().isEmpty());

        // The whole page; row 0 shown; the page area and the search row back.
        device->setPageClearDots(3);
        List()->SetCell(3, 1, "Cy");
        Show(3);
        QCOMPARE(run(DeleteAllMEUsers), QStringList({"at#write=\"U\""}));
        for (int row = 0; row < List()->RowCount(); ++row)
            QVERIFY(List()->Cell(row, 1).isEmpty());
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QCOMPARE(Window()->LblMEUserIndex()->text(), QString("U001"));
        QCOMPARE(Window()->RectangleGroups(1)->FillColor(), Window()->palette().color(QPalette::Window));
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
        QVERIFY(MainModule::ConfigurationModified);
    }

    void deleteAllRefused()
    {
        goLocal();
        AddRows(2, {"Anna,1", "Bo,2"});
        Show(1);
        device->addFault(testsupport::FaultOn(devsim::Fault::ErrorLine, "at#write", "+CME ERROR: 3"));
        run(DeleteAllMEUsers);
        QCOMPARE(Shown().last(), QString("ERROR!\n'+CME ERROR: 3'"));
        QCOMPARE(List()->Cell(1, 1), QString("Bo"));
        QCOMPARE(Name()->text(), QString("Bo"));
        // The page area is given back after a refusal as well. Without this the user would be left
        // with a disabled page and no way to try again.
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void fileModeCloneAndDeleteAll()
    {
        AddRows(6, {"A", "B", "C", "D"});
        // Rows 0 to 3 are filled and row 4 is blank but tagged. The search for an empty row has to
        // pass over it, so the clone lands in row 5 and the next search finds nothing (-1)
        // although row 4 is still blank.
        List()->SetRowTag(4, QStringLiteral("z"));
        List()->SetCellTag(0, 0, Red);
        List()->SetCellTag(5, 0, Red);
        Show(2);
        Name()->setText("Dee");
        run([] { WriteMEUsersRecord(true); });
        // Row U005 belongs to a record the model lacks: U006 takes the clone.
        QCOMPARE(List()->Cell(5, 1), QString("Dee"));
        QCOMPARE(List()->Cell(2, 1), QString("C"));
        QCOMPARE(SelectedRow, 5);
        QCOMPARE(List()->ListIndex(), 5);
        QCOMPARE(Window()->LblMEUserIndex()->text(), QString("U006"));
        QVERIFY(Marked(0));
        QVERIFY(Marked(5)); // the clone leaves the marks
        QVERIFY(MainModule::ConfigurationModified);
        QCOMPARE(FirstEmptyMEUsersRow(), -1);

        run(DeleteAllMEUsers);
        QCOMPARE(List()->RowCount(), 6);
        QCOMPARE(List()->Cell(5, 0), QString("U006"));
        QVERIFY(List()->Cell(5, 1).isEmpty());
        QVERIFY(!Marked(0) && !Marked(5));
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(FirstEmptyMEUsersRow(), 0);
    }

    // Remote mode: below firmware 5 only the rows change; from firmware 5
    // the relay has to take the command first (here it cannot: no network).
    void remote_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("rowsChange");
        QTest::newRow("4.99") << "4.99" << true;
        QTest::newRow("5.00") << "5.00" << false;
        // A firmware that is not known takes the way of 5.00: the relay is asked first, and the
        // rows stay as they are when it fails.
        QTest::newRow("empty") << "" << false;
    }
    void remote()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, rowsChange);
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = firmware;
        AddRows(2, {"Anna,1", "Bo,2"});
        Show(0);
        Name()->setText("Ann");
        run([] { WriteMEUsersRecord(false); });
        QCOMPARE(List()->Cell(0, 1), rowsChange ? QString("Ann") : QString("Anna"));
        // The pending edit ends only with a write that went through, so a failed one can still be
        // repeated or noticed.
        QCOMPARE(MainModule::RowEditPending, !rowsChange);
        Show(1);
        run(DeleteMEUsersRecord);
        QCOMPARE(List()->Cell(1, 1), rowsChange ? QString() : QString("Bo"));
        QCOMPARE(MainModule::ConfigurationModified, rowsChange);
        QCOMPARE(device->receivedCommands().size(), 0);
        if (!rowsChange)
            QCOMPARE(Shown().last(), K::KErrorRemote(MainModule::Language));
    }

    // A field the form does not show keeps its stored text; the relay gets
    // it escaped, as the device does, so its comma splits nothing.
    void remoteHiddenFieldWithComma()
    {
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = QStringLiteral("5.00");
        AddRows(1, {"Anna,1,,,,,,,x"});
        // The x only holds the place of column 9 in the comma-separated row text. The address has
        // a comma of its own, so it is put into the cell directly.
        List()->SetCell(0, 9, "a,b@host.com");
        List()->SetCellTag(0, 9, QStringLiteral("z"));
        Show(0);
        Name()->setText("Ann");
        // The stored comma must not fail the check, because the user cannot reach a field that the
        // form hides.
        QVERIFY(ValidateEditMEUsers());
        run([] { WriteMEUsersRecord(false); });
        // It goes to the relay client (which finds no network here).
        QCOMPARE(Shown().last(), K::KErrorRemote(MainModule::Language));
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        QVERIFY(MainModule::RowEditPending);
        // In File mode the hidden field passes through unchanged.
        MainModule::ConnectionMode = 1;
        run([] { WriteMEUsersRecord(false); });
        QCOMPARE(List()->Cell(0, 1), QString("Ann"));
        QCOMPARE(List()->Cell(0, 9), QString("a,b@host.com"));
    }

    void readPage()
    {
        goLocal();
        // The records come out of order, with an escaped comma, a twelfth field and a record of
        // another page. The list must show U001 first, the comma as plain text, 11 cells to a row,
        // and nothing of S001.
        device->configuration().loadText("U002,Bo,2,005,1\rU001,A\\2Cb,1,,,,,,,a@b.cd,tw,surplus\rS001,x\r");
        AddRows(400);
        List()->SetCellTag(0, 5, QStringLiteral("z"));
        SelectedRow = 0;
        QCOMPARE(run(ReadMEUsersPage), QStringList({"at#read=\"U\""}));
        QCOMPARE(List()->RowCount(), 2);
        // The semicolon stands in for the comma while split() cuts the line; the next line puts
        // the real text in.
        QStringList first = QString("U001,A;b,1,,,,,,,a@b.cd,tw").split(',');
        first[1] = "A,b";
        QCOMPARE(Cells(0), first);
        QCOMPARE(Cells(1), QString("U002,Bo,2,005,1,,,,,,").split(','));
        // No field stays hidden and nothing is marked or modified.
        QVERIFY(List()->CellTag(0, 5).toString().isEmpty());
        QCOMPARE(Window()->RectangleGroups(1)->FillColor(), Red);
        QVERIFY(!MainModule::ConfigurationModified);
        QCOMPARE(List()->ListIndex(), 0);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
    }

    void readPageKeepsRows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("answer without records") << "empty";
        QTest::newRow("error line") << "error";
        QTest::newRow("no port") << "port";
    }
    void readPageKeepsRows()
    {
        QFETCH(QString, how);
        goLocal();
        AddRows(3, {"Anna,1"});
        SelectedRow = 2;
        if (how == "error")
            device->addFault(testsupport::FaultOn(devsim::Fault::ErrorLine, "at#read", "+CME ERROR: 10"));
        // An index equal to the number of ports is one past the last, so no port can be opened and
        // no command may reach the device.
        if (how == "port")
            MainModule::CurrentSerialIndex = int(platform::SerialPortNames().size());
        run(ReadMEUsersPage);
        QCOMPARE(List()->RowCount(), 3);
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        if (how == "error")
            QCOMPARE(Shown(), QStringList({"ERROR!\n'+CME ERROR: 10'"}));
        if (how == "port") {
            QCOMPARE(Shown(), QStringList({K::KErrorCantOpenComPort(MainModule::Language)}));
            QCOMPARE(device->receivedCommands().size(), 0);
        }
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Fewer records than the selected row: the selection stays in the list.
    void readPageKeepsSelectionInTheList()
    {
        goLocal();
        device->configuration().loadText("U001,Anna,1\r");
        AddRows(5);
        SelectedRow = 4;
        run(ReadMEUsersPage);
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        ShowMEUsersRecord();
        QCOMPARE(Name()->text(), QString("Anna"));
    }

    void rowMarks()
    {
        AddRows(3);
        List()->SetCellTag(0, 0, Red);
        List()->SetCellTag(2, 0, Red);
        // The page area stays red as long as any row is marked: clearing row 0 leaves row 2, and
        // only clearing row 2 brings the window colour back.
        ClearMEUsersRowMark(0);
        QCOMPARE(Window()->RectangleGroups(1)->FillColor(), Red);
        ClearMEUsersRowMark(2);
        QCOMPARE(Window()->RectangleGroups(1)->FillColor(), Window()->palette().color(QPalette::Window));
        List()->SetCellTag(1, 0, Red);
        Window()->RectangleGroups(1)->SetFillColor(Red);
        ClearMEUsersChangeMarks();
        QVERIFY(!Marked(1));
        QCOMPARE(Window()->RectangleGroups(1)->FillColor(), Window()->palette().color(QPalette::Window));
    }
};

QTEST_MAIN(TestMEUsersTransfer)
#include "tst_transfer.moc"
