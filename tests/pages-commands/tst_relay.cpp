// The Commands page's writes in Remote mode through the relay stand-in: the
// record with its fields escaped, the factory record as its bare ID, the
// page reset as the page letter.
#include "tests/pages-commands/CommandsFixture.h"

#include "corvane/pages/commands/CommandsOperations.h"
#include "corvane/remote/RelayClient.h"
#include "tests/remote/RemoteFixture.h"

#include <QtTest>

using namespace commandstest;
using namespace ModuleCommands;
using platform::MessageBox;
using testsupport::FakeRelay;

namespace {

const QString RelayId = QStringLiteral("4455667");
const QString Password = QStringLiteral("5827");
const QColor Red(0xFF, 0, 0);

// The ID goes back in front because CommandsDefaults() returns the five fields after it, while
// Cells() returns all six columns of a row.
QStringList Factory(const QString &id) { return QStringList{id} + CommandsDefaults(id); }

} // namespace

class TestCommandsRelay : public QObject {
    Q_OBJECT

    // Logged in to the relay, Remote mode from firmware 5, twenty rows.
    bool goRemote(RemoteFixture &fixture, const QString &firmware)
    {
        // The device has to be known to the relay before the login, whose answer is expected to
        // begin with this same model name.
        fixture.relay.addDevice(RelayId, Password, "Orvel\rC001,A,,,,");
        if (!RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")))
            return false;
        // Done before the mode, firmware and rows are set, so that the reset cannot undo them.
        Reset();
        platform::SetNetworkAnswerForTests(1);
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = firmware;
        // Column 1 of rows 0 to 3 gets X, Y, Z and W, and the other rows have no name. A row that
        // must stay unchanged can be told by its letter.
        AddRows(20, {{"X"}, {"Y"}, {"Z"}, {"W"}});
        for (int row = 0; row < 20; ++row)
            List()->SetCellTag(row, 0, Red);
        Window()->RectangleGroups(5)->SetFillColor(Red);
        return true;
    }

private slots:
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }

    void recordWrite_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::newRow("5.00") << "5.00";
        // An empty firmware text must lead to the same relay commands as 5.00.
        QTest::newRow("no firmware text") << "";
    }
    void recordWrite()
    {
        QFETCH(QString, firmware);
        RemoteFixture fixture;
        QVERIFY(goRemote(fixture, firmware));
        Show(1);
        Name()->setText("GATE");
        Keyword()->setText("G");
        Dtmf()->setText("7");
        Trace()->setText("GATE OPEN");
        AtText()->setPlainText("out1=1,\"x\"");
        MessageBox::setNextAnswer(MessageBox::Yes);
        WriteCommandsRecord();
        // Commas between fields stay as they are, while the comma and quotes inside the AT text
        // become \2C and \22. The row below keeps the unescaped text.
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"C002,GATE,G,7,GATE OPEN,out1=1\\2C\\22x\\22\""});
        QCOMPARE(Cells(1), QStringList({"C002", "GATE", "G", "7", "GATE OPEN", "out1=1,\"x\""}));
        QVERIFY(List()->CellTag(1, 0).toString().isEmpty());

        // Just the ID travels here, so the fields of row 3 are filled in from the factory table.
        QVERIFY(WriteDefaultCommandsRecord(3));
        QCOMPARE(fixture.relay.commands.value(1), QByteArray("write=\"C004\""));
        QCOMPARE(Cells(3), Factory("C004"));
        QVERIFY(MainModule::ConfigurationModified);
    }

    void refusedByTheRelay()
    {
        RemoteFixture fixture;
        QVERIFY(goRemote(fixture, "5"));
        fixture.relay.setFault(FakeRelay::Fault::CommandCAN);
        QVERIFY(!WriteDefaultCommandsRecord(0));
        QCOMPARE(List()->Cell(0, 1), QString("X"));
        // One text means the refusal alone: a factory write asks no question first.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(!MainModule::ConfigurationModified);

        // The reset stops before a row changes.
        MessageBox::setNextAnswer(MessageBox::Yes);
        ResetCommandsPage();
        QCOMPARE(List()->Cell(0, 1), QString("X"));
        QCOMPARE(List()->Cell(3, 1), QString("W"));
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
    }

    void pageReset()
    {
        RemoteFixture fixture;
        QVERIFY(goRemote(fixture, "5.00"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ResetCommandsPage();
        // A single command covers the page, yet all twenty rows must then hold the factory record
        // of their own ID.
        QCOMPARE(fixture.relay.commands, QList<QByteArray>{"write=\"C\""});
        for (int row = 0; row < 20; ++row)
            QCOMPARE(Cells(row), Factory(List()->Cell(row, 0)));
        // The relay's road leaves the marks as they were.
        QCOMPARE(List()->CellTag(0, 0).value<QColor>(), Red);
        QCOMPARE(ModuleCommands::SelectedRow, 0);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(Window()->PagePanelGroups()->isEnabled());
    }
};

REMOTE_FIXTURE_TEST_MAIN(TestCommandsRelay)
#include "tst_relay.moc"
