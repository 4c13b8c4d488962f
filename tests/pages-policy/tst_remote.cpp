// The Policy page's writes through the relay in Remote mode from firmware 5,
// against the loopback relay: one record, a factory record by its ID, the
// whole page, and a relay that refuses.
#include "tests/pages-policy/PolicyFixture.h"
#include "tests/remote/RemoteFixture.h"

#include "corvane/pages/common/RecordExchange.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/shell/App.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace policytest;

namespace {

const QString RelayId = QStringLiteral("4455667");
const QString Password = QStringLiteral("5827");

// A Remote session with the relay logged in to an Orvel, a fresh Policy page
// and the given firmware.
bool StartRelaySession(RemoteFixture &fixture, const QString &firmware)
{
    fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
    if (!RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")))
        return false;
    Fresh();
    MainModule::ConnectionMode = 3;
    MainModule::FirmwareVersion = firmware;
    return true;
}

} // namespace

class TestPolicyRemote : public QObject {
    Q_OBJECT

private slots:
    void relayWrites()
    {
        RemoteFixture fixture;
        QVERIFY(StartRelaySession(fixture, QStringLiteral("5")));

        // The fields go escaped, so that a comma cannot split a field.
        SetRecord("P006", "X,0,T");
        List()->SetCell(RowOf("P006"), 1, "SMS, IN");
        Show("P006");
        WriteShown();
        QCOMPARE(fixture.relay.commands.value(0), QByteArray("write=\"P006,SMS\\2C IN,0,T\""));
        QCOMPARE(List()->Cell(RowOf("P006"), 1), QString("SMS, IN"));
        QVERIFY(MainModule::ConfigurationModified);

        // A factory record goes by its ID alone; the row takes the table.
        QVERIFY(ModulePolicy::WriteDefaultPolicyRecord(RowOf("P006")));
        QCOMPARE(fixture.relay.commands.value(1), QByteArray("write=\"P006\""));
        QCOMPARE(Line("P006"), QString("P006,INCOMING SMS,0,SMS FROM"));

        // The whole page by its letter; the rows' marks stay.
        SetRecord("P020", "X,01,,");
        List()->SetCellTag(RowOf("P004"), 0, Red);
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModulePolicy::ResetPolicyPage();
        QCOMPARE(fixture.relay.commands.size(), 3);
        QCOMPARE(fixture.relay.commands.value(2), QByteArray("write=\"P\""));
        QCOMPARE(Line("P020"), QString("P020,TAMSEL 10,,,"));
        QVERIFY(RecordExchange::IsChangeMark(List()->CellTag(RowOf("P004"), 0)));
        QCOMPARE(ModulePolicy::SelectedRow, 0);

        // A refusal by the relay leaves the row.
        fixture.relay.setFault(testsupport::FakeRelay::Fault::CommandCAN);
        MainModule::ConfigurationModified = false;
        Show("P006");
        W()->TFPolicySmsInEditTrace()->setText("NEW");
        WriteShown();
        QCOMPARE(List()->Cell(RowOf("P006"), 3), QString("SMS FROM"));
        QVERIFY(!MainModule::ConfigurationModified);
        QCOMPARE(MessageBox::lastShownText(), ModuleDynamicConstant::KErrorQueueBusy(MainModule::Language));
    }

    // A rule goes to the relay from firmware 5 (and with an empty version)
    // with its four cells escaped as the device write has them; below
    // firmware 5 nothing is sent and the row takes the rule.
    void tamselThroughTheRelay_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("sent");
        QTest::newRow("firmware 5") << "5" << true;
        QTest::newRow("no version") << "" << true;
        QTest::newRow("firmware 4.99") << "4.99" << false;
    }
    void tamselThroughTheRelay()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, sent);
        RemoteFixture fixture;
        QVERIFY(StartRelaySession(fixture, firmware));
        SetRecord("P011", "Door,0521,,at#out1=1");
        List()->SetCellTag(RowOf("P011"), 0, Red);
        Show("P011");
        W()->TFPolicyTamselEditName()->setText("Door, back");
        W()->TFPolicyEditTamselTrace()->setText("TR");
        W()->TextAreaPolicyEditTamselATCommand()->setPlainText("at#out1=1,\"x\"");
        WriteShown();
        if (sent) {
            QCOMPARE(fixture.relay.commands.size(), 1);
            QCOMPARE(fixture.relay.commands.value(0),
                     QByteArray("write=\"P011,Door\\2C back,0521,TR,at#out1=1\\2C\\22x\\22\""));
        } else {
            QVERIFY(fixture.relay.commands.isEmpty());
        }
        QCOMPARE(List()->Cell(RowOf("P011"), 1), QString("Door, back"));
        QCOMPARE(List()->Cell(RowOf("P011"), 4), QString("at#out1=1,\"x\""));
        QVERIFY(!RecordExchange::IsChangeMark(List()->CellTag(RowOf("P011"), 0)));
        QVERIFY(MainModule::ConfigurationModified);

        // A refusal by the relay leaves the row and its mark.
        if (!sent)
            return;
        fixture.relay.setFault(testsupport::FakeRelay::Fault::CommandCAN);
        MainModule::ConfigurationModified = false;
        List()->SetCellTag(RowOf("P011"), 0, Red);
        W()->TFPolicyEditTamselTrace()->setText("NEW");
        WriteShown();
        QCOMPARE(List()->Cell(RowOf("P011"), 3), QString("TR"));
        QVERIFY(RecordExchange::IsChangeMark(List()->CellTag(RowOf("P011"), 0)));
        QVERIFY(!MainModule::ConfigurationModified);
    }

    // The web link of firmware 5 goes escaped like every other relay write.
    void webLinkV500ThroughTheRelay()
    {
        RemoteFixture fixture;
        QVERIFY(StartRelaySession(fixture, QStringLiteral("5")));
        SetRecord("P008", "L,0,48,T");
        List()->SetCell(RowOf("P008"), 1, "WEB, \"LINK\"");
        Show("P008");
        QCOMPARE(W()->PagePanelPolicy()->Value(), 8);
        W()->TFPolicyWebEditTraceV500()->setText("T2");
        WriteShown();
        QCOMPARE(fixture.relay.commands.size(), 1);
        QCOMPARE(fixture.relay.commands.value(0), QByteArray("write=\"P008,WEB\\2C \\22LINK\\22,0,48,T2\""));
        QCOMPARE(Line("P008"), QString("P008,WEB\\2C \\22LINK\\22,0,48,T2"));
        QVERIFY(MainModule::ConfigurationModified);
    }
};

int main(int argc, char *argv[])
{
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    TestPolicyRemote test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remote.moc"
