// The SM users page's writes, deletions and page read: against the
// simulated device in Local mode, through the relay in Remote mode, and the
// rows alone in File mode.
#include "tests/pages-smusers/SMUsersFixture.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/WhenReady.h"
#include "tests/support/corvane/PageTransferTest.h"

#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Network.h"
#include "platform/SerialPorts.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QProgressBar>
#include <QSerialPort>
#include <QtTest>

using namespace smuserstest;
using namespace ModuleSMUsers;
namespace K = ModuleDynamicConstant;
using platform::MessageBox;

namespace {

const QColor Red(0xFF, 0, 0);

} // namespace

class TestSMUsersTransfer : public testsupport::PageTransferTest {
    Q_OBJECT

    void openPage() override { OpenWindow(); }
    void resetPage() override
    {
        Reset();
        // The relay is never reached here: there is no network.
        platform::SetNetworkAnswerForTests(0);
        Window()->RectangleGroups(0)->SetFillColor(Red);
    }

private slots:
    void localWrite()
    {
        goLocal();
        AddRows(6, {"Anna,1", "Bo,2"});
        List()->SetCellTag(4, 0, Red);
        Show(4);
        Name()->setText("Smith, Jr");
        Number()->setText("+39*");
        const QStringList sent = run([] { WriteSMUsersRecord(false); });
        QCOMPARE(sent, QStringList({"at#write=\"S005,Smith\\2C Jr,+39*\""}));
        QCOMPARE(device->configuration().record("S005"), QString("S005,Smith\\2C Jr,+39*"));
        QCOMPARE(Cells(4), QStringList({"S005", "Smith, Jr", "+39*"}));
        QVERIFY(!IsChangeMark(List()->CellTag(4, 0)));
        QCOMPARE(Window()->RectangleGroups(0)->FillColor(), Window()->palette().color(QPalette::Window));
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // The device's refusals leave the rows, the mark and the state alone.
    void localRefusals_data() { testsupport::AddWriteRefusalRows(); }
    void localRefusals()
    {
        QFETCH(QString, message);
        goLocal();
        AddRows(3, {"Anna,1"});
        List()->SetCellTag(0, 0, Red);
        Show(0);
        Name()->setText("Changed");
        testsupport::ArmWriteRefusal(*device);
        run([] { WriteSMUsersRecord(false); });
        QCOMPARE(Shown().last(), message);
        QCOMPARE(Cells(0), QStringList({"S001", "Anna", "1"}));
        QVERIFY(IsChangeMark(List()->CellTag(0, 0)));
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void localDeletes()
    {
        goLocal();
        device->configuration().loadText("S001,Anna,1\rS002,Bo,2\r");
        AddRows(4, {"Anna,1", "Bo,2", "Cy,3"});
        List()->SetRowTag(3, QStringLiteral("z"));
        List()->SetCell(3, 1, "absent");
        List()->SetCellTag(1, 0, Red);
        Show(1);
        // No: nothing is sent.
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::No);
        DeleteSMUsersRecord();
        QCOMPARE(device->receivedCommands().size(), 0);

        QCOMPARE(run(DeleteSMUsersRecord), QStringList({"at#write=\"S002\""}));
        QCOMPARE(Cells(1), QStringList({"S002", "", ""}));
        QVERIFY(Name()->text().isEmpty());
        // The row's mark goes, and with the last mark the page's.
        QVERIFY(!IsChangeMark(List()->CellTag(1, 0)));
        QCOMPARE(Window()->RectangleGroups(0)->FillColor(), Window()->palette().color(QPalette::Window));
        QVERIFY(device->configuration().record("S002").isEmpty());

        // The whole page: every row, absent ones too; row 0 shown; the page
        // area and the search row come back.
        device->setPageClearDots(3);
        Show(2);
        QCOMPARE(run(DeleteAllSMUsers), QStringList({"at#write=\"S\""}));
        for (int row = 0; row < 4; ++row)
            QVERIFY(List()->Cell(row, 1).isEmpty() && List()->Cell(row, 2).isEmpty());
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QCOMPARE(Window()->LblSMUserIndex()->text(), QString("S001"));
        QVERIFY(device->configuration().page('S').isEmpty());
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
        QVERIFY(MainModule::ConfigurationModified);
    }

    void deleteAllFailureStillFinishes()
    {
        goLocal();
        AddRows(2, {"Anna,1", "Bo,2"});
        Show(1);
        Name()->setText("edited");
        // The pending edit is given up first; then the device refuses.
        device->addFault(testsupport::FaultOn(devsim::Fault::ErrorLine, "at#write", "ERROR"));
        run(DeleteAllSMUsers, 2);
        QCOMPARE(Shown().last(), QString("ERROR!\n'ERROR'"));
        QCOMPARE(Cells(1), QStringList({"S002", "Bo", "2"}));
        QCOMPARE(Name()->text(), QString("Bo")); // the form shows the row again
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
        QVERIFY(!MainModule::ConfigurationModified);

        // Keeping the edit stops at once and gives the list the focus.
        Name()->setText("edited");
        MessageBox::setNextAnswer(MessageBox::No);
        DeleteAllSMUsers();
        QVERIFY(MainModule::RowEditPending);
        QCOMPARE(Name()->text(), QString("edited"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(List()));
    }

    // The device stops answering after it began erasing: the page may be
    // erased in part, so the rows that held records and the page's bar get
    // the change mark, and the prompt line says why.
    void deleteAllTimeOutMarksThePage()
    {
        goLocal();
        device->configuration().loadText("S001,Anna,1\rS003,Cy,3\r");
        AddRows(3, {"Anna,1", "", "Cy,3"});
        Window()->RectangleGroups(0)->SetFillColor(Window()->palette().color(QPalette::Window));
        Show(0);
        device->addFault(testsupport::FaultOn(devsim::Fault::Reply, "at#write=\"S\"", "..."));
        run(DeleteAllSMUsers);
        QCOMPARE(Shown().last(), K::KErrorComTimeout(MainModule::Language));
        QCOMPARE(Cells(0), QStringList({"S001", "Anna", "1"}));
        QVERIFY(IsChangeMark(List()->CellTag(0, 0)));
        QVERIFY(!IsChangeMark(List()->CellTag(1, 0)));
        QVERIFY(IsChangeMark(List()->CellTag(2, 0)));
        QCOMPARE(Window()->RectangleGroups(0)->FillColor(), Red);
        QCOMPARE(Window()->LabelMainPrompt()->text(), K::KInfoPageNotConfirmed(MainModule::Language));
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
    }

    // One exchange at a time: while a record write waits for the device's
    // slow answer, a second write, a page read and closing the main window
    // are all refused; the first write ends as it would have alone.
    void nothingStartsInsideAWrite()
    {
        goLocal();
        AddRows(3, {"Anna,1", "Bo,2"});
        Show(0);
        Name()->setText("Ann");
        devsim::Fault slow = testsupport::FaultOn(devsim::Fault::Split, "at#write");
        slow.pieceSize = 2;
        slow.pieceDelayMs = 30;
        device->addFault(slow);
        bool closed = true;
        int beepsInside = 0;
        QString promptInside;
        // Once the device has the write, its answer is on its slow way.
        testsupport::WhenReady duringTheWrite([&] { return device->receivedCount(QStringLiteral("at#write")) > 0; }, [&] {
            const int before = platform::BeepCount();
            Show(1);
            Name()->setText("Bob");
            MessageBox::setNextAnswer(MessageBox::Yes);
            WriteSMUsersRecord(false);
            ReadSMUsersPage();
            closed = Window()->close();
            promptInside = Window()->LabelMainPrompt()->text();
            beepsInside = platform::BeepCount() - before;
            Show(0);
            Name()->setText("Ann");
        });
        const QStringList sent = run([] { WriteSMUsersRecord(false); });
        QCOMPARE(sent, QStringList({"at#write=\"S001,Ann,1\""}));
        QVERIFY(!closed);
        QVERIFY(HasWindowMain());
        QVERIFY(Window()->isVisible());
        // The question of the second write, then a beep for each refusal.
        QCOMPARE(beepsInside, 4);
        // The refusal was said while it held, and went with the write.
        QCOMPARE(promptInside, K::KInfoDeviceStillAnswering(MainModule::Language));
        QVERIFY(Window()->LabelMainPrompt()->text() != promptInside);
        QCOMPARE(Cells(0), QStringList({"S001", "Ann", "1"}));
        QCOMPARE(Cells(1), QStringList({"S002", "Bo", "2"}));
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        // Once the write has ended, the next exchange goes through.
        QCOMPARE(run(ReadSMUsersPage), QStringList({"at#read=\"S\""}));
    }

    void fileModeClone()
    {
        AddRows(5, {"Anna,1", "", "Cy,3"});
        List()->SetCellTag(0, 0, Red);
        List()->SetCellTag(1, 0, Red);
        Show(2);
        Name()->setText("Dee");
        Number()->setText("##4");
        run([] { WriteSMUsersRecord(true); });
        // The first empty row takes it and keeps its mark; the shown row
        // keeps its cells and mark.
        QCOMPARE(Cells(1), QStringList({"S002", "Dee", "##4"}));
        QVERIFY(IsChangeMark(List()->CellTag(1, 0)));
        QCOMPARE(Cells(2), QStringList({"S003", "Cy", "3"}));
        QCOMPARE(SelectedRow, 1);
        QCOMPARE(List()->ListIndex(), 1);
        QCOMPARE(Window()->LblSMUserIndex()->text(), QString("S002"));
        QVERIFY(IsChangeMark(List()->CellTag(0, 0)));
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(Shown().size() == 1); // the question only
    }

    // Remote mode: below firmware 5 only the rows change; from firmware 5 the
    // relay has to take the command first.
    void remote_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("rowsChange");
        QTest::newRow("4.99") << "4.99" << true;
        QTest::newRow("5.00") << "5.00" << false;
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
        run([] { WriteSMUsersRecord(false); });
        QCOMPARE(List()->Cell(0, 1), rowsChange ? QString("Ann") : QString("Anna"));
        Show(1);
        run(DeleteSMUsersRecord);
        QCOMPARE(List()->Cell(1, 1), rowsChange ? QString() : QString("Bo"));
        QCOMPARE(MainModule::ConfigurationModified, rowsChange);
        QCOMPARE(device->receivedCommands().size(), 0);
        if (!rowsChange)
            QCOMPARE(Shown().last(), K::KErrorRemote(MainModule::Language));
    }

    void readPage()
    {
        goLocal();
        device->configuration().loadText("S003,C\\2Cx\\22,5\rS001,Anna,1,surplus\rS005\rU001,12345\r");
        AddRows(250);
        SelectedRow = 0;
        QCOMPARE(run(ReadSMUsersPage), QStringList({"at#read=\"S\""}));
        // The device's order; escapes undone; surplus fields dropped.
        QCOMPARE(List()->RowCount(), 3);
        QCOMPARE(Cells(0), QStringList({"S001", "Anna", "1"}));
        QCOMPARE(Cells(1), QStringList({"S003", "C,x\"", "5"}));
        QCOMPARE(Cells(2), QStringList({"S005", "", ""}));
        QCOMPARE(List()->ListIndex(), 0);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(Window()->ProgressBarGroups()->isHidden());
        QVERIFY(!Window()->SerialMain()->isOpen());
        QVERIFY(!MainModule::ConfigurationModified);
        // The red bar stays; the rows come back unmarked.
        QCOMPARE(Window()->RectangleGroups(0)->FillColor(), Red);
        QVERIFY(!IsChangeMark(List()->CellTag(0, 0)));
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
        if (how == "port")
            MainModule::CurrentSerialIndex = int(platform::SerialPortNames().size());
        run(ReadSMUsersPage);
        QCOMPARE(List()->RowCount(), 3);
        QCOMPARE(Cells(0), QStringList({"S001", "Anna", "1"}));
        if (how == "empty") {
            QVERIFY(Shown().isEmpty());
            QCOMPARE(List()->ListIndex(), 2);
        }
        if (how == "error")
            QCOMPARE(Shown(), QStringList({"ERROR!\n'+CME ERROR: 10'"}));
        if (how == "port") {
            QCOMPARE(Shown(), QStringList({K::KErrorCantOpenComPort(MainModule::Language)}));
            QCOMPARE(device->receivedCommands().size(), 0);
        }
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Fewer records than the selected row: the first one is selected.
    void readPageClampsSelection()
    {
        goLocal();
        device->configuration().loadText("S001,Anna,1\r");
        AddRows(5);
        SelectedRow = 4;
        run(ReadSMUsersPage);
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
    }
};

QTEST_MAIN(TestSMUsersTransfer)
#include "tst_transfer.moc"
