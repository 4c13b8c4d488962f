// The Recipients page's writes, deletions and page read: against the
// simulated device in Local mode, through the relay in Remote mode, and the
// rows alone in File mode.
#include "tests/pages-recipients/RecipientsFixture.h"

#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Network.h"
#include "platform/SerialPorts.h"
#include "tests/support/FakeRelay.h"
#include "tests/support/LocalDevice.h"
#include "tests/support/corvane/PageTransferTest.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QSerialPort>
#include <QTcpSocket>
#include <QtTest>

using namespace recipientstest;
using namespace ModuleRecipients;
namespace K = ModuleDynamicConstant;
using platform::MessageBox;

namespace {

// The color of a change mark, on a row's first cell and on the page's bar.
const QColor Red(0xFF, 0, 0);

// A cell without a mark holds no valid color, so validity is tested before the values are
// compared.
bool IsRed(const QVariant &tag) { return tag.value<QColor>().isValid() && tag.value<QColor>().rgb() == Red.rgb(); }

// The form of the example recipient R007: "Office", the first event, the
// last voice caller to call, an SMS number and a text with a comma.
void FillOffice()
{
    Name()->setText("Office");
    // Index 0 of the popup is event 0, which the record stores as "00".
    Events()->setCurrentIndex(0);
    // The display text in the current language. The record holds the token ##1 in its place, so
    // the expected commands do not change with the language.
    Phone1()->setText(K::KTooltipEditRecipientLastCall(MainModule::Language));
    Phone2()->clear();
    Sms()->setText("0123456789");
    XSms()->clear();
    Email()->clear();
    SmsText()->setText("Door, main");
    Include()->setChecked(true);
}

} // namespace

class TestRecipientsTransfer : public testsupport::PageTransferTest {
    Q_OBJECT

    void openPage() override
    {
        // With the answer 0 the page finds no network. It is set before the window opens, so that
        // opening already runs under it.
        platform::SetNetworkAnswerForTests(0);
        OpenWindow();
    }
    void resetPage() override
    {
        // The network answer is set back for every test because relayWrites leaves it at 1. The
        // bar starts red, so a test can see whether a write or a deletion cleared it.
        Reset();
        platform::SetNetworkAnswerForTests(0);
        Window()->RectangleGroups(2)->SetFillColor(Red);
    }
    // Drops a connection that a failed relay test may have left open, without waiting for pending
    // data.
    void closePage() override { Window()->TCPSocketV500()->abort(); }

private slots:
    void localWrite()
    {
        goLocal();
        AddRows(10, {"Anna|00|1"});
        // The mark is put on the row about to be written. It is the only one, so a successful
        // write must clear both the row and the bar.
        List()->SetCellTag(6, 0, Red);
        Show(6);
        FillOffice();
        const QStringList sent = run([] { WriteRecipientsRecord(false); });
        // One command carries the whole record. The comma of the text travels as \2C, since a
        // plain comma would begin a new field, while the row below keeps it readable.
        QCOMPARE(sent, QStringList({"at#write=\"R007,Office,00,##1,,0123456789,,,Door\\2C main,1\""}));
        QCOMPARE(device->configuration().record("R007"), QString("R007,Office,00,##1,,0123456789,,,Door\\2C main,1"));
        QCOMPARE(Cells(6), QStringList({"R007", "Office", "00", "##1", "", "0123456789", "", "", "Door, main", "1"}));
        QVERIFY(!IsRed(List()->CellTag(6, 0)));
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), Window()->palette().color(QPalette::Window));
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(MainModule::ConfigurationModified);
        // The wait cursor must be taken back on success and on refusal alike, or it would stay
        // over the whole application.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Below firmware 4 the device takes the fields up to the text; the row
    // keeps all of them.
    void localWriteBelowFirmware4()
    {
        goLocal();
        MainModule::FirmwareVersion = "3.50";
        AddRows(3);
        Show(1);
        FillOffice();
        const QStringList sent = run([] { WriteRecipientsRecord(false); });
        // The record ends with the SMS text: the tenth field, the report option, is not sent. The
        // row still stores it, as the next check shows.
        QCOMPARE(sent, QStringList({"at#write=\"R002,Office,00,##1,,0123456789,,,Door\\2C main\""}));
        QCOMPARE(List()->Cell(1, 9), QString("1"));
    }

    void localRefusals_data() { testsupport::AddWriteRefusalRows(); }
    void localRefusals()
    {
        QFETCH(QString, message);
        goLocal();
        // The last value fills the report option, so the row starts with "1" there although it has
        // no SMS text.
        AddRows(3, {"Anna|00|1||||||1"});
        List()->SetCellTag(0, 0, Red);
        Show(0);
        Name()->setText("Changed");
        // Without a text the report option goes off before the sending,
        // refused or not.
        Include()->setChecked(true);
        // The fault is set after the form is filled and just before the write, so it meets that
        // command.
        testsupport::ArmWriteRefusal(*device);
        run([] { WriteRecipientsRecord(false); });
        QCOMPARE(Shown().last(), message);
        // A refused write leaves the old name and the old option in the row, even though the
        // form's own option has gone off.
        QCOMPARE(Cells(0), QStringList({"R001", "Anna", "00", "1", "", "", "", "", "", "1"}));
        QVERIFY(IsRed(List()->CellTag(0, 0)));
        QVERIFY(!Include()->isChecked());
        QVERIFY(!MainModule::ConfigurationModified);
        // The edit stays pending, so the user can try again without typing it anew.
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void declinedWriteChangesNothing()
    {
        goLocal();
        AddRows(2, {"Anna|00|1"});
        Show(0);
        Name()->setText("Changed");
        // Forgets whatever the device received earlier, so the empty list below speaks of this
        // write alone.
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::No);
        WriteRecipientsRecord(false);
        QVERIFY(device->receivedCommands().isEmpty());
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void localDeletes()
    {
        goLocal();
        // The device gets the same records as the rows, separated by carriage returns, so that the
        // deletion can be checked on both sides.
        device->configuration().loadText("R001,Anna,00,1,,,,,,0\rR002,Bo,05,2,,,,,,0\r");
        AddRows(4, {"Anna|00|1", "Bo|05|2", "Cy|10|3"});
        List()->SetCellTag(2, 0, Red);
        Show(1);
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::No);
        DeleteRecipientsRecord();
        QVERIFY(device->receivedCommands().isEmpty());

        // A record is deleted by writing its identifier with no fields. The row itself stays in
        // the list with its identifier and nine empty cells.
        QCOMPARE(run(DeleteRecipientsRecord), QStringList({"at#write=\"R002\""}));
        QCOMPARE(Cells(1), QStringList({"R002", "", "", "", "", "", "", "", "", ""}));
        QVERIFY(device->configuration().record("R002").isEmpty());
        QVERIFY(Name()->text().isEmpty());
        // Another row keeps its mark, and so the bar.
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), Red);
        QVERIFY(MainModule::ConfigurationModified);

        // The whole page: the question about the time first.
        MainModule::SetConfigurationModified(false);
        // The page letter alone clears all records in one command, instead of one command for each
        // row.
        QCOMPARE(run(DeleteAllRecipients), QStringList({"at#write=\"R\""}));
        QVERIFY(Shown().last().startsWith(K::KTakeSameTime(MainModule::Language) + "\n"));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(Cells(row), QStringList({Id(row), "", "", "", "", "", "", "", "", ""}));
        QVERIFY(!IsRed(List()->CellTag(2, 0)));
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), Window()->palette().color(QPalette::Window));
        // The deletion of the whole page moves the selection from row 1 to row 0 and keeps the
        // four rows.
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void deleteAllRefused()
    {
        goLocal();
        AddRows(3, {"Anna|00|1"});
        Show(0);
        // The device answers the write with an error line, whose text the message must show in
        // quotes.
        device->addFault(testsupport::FaultOn(devsim::Fault::ErrorLine, "at#write", "+CME ERROR: 3"));
        run(DeleteAllRecipients);
        QCOMPARE(Shown().last(), QString("ERROR!\n'+CME ERROR: 3'"));
        // Rows and form are emptied only once the device has accepted, so after an error both
        // still hold the name.
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        QCOMPARE(Name()->text(), QString("Anna"));
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
    }

    void deleteAllKeepsAPendingEdit()
    {
        goLocal();
        AddRows(3, {"Anna|00|1"});
        Show(0);
        Name()->setText("Edited");
        // Setting the text from code marks the record as edited just as typing does. Without this
        // check the test could pass with no edit to lose.
        QVERIFY(MainModule::RowEditPending);
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::No);
        DeleteAllRecipients();
        QVERIFY(device->receivedCommands().isEmpty());
        QCOMPARE(Name()->text(), QString("Edited"));
        QVERIFY(MainModule::RowEditPending);
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
    }

    void readPage()
    {
        goLocal();
        QString text;
        // Builds a hundred records, R001 to R100, with the number padded to three digits in both
        // the identifier and the name.
        for (int i = 1; i <= 100; ++i)
            text += QStringLiteral("R%1,Name %1,05,1,,,,,Door\\2C main,1\r").arg(i, 3, 10, QLatin1Char('0'));
        // R004 loses its name but keeps its other fields. FirstEmptyRecipientsRow must still
        // return row 3, so a row counts as free by its name.
        device->configuration().loadText(text.replace("R004,Name 004", "R004,"));
        AddRows(3, {"Old"});
        // With no row selected before, the read has to choose row 0 itself.
        SelectedRow = -1;
        ReadRecipientsPage();
        QCOMPARE(List()->RowCount(), 100);
        QCOMPARE(List()->Cell(99, 0), QString("R100"));
        QCOMPARE(List()->Cell(0, 8), QString("Door, main"));
        QCOMPARE(SelectedRow, 0);
        QCOMPARE(List()->ListIndex(), 0);
        QCOMPARE(FirstEmptyRecipientsRow(), 3);
        // Reading makes the rows equal to the device, so it does not count as a change of the
        // configuration.
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());

        // A device without records leaves the rows.
        device->configuration().clear();
        // A selection other than 0 shows that an empty answer keeps the selection as well as the
        // hundred rows.
        SelectedRow = 2;
        ReadRecipientsPage();
        QCOMPARE(List()->RowCount(), 100);
        QCOMPARE(List()->ListIndex(), 2);
    }

    void fileClone()
    {
        AddRows(5, {"Anna|00|1", "Bo|05|2"});
        Show(0);
        Name()->setText("Anna copy");
        MessageBox::setNextAnswer(MessageBox::Yes);
        WriteRecipientsRecord(true);
        // Rows 0 and 1 are taken, so the clone of row 0 goes to row 2 and becomes the selected
        // one. The source row keeps its old name.
        QCOMPARE(SelectedRow, 2);
        QCOMPARE(List()->ListIndex(), 2);
        QCOMPARE(Window()->LblRecipientIndex()->text(), QString("R003"));
        // The clone gets the target row's identifier with the form's values. The report option is
        // "0" because there is no SMS text.
        QCOMPARE(Cells(2), QStringList({"R003", "Anna copy", "00", "1", "", "", "", "", "", "0"}));
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(Window()->windowTitle().endsWith('*'));
    }

    // The edit toolbar's confirm runs the checks and then the write.
    void confirmThroughTheToolbar()
    {
        AddRows(3, {"Anna|00|1"});
        Show(0);
        WindowMain *w = Window();
        platform::ImageCanvas *confirm = w->CanvasEditRecipients(3);
        // Set from code, the text passes by the key filter, so the check at confirm is what stops
        // it: one beep, no question, and the row keeps "1".
        Phone1()->setText("1+");
        QVERIFY(w->CanvasEditRecipients_MouseDown(confirm, 1, 1));
        w->CanvasEditRecipients_MouseUp(confirm, 1, 1);
        QVERIFY(Shown().isEmpty());
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(List()->Cell(0, 3), QString("1"));

        Phone1()->setText("12*");
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(w->CanvasEditRecipients_MouseDown(confirm, 1, 1));
        w->CanvasEditRecipients_MouseUp(confirm, 1, 1);
        QCOMPARE(List()->Cell(0, 3), QString("12*"));

        // Without a destination clone and confirm do not respond.
        Phone1()->clear();
        // The press is already refused, so no release has to be handled for a button that does not
        // respond.
        QVERIFY(!w->CanvasEditRecipients_MouseDown(confirm, 1, 1));
        QVERIFY(!w->CanvasEditRecipients_MouseDown(w->CanvasEditRecipients(2), 1, 1));
    }

    void fileDelete()
    {
        AddRows(3, {"Anna|00|1", "Bo|05|2"});
        List()->SetCellTag(0, 0, Red);
        Show(0);
        MessageBox::setNextAnswer(MessageBox::Yes);
        DeleteRecipientsRecord();
        QVERIFY(List()->Cell(0, 1).isEmpty());
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), Window()->palette().color(QPalette::Window));
        // Without a selected row nothing is asked.
        List()->SetListIndex(-1);
        DeleteRecipientsRecord();
        // The single text is the question of the first deletion; the second call returned before
        // asking.
        QCOMPARE(Shown().size(), 1);
    }

    void remoteBelowFirmware5()
    {
        // Mode 3 is Remote.
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = "4.99";
        AddRows(3, {"Anna|00|1"});
        Show(0);
        Name()->setText("Bo");
        MessageBox::setNextAnswer(MessageBox::Yes);
        WriteRecipientsRecord(false);
        QCOMPARE(List()->Cell(0, 1), QString("Bo"));
        QVERIFY(MainModule::ConfigurationModified);
        MessageBox::setNextAnswer(MessageBox::Yes);
        DeleteAllRecipients();
        QVERIFY(List()->Cell(0, 1).isEmpty());
        // The two texts are the two questions. The missing network brings no error, because below
        // firmware 5 the rows are changed without it.
        QCOMPARE(Shown().size(), 2);
    }

    void remoteWithoutNetwork()
    {
        MainModule::ConnectionMode = 3;
        // An empty firmware text is not treated as below 5, so the deletion needs the network,
        // reports the error and leaves the row alone.
        MainModule::FirmwareVersion.clear();
        AddRows(3, {"Anna|00|1"});
        Show(0);
        MessageBox::setNextAnswer(MessageBox::Yes);
        DeleteRecipientsRecord();
        QCOMPARE(Shown().last(), K::KErrorRemote(MainModule::Language));
        QCOMPARE(List()->Cell(0, 1), QString("Anna"));
        QVERIFY(!MainModule::ConfigurationModified);
    }

    // Through the relay the fields go as they stand, but a comma or a
    // double quote is escaped so that it cannot shift the fields after it.
    void relayWrites()
    {
        testsupport::FakeRelay relay;
        platform::SetNetworkAnswerForTests(1);
        QTcpSocket *socket = Window()->TCPSocketV500();
        // The window's socket is shared between the tests, and connectToHost needs it unconnected.
        socket->abort();
        socket->connectToHost(QStringLiteral("127.0.0.1"), relay.port(0));
        QVERIFY(socket->waitForConnected(3000));
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = "5";
        AddRows(8);
        Show(6);
        FillOffice();
        SmsText()->setText("Door main");
        MessageBox::setNextAnswer(MessageBox::Yes);
        WriteRecipientsRecord(false);
        // The relay receives through the event loop, so the comparison is repeated until the
        // command has arrived or the time runs out.
        QTRY_COMPARE(relay.commands.size(), 1);
        // The relay gets the command without the "at#" that starts it on the serial port. The
        // record inside the quotes has the same form.
        QCOMPARE(relay.commands.at(0), QByteArray("write=\"R007,Office,00,##1,,0123456789,,,Door main,1\""));
        QCOMPARE(List()->Cell(6, 1), QString("Office"));

        SmsText()->setText("Door, main");
        MessageBox::setNextAnswer(MessageBox::Yes);
        WriteRecipientsRecord(false);
        QTRY_COMPARE(relay.commands.size(), 2);
        QCOMPARE(relay.commands.at(1), QByteArray("write=\"R007,Office,00,##1,,0123456789,,,Door\\2C main,1\""));
        QCOMPARE(List()->Cell(6, 8), QString("Door, main"));

        MessageBox::setNextAnswer(MessageBox::Yes);
        // Deletion through the relay uses the same short form, the identifier alone.
        DeleteRecipientsRecord();
        QTRY_COMPARE(relay.commands.size(), 3);
        QCOMPARE(relay.commands.at(2), QByteArray("write=\"R007\""));
        // The relay ends with this function while the socket belongs to the window, so the
        // connection is dropped here.
        socket->abort();
    }
};

// These tests work on real widgets, so they need the full application and not the core one.
QTEST_MAIN(TestRecipientsTransfer)
#include "tst_transfer.moc"
