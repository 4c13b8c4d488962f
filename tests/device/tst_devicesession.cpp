// The port list, the session end and the trace switch, against the
// simulated device.

#include "DeviceFixture.h"

#include "corvane/device/DeviceSession.h"
#include "corvane/device/SerialPortList.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QComboBox>
#include <QDir>
#include <QWidget>

using devsim::Fault;

// Drives MainModule's port list, trace switch and session end against a simulated device that
// DeviceFixture sets up before each test row and tears down after it. Results are read from the
// return value or the combo box, from MainModule's static fields, from the commands the simulator
// received and from the message boxes shown. The static fields outlive a single call, so a test
// first assigns the ones whose change it checks.
class TestDeviceSession : public QObject {
    Q_OBJECT
    DeviceFixture f;

private slots:
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }
    // Qt Test runs init() before each data row, not once per function. A failed QVERIFY here keeps
    // that row's test body from running without a device.
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void portListSelection_data();
    void portListSelection();
    void portListWithoutPorts();
    void remoteTracing_data();
    void remoteTracing();
    void endLocalSessionWithAnsweringDevice();
    void endLocalSessionWithSilentDevice();
};

// Extra ports, the chosen and the preferred port -> the row selected, named
// by its text ("None" for the last row).
void TestDeviceSession::portListSelection_data()
{
    QTest::addColumn<QString>("extraPorts");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("selected");

    // Names under the test's own folder that never exist: only the list is
    // looked at, and no other process can own such a port.
    const QString at = QDir::currentPath() + QStringLiteral("/dev");
    // The colon separates two names, so a working folder of /tmp/t gives
    // "/tmp/t/devA:/tmp/t/devB".
    const QString ports = at + QStringLiteral("A:") + at + QStringLiteral("B");
    QTest::newRow("nothing chosen or preferred") << ports << QString() << QString() << "None";
    // The search ignores case, but the row shows the name as listed: the upper-cased preference
    // still selects ".../devB".
    QTest::newRow("preferred, other case") << ports << QString() << (at + "B").toUpper() << at + "B";
    QTest::newRow("chosen wins over preferred") << ports << at + "A" << at + "B" << at + "A";
    // A chosen port that is missing does not fall back to the preferred one, although devB is in
    // the list.
    QTest::newRow("chosen port gone") << ports << at + "Gone" << at + "B" << "None";
    // Names differing only in case stay separate rows. "devDup" matches rows "devdup" and
    // "devDUP", and the later match is kept.
    QTest::newRow("two rows match: the later") << at + "dup:" + at + "x:" + at + "DUP" << at + "Dup" << QString()
                                               << at + "DUP";
}

void TestDeviceSession::portListSelection()
{
    QFETCH(QString, extraPorts);
    QFETCH(QString, current);
    QFETCH(QString, preferred);
    QFETCH(QString, selected);
    // The variable belongs to the whole process and has to be set before the list is filled.
    qputenv("EXTRA_SERIAL_PORTS", extraPorts.toLocal8Bit());
    MainModule::CurrentComPort = current;
    MainModule::PreferredComPort = preferred;
    // No combo box index can be -5, since Qt uses -1 for no selection, so the comparison below
    // passes only if the field was written during the fill.
    MainModule::CurrentSerialIndex = -5;

    // The local transfer window copies the selected index on every change.
    QComboBox combo;
    // Connected before the fill, because the changes made during it are the ones to be copied.
    connect(&combo, &QComboBox::currentIndexChanged, [](int index) { MainModule::CurrentSerialIndex = index; });
    MainModule::FillSerialPortList(&combo);

    // Ports of the machine itself are counted too, so the test does not depend on where it runs.
    // Two extra ports and none of its own give three rows, the last being the "None" text.
    const QStringList system = platform::SerialPortNames();
    QCOMPARE(combo.count(), system.size() + 1);
    QCOMPARE(combo.itemText(combo.count() - 1), ModuleDynamicConstant::KComPortNone(QString()));
    QCOMPARE(combo.currentText(), selected == QLatin1String("None") ? ModuleDynamicConstant::KComPortNone(QString()) : selected);
    QCOMPARE(MainModule::CurrentSerialIndex, combo.currentIndex());
    // The last row has index system.size(), which would be out of range for at().
    if (combo.currentIndex() < system.size())
        QCOMPARE(system.at(combo.currentIndex()), combo.currentText());
}

void TestDeviceSession::portListWithoutPorts()
{
    qputenv("EXTRA_SERIAL_PORTS", QByteArray());
    // Clearing the variable removes only the extra ports. Real ones cannot be hidden, so the test
    // is skipped there.
    if (!platform::SerialPortNames().isEmpty())
        QSKIP("this machine has serial ports of its own");
    // A preference that matches nothing must still leave the single row selected, index 0 and not
    // -1.
    MainModule::PreferredComPort = QStringLiteral("ttyS0");
    QComboBox combo;
    MainModule::FillSerialPortList(&combo);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentText(), ModuleDynamicConstant::KComPortNone(QString()));
}

// On or off, the device's answer -> the result.
void TestDeviceSession::remoteTracing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("reply"); // empty: the device's own answer; "-": silence
    QTest::addColumn<int>("result");
    QTest::newRow("on confirmed") << true << QByteArray() << 1;
    QTest::newRow("off confirmed") << false << QByteArray() << 0;
    // 105 confirms on and 106 confirms off; the code for the opposite state counts as failure, -1.
    QTest::newRow("on answered 106") << true << QByteArray("106:\r\n") << -1;
    QTest::newRow("off answered 105") << false << QByteArray("105:\r\n") << -1;
    // The code is found anywhere in the line, not just at its start.
    QTest::newRow("code inside a longer line") << true << QByteArray("TRACE 105 SET\r\n") << 1;
    QTest::newRow("silent device") << false << QByteArray("-") << -1;
}

void TestDeviceSession::remoteTracing()
{
    QFETCH(bool, on);
    QFETCH(QByteArray, reply);
    // An empty reply adds no fault, so the simulator answers by itself.
    if (reply == "-")
        f.device->addFault(DeviceFixture::fault(Fault::Silence));
    else if (!reply.isEmpty())
        f.device->addFault(DeviceFixture::fault(Fault::Reply, {}, 1, reply));
    // Starting in the opposite state makes each row ask for a real change.
    f.device->setTraceOn(!on);

    QTEST(MainModule::SetRemoteTracing(on), "result");
    // One command exactly: a wrong or absent answer causes no second try.
    QCOMPARE(f.device->receivedCommands(), QStringList{on ? QStringLiteral("at#tron") : QStringLiteral("at#troff")});
    // Failure is reported through the return value alone, without a message box.
    QVERIFY(platform::MessageBox::shownTexts().isEmpty());
}

void TestDeviceSession::endLocalSessionWithAnsweringDevice()
{
    // Trace starts off so that finding it on afterwards shows that at#tron took effect.
    f.device->setTraceOn(false);
    MainModule::SimPhonebookCapacity = 250;
    MainModule::FirmwareVersion = QStringLiteral("4.90");
    QWidget window;
    // A shape other than the default arrow shows that the window gets its own cursor back.
    window.setCursor(Qt::PointingHandCursor);

    MainModule::EndLocalSession(&window);

    // The whole list is compared, so order and number both count: trace on first, then the console
    // is closed.
    QCOMPARE(f.device->receivedCommands(), (QStringList{QStringLiteral("at#tron"), QStringLiteral("at#kend")}));
    QVERIFY(f.device->traceOn());
    QVERIFY(!f.device->consoleOpen());
    QCOMPARE(MainModule::SimPhonebookCapacity, 0);
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("5.00"));
    QCOMPARE(window.cursor().shape(), Qt::PointingHandCursor);
}

void TestDeviceSession::endLocalSessionWithSilentDevice()
{
    f.device->addFault(DeviceFixture::fault(Fault::Silence, {}, -1));
    MainModule::TransferAbort = true; // pending from before: cleared, not asked about
    QWidget window;

    MainModule::EndLocalSession(&window);

    // Silence after the first command does not hold back the second, and neither is repeated.
    QCOMPARE(f.device->receivedCommands(), (QStringList{QStringLiteral("at#tron"), QStringLiteral("at#kend")}));
    QVERIFY(!MainModule::TransferAbort);
    QVERIFY(platform::MessageBox::shownTexts().isEmpty());
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("5.00"));
    // No cursor was set on this window, so Qt's default arrow has to be back.
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestDeviceSession)
#include "tst_devicesession.moc"
