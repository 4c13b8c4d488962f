// The Commands page's record writes, factory records, page reset and page
// read: against the simulated device in Local mode, and the rows alone in
// File mode and in Remote mode below firmware 5.
#include "tests/pages-commands/CommandsFixture.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/corvane/PageTransferTest.h"

#include "corvane/pages/commands/CommandsOperations.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/SerialPorts.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QProgressBar>
#include <QSerialPort>
#include <QtTest>

using namespace commandstest;
using namespace ModuleCommands;
namespace K = ModuleDynamicConstant;
using platform::MessageBox;

namespace {

const QColor Red(0xFF, 0, 0);

QColor WindowColour() { return Window()->palette().color(QPalette::Window); }
// Fill colour of the Commands page's mark. It is red while a row of the page is marked as changed
// and takes the window colour once the last mark is gone.
QColor Bar() { return Window()->RectangleGroups(5)->FillColor(); }

QStringList Factory(const QString &id) { return QStringList{id} + CommandsDefaults(id); }

} // namespace

// The tests use run() to perform an operation against the simulated device and get back the
// command lines it received. They then check the rows, the marks, the selection and the shared
// flags of MainModule. The File and Remote cases call the operations directly and check that the
// device received nothing.
class TestCommandsTransfer : public testsupport::PageTransferTest {
    Q_OBJECT

    void openPage() override { OpenWindow(); }
    void resetPage() override
    {
        Reset();
        Window()->RectangleGroups(5)->SetFillColor(Red);
        // Group 4 belongs to another page. It is painted red as well so that localWrite() can show
        // that clearing the Commands mark leaves it alone.
        Window()->RectangleGroups(4)->SetFillColor(Red);
    }

    // Fields 0 to 4 correspond to list columns 1 to 5. The list must have at least five entries,
    // because at() does not tolerate a missing index.
    void fillPane(const QStringList &fields)
    {
        Name()->setText(fields.at(0));
        Keyword()->setText(fields.at(1));
        Dtmf()->setText(fields.at(2));
        Trace()->setText(fields.at(3));
        AtText()->setPlainText(fields.at(4));
    }

private slots:
    void localWrite()
    {
        goLocal();
        AddRows(3);
        // This is the single marked row, so writing it must also clear the page's mark.
        List()->SetCellTag(1, 0, Red);
        List()->SetCellTag(1, 3, QStringLiteral("z")); // hidden, still sent
        Show(1);
        fillPane({"OUT 1 ON REQUEST", "S1", "1", "OUT 1 ON REQUEST", "out1=1,\"x\""});
        const QStringList sent = run([] { WriteCommandsRecord(); });
        // The trace field is sent although its cell is tagged as hidden, and the comma and quotes
        // of the AT text are escaped so that they cannot split the record.
        QCOMPARE(sent, QStringList({"at#write=\"C002,OUT 1 ON REQUEST,S1,1,OUT 1 ON REQUEST,out1=1\\2C\\22x\\22\""}));
        QCOMPARE(Cells(1), QStringList({"C002", "OUT 1 ON REQUEST", "S1", "1", "OUT 1 ON REQUEST", "out1=1,\"x\""}));
        QVERIFY(List()->CellTag(1, 0).toString().isEmpty());
        QCOMPARE(Bar(), WindowColour());
        QCOMPARE(Window()->RectangleGroups(4)->FillColor(), Red);
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(MainModule::ConfigurationModified);
        // No override cursor is left, so the busy cursor set during a transfer has been taken off
        // again.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // A control character still in a field is not sent: it would end the
    // device's command line before the record's end.
    void controlCharactersNeverReachTheDevice()
    {
        goLocal();
        AddRows(1);
        Show(0);
        // Holds a tab, a carriage return and code 0x1A. Each is dropped without a substitute, so
        // "S\r1" becomes "S1".
        fillPane({"A\tB", "S\r1", "", "T\x1a", "status"});
        const QStringList sent = run([] { WriteCommandsRecord(); });
        QCOMPARE(sent, QStringList({"at#write=\"C001,AB,S1,,T,status\""}));
        // The row takes the cleaned text as well, so list and device hold the same record.
        QCOMPARE(Cells(0), QStringList({"C001", "AB", "S1", "", "T", "status"}));
    }

    void localRefusals_data() { testsupport::AddWriteRefusalRows(); }
    void localRefusals()
    {
        QFETCH(QString, message);
        goLocal();
        AddRows(2, {{"OLD"}});
        Show(0);
        fillPane({"NEW", "", "", "", ""});
        testsupport::ArmWriteRefusal(*device);
        run([] { WriteCommandsRecord(); });
        // Two texts: the question before the write, then the refusal.
        QCOMPARE(Shown().size(), 2);
        QCOMPARE(Shown().at(1), message);
        QCOMPARE(List()->Cell(0, 1), QString("OLD"));
        // The edit stays pending because the pane still holds NEW while the row holds OLD.
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!MainModule::ConfigurationModified);

        // The factory write is refused the same way and leaves the row.
        testsupport::ArmWriteRefusal(*device);
        device->clearReceived();
        QVERIFY(!WriteDefaultCommandsRecord(0));
        QCOMPARE(List()->Cell(0, 1), QString("OLD"));
        QCOMPARE(Shown().last(), message);
    }

    void answerNoWritesNothing()
    {
        goLocal();
        AddRows(1, {{"OLD"}});
        Show(0);
        fillPane({"NEW", "", "", "", ""});
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::No);
        WriteCommandsRecord();
        // After No, nothing may reach the device, the row keeps its text and the edit stays
        // pending.
        QVERIFY(device->receivedCommands().isEmpty());
        QCOMPARE(List()->Cell(0, 1), QString("OLD"));
        QVERIFY(MainModule::RowEditPending);
    }

    // Without a device to take it, the record goes into the row alone.
    void writesWithoutDevice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("File") << 1 << "5";
        // Remote mode with firmware below 5 behaves like File mode here: the row is updated and
        // nothing is sent.
        QTest::newRow("Remote 4.99") << 3 << "4.99";
    }
    void writesWithoutDevice()
    {
        QFETCH(int, mode);
        QFETCH(QString, firmware);
        MainModule::ConnectionMode = mode;
        MainModule::FirmwareVersion = firmware;
        AddRows(2);
        // Two rows are marked, so the first write must leave the page's mark red and the second
        // must clear it.
        List()->SetCellTag(0, 0, Red);
        List()->SetCellTag(1, 0, Red);
        Show(0);
        fillPane({"GATE", "G", "7", "GATE OPEN", "out2=1,000005"});
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::Yes);
        WriteCommandsRecord();
        QVERIFY(device->receivedCommands().isEmpty());
        QCOMPARE(Cells(0), QStringList({"C001", "GATE", "G", "7", "GATE OPEN", "out2=1,000005"}));
        QVERIFY(List()->CellTag(0, 0).toString().isEmpty());
        QCOMPARE(Bar(), Red); // C002 is still marked
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(Window()->windowTitle().endsWith('*'));

        QVERIFY(WriteDefaultCommandsRecord(1));
        QCOMPARE(Bar(), WindowColour());
        QCOMPARE(Cells(1), Factory("C002"));
        // A negative row counts as done: the call returns true although there is no record to
        // write.
        QVERIFY(WriteDefaultCommandsRecord(-1));
    }

    void localFactoryRecords()
    {
        goLocal();
        AddRows(8, {{"A"}, {"B"}});
        // On the serial port the factory record is sent with all its fields, unlike the relay,
        // which is sent the bare ID.
        QCOMPARE(run([] { QVERIFY(WriteDefaultCommandsRecord(1)); }, 0),
                 QStringList({"at#write=\"C002,OUT 1 ON REQUEST,S1,1,OUT 1 ON REQUEST,out1=1\\2C\""}));
        QCOMPARE(Cells(1), Factory("C002"));
        // C008 has no factory text. Its five empty fields are still sent, which empties the record
        // on the device.
        QCOMPARE(run([] { QVERIFY(WriteDefaultCommandsRecord(7)); }, 0), QStringList({"at#write=\"C008,,,,,\""}));
        QCOMPARE(Cells(7), QStringList({"C008", "", "", "", "", ""}));
        // With a negative row nothing is sent, and the call still reports success.
        QCOMPARE(run([] { QVERIFY(WriteDefaultCommandsRecord(-3)); }, 0), QStringList());
    }

    void italianFactoryName()
    {
        MainModule::Language = QStringLiteral("IT");
        AddRows(1);
        QVERIFY(WriteDefaultCommandsRecord(0));
        QCOMPARE(List()->Cell(0, 1), K::KDefaultCommandsStatus("IT"));
        // Only the name in column 1 follows the language; the trace text in column 4 stays
        // English.
        QCOMPARE(List()->Cell(0, 4), QString("STATUS REQUEST"));
    }

    void localReset()
    {
        goLocal();
        AddRows(20, {{"X"}, {"Y"}, {"Z"}});
        // A record the model lacks is passed over, the last row included,
        // and the reset goes on past it.
        for (int row : {1, 10, 19}) {
            List()->SetRowTag(row, QStringLiteral("z"));
            List()->SetCell(row, 0, QStringLiteral("z") + List()->Cell(row, 0));
        }
        const QStringList sent = run([] { ResetCommandsPage(); });
        // Twenty rows less the three passed over, with one command for each remaining row.
        QCOMPARE(sent.size(), 17);
        for (const QString &line : sent)
            QVERIFY2(!line.contains(QLatin1String("C002")) && !line.contains(QLatin1String("C011"))
                         && !line.contains(QLatin1String("C020")),
                     qPrintable(line));
        // Stops at 18 because row 19 is one of the rows passed over.
        for (int row = 0; row < 19; ++row) {
            if (row != 1 && row != 10)
                QCOMPARE(Cells(row), Factory(List()->Cell(row, 0)));
        }
        QCOMPARE(List()->Cell(1, 1), QString("Y"));
        QCOMPARE(List()->Cell(10, 0), QString("zC011"));
        QCOMPARE(ModuleCommands::SelectedRow, 0);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // The pane must show the new factory name of row 0, not the X it held before the reset.
        QCOMPARE(Name()->text(), K::KDefaultCommandsStatus("EN"));
    }

    void localResetStopsAtRefusal()
    {
        goLocal();
        AddRows(5, {{"X"}, {"Y"}, {"Z"}, {"W"}});
        // The fault answers just the write that begins with C003, so the first two records go
        // through.
        device->addFault(testsupport::FaultOn(devsim::Fault::ErrorLine, "at#write=\"C003", "+CME ERROR: 3"));
        const QStringList sent = run([] { ResetCommandsPage(); });
        // C001, C002 and the refused C003 were sent. C004 was not tried, and the rows already
        // written keep their factory records.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(Cells(0), Factory("C001"));
        QCOMPARE(Cells(1), Factory("C002"));
        QCOMPARE(List()->Cell(2, 1), QString("Z"));
        QCOMPARE(List()->Cell(3, 1), QString("W"));
        // The selection, the list and the pane all end on the refused row, so the user sees where
        // the reset stopped.
        QCOMPARE(ModuleCommands::SelectedRow, 2);
        QCOMPARE(List()->ListIndex(), 2);
        QCOMPARE(Name()->text(), QString("Z"));
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
    }

    void fileResetAndRefusals()
    {
        AddRows(20, {{"X"}});
        for (int row = 0; row < 20; ++row)
            List()->SetCellTag(row, 0, Red);
        // No: nothing changes.
        MessageBox::setNextAnswer(MessageBox::No);
        ResetCommandsPage();
        QCOMPARE(List()->Cell(0, 1), QString("X"));
        QVERIFY(!MainModule::ConfigurationModified);
        // A pending edit kept: no question about the page.
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        // The count is taken first, so that the check below proves that one question was added:
        // the one about the pending edit. A second question about the page would make it two.
        const int asked = int(Shown().size());
        ResetCommandsPage();
        QCOMPARE(Shown().size(), asked + 1);
        QCOMPARE(List()->Cell(0, 1), QString("X"));
        // Yes: every row takes its factory record, marks cleared.
        MainModule::RowEditPending = false;
        MessageBox::setNextAnswer(MessageBox::Yes);
        ResetCommandsPage();
        for (int row = 0; row < 20; ++row) {
            QCOMPARE(Cells(row), Factory(List()->Cell(row, 0)));
            QVERIFY(List()->CellTag(row, 0).toString().isEmpty());
        }
        QCOMPARE(Bar(), WindowColour());
        // The progress bar runs to the number of rows.
        QCOMPARE(Window()->ProgressBarGroups()->maximum(), 20);
        QVERIFY(MainModule::ConfigurationModified);
    }

    void readPage()
    {
        goLocal();
        AddRows(20, {{"old"}});
        List()->SetRowTag(3, QStringLiteral("z"));
        // Records are separated by carriage returns. C000 is there to be left out: the list must
        // end up with C001 and C002 alone, and \2C must arrive as a comma.
        device->configuration().loadText(
            "C001,GATE,G,1,GATE OPEN,out1=1\\2C000003\rC000,BAD,,,,\rC002,PUMP,P,2,PUMP,out2=1\r");
        ModuleCommands::SelectedRow = 1;
        run([] { ReadCommandsPage(); }, 0);
        QCOMPARE(List()->RowCount(), 2);
        QCOMPARE(Cells(0), QStringList({"C001", "GATE", "G", "1", "GATE OPEN", "out1=1,000003"}));
        QCOMPARE(Cells(1), QStringList({"C002", "PUMP", "P", "2", "PUMP", "out2=1"}));
        QVERIFY(List()->RowTag(1).toString().isEmpty());
        // Row 1 still exists among the two rows read, so the selection stays on it.
        QCOMPARE(ModuleCommands::SelectedRow, 1);
        QCOMPARE(List()->ListIndex(), 1);
        // Reading from the device is not an edit, so the configuration does not count as modified.
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
        QCOMPARE(Window()->PagePanelGroups()->Value(), 5);
    }

    void readPageWithoutRecordsOrPort()
    {
        goLocal();
        AddRows(3, {{"keep"}});
        run([] { ReadCommandsPage(); }, 0); // the device's page is empty: "OK" alone
        QCOMPARE(List()->RowCount(), 3);
        QCOMPARE(ModuleCommands::SelectedRow, 0);

        // An index beyond the last port stands for a port that is no longer there. The read must
        // report it, send nothing and keep the rows.
        MainModule::CurrentSerialIndex = int(platform::SerialPortNames().size()) + 3;
        const QStringList sent = run([] { ReadCommandsPage(); }, 0);
        QVERIFY(sent.isEmpty());
        QCOMPARE(Shown().last(), K::KErrorCantOpenComPort("EN"));
        QCOMPARE(List()->RowCount(), 3);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestCommandsTransfer)
#include "tst_transfer.moc"
