// The Channels records in Remote mode through the loopback relay: record
// writes, factory records and the page reset.
#include "tests/pages-channels/ChannelsFixture.h"

#include "corvane/pages/channels/ChannelsOperations.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/shell/FrameControls.h"
#include "platform/PictureCache.h"
#include "tests/remote/RemoteFixture.h"

#include <QLineEdit>

using namespace channelstest;
using platform::MessageBox;
using testsupport::FakeRelay;

namespace {

const QString RelayId = QStringLiteral("4455667");
const QString Password = QStringLiteral("5827");
const QColor Red(0xFF, 0x00, 0x00);

// A logged-in relay and the Channels page of an Orvel configuration in
// Remote mode from firmware 5.
void Connect(RemoteFixture &fixture)
{
    fixture.relay.addDevice(RelayId, Password, "Orvel\rS001,A,1");
    QVERIFY(RelayLogin(RelayId, Password).startsWith(QLatin1String("Orvel")));
    OpenWindow();
    Reset();
    MainModule::ConnectionMode = 3;
    MainModule::FirmwareVersion = QStringLiteral("5.00");
}

} // namespace

class TestChannelsRelay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    }

    void recordGoesThroughTheRelay()
    {
        RemoteFixture fixture;
        Connect(fixture);
        List()->SetCellTag(1, 0, Red);
        Show("H002");
        W()->TFChannelsDigitalInputsEditName()->setText("Back door");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleChannels::WriteChannelsRecord();
        QCOMPARE(fixture.relay.commands,
                 QList<QByteArray>{"write=\"H002,DIGITAL INPUT I2,1,Back door,3,0,0,I2\""});
        QCOMPARE(Cells("H002").value(3), QString("Back door"));
        QVERIFY(List()->CellTag(1, 0).toString().isEmpty());
        QVERIFY(MainModule::ConfigurationModified);

        // A comma or a double quote (here in a label from a file) goes to
        // the relay escaped as to the device; the row keeps the plain text.
        fixture.relay.commands.clear();
        List()->SetCell(1, 1, "IN, \"2\"");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleChannels::WriteChannelsRecord();
        QCOMPARE(fixture.relay.commands,
                 QList<QByteArray>{"write=\"H002,IN\\2C \\222\\22,1,Back door,3,0,0,I2\""});
        QCOMPARE(Cells("H002").value(1), QString("IN, \"2\""));

        // A busy queue leaves the row as it was.
        MainModule::ConfigurationModified = false;
        fixture.relay.setFault(FakeRelay::Fault::CommandCAN);
        W()->TFChannelsDigitalInputsEditName()->setText("Side door");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleChannels::WriteChannelsRecord();
        QCOMPARE(MessageBox::lastShownText(), QString("Too many commands are waiting to be fetched by remote device"));
        QCOMPARE(Cells("H002").value(3), QString("Back door"));
        QVERIFY(!MainModule::ConfigurationModified);
    }

    // A factory record travels as its bare ID; the reset as the page letter,
    // after which the rows take the factory records and keep their marks.
    void factoryRecordsThroughTheRelay()
    {
        RemoteFixture fixture;
        Connect(fixture);
        List()->SetCell(4, 3, "Changed");
        QVERIFY(ModuleChannels::WriteDefaultChannelsRecord(4));
        QCOMPARE(fixture.relay.commands.value(0), QByteArray("write=\"H005\""));
        QCOMPARE(List()->Cell(4, 3), QString("I5"));

        List()->SetCell(6, 3, "Changed");
        List()->SetCellTag(6, 0, Red);
        // The label and the last field come back too.
        List()->SetCell(6, 1, "Renamed");
        const int pulse = RowOf("H019");
        List()->SetCell(pulse, 14, "Changed");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleChannels::ResetChannelsPage();
        QCOMPARE(fixture.relay.commands.value(1), QByteArray("write=\"H\""));
        QCOMPARE(fixture.relay.commands.size(), 2);
        QCOMPARE(List()->Cell(6, 3), QString("I7"));
        QCOMPARE(List()->Cell(6, 1), QString("DIGITAL INPUT I7"));
        QCOMPARE(Cells("H019"), (QStringList{"H019", "PULSE COUNTER P2", "0", "P2", "0", "0", "0", "0", "0", "0", "100",
                                             "1", "0", "CNT", "P2"}));
        QCOMPARE(List()->CellTag(6, 0).value<QColor>(), Red);
        QCOMPARE(ModuleChannels::SelectedRow, 0);
        QVERIFY(MainModule::ConfigurationModified);
    }
};

REMOTE_FIXTURE_TEST_MAIN(TestChannelsRelay)
#include "tst_relay.moc"
