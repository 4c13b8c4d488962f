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

using namespace policytest;

namespace {

const QString RelayId = QStringLiteral("4455667");
const QString Password = QStringLiteral("5827");

} // namespace

class TestPolicyRemote : public QObject {
    Q_OBJECT

private slots:
    void relayWrites()
    {
        RemoteFixture fixture;
        fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
        QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
        Fresh();
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = QStringLiteral("5");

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
};

int main(int argc, char *argv[])
{
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    TestPolicyRemote test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remote.moc"
