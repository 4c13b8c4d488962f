#pragma once

#include "corvane/records/MainModule.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/support/TestFolder.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

// The simulated device as the page tests use it in Local mode: on its own
// pseudo-terminal, offered in the serial port list, its console open.
// Header only: the tests that use it link the program's code and the
// simulator themselves.
namespace testsupport {

// A started device whose port the program offers; nullptr when it did not
// start.
inline std::unique_ptr<devsim::DeviceSimulator> StartOfferedDevice()
{
    auto device = std::make_unique<devsim::DeviceSimulator>();
    if (!device->start())
        return nullptr;
    device->setConsoleOpen(true);
    qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
    return device;
}

// Local mode on the device's port; false when the port is not offered.
inline bool UseInLocalMode(const devsim::DeviceSimulator &device)
{
    MainModule::ConnectionMode = 2;
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(device.portPath()));
    MainModule::CurrentComPort = device.portPath();
    return MainModule::CurrentSerialIndex >= 0;
}

// The Local session's port is still listed but no longer opens, as when the
// adapter is pulled: a name in the test program's own folder that never
// exists, so that no other program's terminal can answer in its place.
inline void UnplugSessionPort()
{
    const QString gone = TestFolder() + QStringLiteral("/unplugged-adapter");
    qputenv("EXTRA_SERIAL_PORTS", QFile::encodeName(gone));
    MainModule::CurrentComPort = gone;
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(gone));
}

// Answers Yes as often as asked, runs the operation and gives what the
// device received meanwhile.
inline QStringList RunAnsweringYes(devsim::DeviceSimulator &device, const std::function<void()> &operation,
                                   int yeses = 1)
{
    device.clearReceived();
    for (int i = 0; i < yeses; ++i)
        platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    operation();
    return device.receivedCommands();
}

// A fault of the given kind on the commands that begin with `command`.
inline devsim::Fault FaultOn(devsim::Fault::Kind kind, const QString &command, const QByteArray &text = {})
{
    devsim::Fault f;
    f.kind = kind;
    f.command = command;
    f.text = text;
    return f;
}

// The device's answer to the commands that begin with `command`, in pieces
// of pieceSize bytes 30 ms apart: an exchange that stays under way long
// enough for a test to act during it.
inline devsim::Fault SlowAnswer(const QString &command, int pieceSize)
{
    devsim::Fault slow = FaultOn(devsim::Fault::Split, command);
    slow.pieceSize = pieceSize;
    slow.pieceDelayMs = 30;
    return slow;
}

// The device's two refusals of a record write, as the rows of a case's data:
// "kind" and "answer" say how the device refuses (ArmWriteRefusal),
// "message" is what the program then shows.
inline void AddWriteRefusalRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("OK without the echo") << int(devsim::Fault::Reply) << QByteArray("OK\r\n") << "ERROR!\n'OK'";
    QTest::newRow("error line") << int(devsim::Fault::ErrorLine) << QByteArray("+CME ERROR: 10")
                                << "ERROR!\n'+CME ERROR: 10'";
}

// The device refuses its next "at#write" as the current data row says.
inline void ArmWriteRefusal(devsim::DeviceSimulator &device)
{
    QFETCH(int, kind);
    QFETCH(QByteArray, answer);
    device.addFault(FaultOn(devsim::Fault::Kind(kind), "at#write", answer));
}

} // namespace testsupport
