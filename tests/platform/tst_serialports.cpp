// The device port as both programs open it, on the simulated device's
// pseudo-terminal: what a line that goes away leaves behind.

#include "platform/EventPump.h"
#include "platform/SerialPorts.h"
#include "tests/platform/WakeUpCount.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QSerialPort>
#include <QTest>

using testsupport::kQuietWakeUpsPerSecond;
using testsupport::WakeUpsWhileWaiting;

namespace {

devsim::Fault replyTo(const QString &command, const QByteArray &text)
{
    devsim::Fault fault;
    fault.kind = devsim::Fault::Reply;
    fault.command = command;
    fault.text = text;
    return fault;
}

// Writes a command line and lets events run until the answer is in the
// port's buffer (read by nobody).
bool AnswerWaiting(QSerialPort &port, const char *command, qint64 bytes)
{
    port.write(QByteArray(command) + '\r');
    for (int i = 0; i < 200 && port.bytesAvailable() < bytes; ++i)
        platform::RunEvents(10);
    return port.bytesAvailable() == bytes;
}

} // namespace

class TestSerialPorts : public QObject {
    Q_OBJECT
private slots:
    void hungUpLineIsNoLongerWatched();
    void liveLineKeepsBeingWatched();
    void reopeningClearsTheFailure();
};

void TestSerialPorts::hungUpLineIsNoLongerWatched()
{
    devsim::DeviceSimulator device;
    QVERIFY(device.start());
    device.addFault(replyTo(QStringLiteral("ping"), "PONG\r\n"));
    QSerialPort port;
    QVERIFY(platform::OpenDevicePort(port, device.portPath()));
    QVERIFY(AnswerWaiting(port, "ping", 6));

    // The line goes right after a clear-to-send test, which a pseudo-terminal
    // fails: the failed read that tells the hang-up takes that failure for
    // its own reason (a reason that says "resource error" would have Qt stop
    // reading by itself).
    port.pinoutSignals();
    device.hangUp();
    QVERIFY(WakeUpsWhileWaiting(1000) < kQuietWakeUpsPerSecond);
    QVERIFY(platform::HasPortFailed(port));
    QVERIFY(!platform::IsClearToSend(port));
    // What had arrived before the line went is still there to be read, and
    // reading past it wakes nothing for long either.
    QVERIFY(port.isOpen());
    QCOMPARE(port.readAll(), QByteArray("PONG\r\n"));
    port.write("at\r");
    QVERIFY(WakeUpsWhileWaiting(1000) < kQuietWakeUpsPerSecond);
    QVERIFY(platform::HasPortFailed(port));
}

void TestSerialPorts::liveLineKeepsBeingWatched()
{
    devsim::DeviceSimulator device;
    QVERIFY(device.start());
    device.addFault(replyTo(QStringLiteral("ping"), "PONG\r\n"));
    device.addFault(replyTo(QStringLiteral("again"), "AGAIN\r\n"));
    QSerialPort port;
    QVERIFY(platform::OpenDevicePort(port, device.portPath()));
    // A pseudo-terminal has no modem lines: asking for them is an error of
    // the port, not of the line.
    QVERIFY(platform::IsClearToSend(port));
    QVERIFY(AnswerWaiting(port, "ping", 6));
    port.readAll();
    QVERIFY(!platform::HasPortFailed(port));
    QVERIFY(AnswerWaiting(port, "again", 7));
    QCOMPARE(port.readAll(), QByteArray("AGAIN\r\n"));
}

void TestSerialPorts::reopeningClearsTheFailure()
{
    devsim::DeviceSimulator gone;
    QVERIFY(gone.start());
    QSerialPort port;
    QVERIFY(platform::OpenDevicePort(port, gone.portPath()));
    gone.hangUp();
    QTRY_VERIFY(platform::HasPortFailed(port));
    port.close();
    QVERIFY(platform::HasPortFailed(port));

    devsim::DeviceSimulator device;
    QVERIFY(device.start());
    device.addFault(replyTo(QStringLiteral("ping"), "PONG\r\n"));
    QVERIFY(platform::OpenDevicePort(port, device.portPath()));
    QVERIFY(!platform::HasPortFailed(port));
    QVERIFY(platform::IsClearToSend(port));
    QVERIFY(AnswerWaiting(port, "ping", 6));
}

QTEST_GUILESS_MAIN(TestSerialPorts)
#include "tst_serialports.moc"
