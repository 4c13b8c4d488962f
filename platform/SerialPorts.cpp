#include "platform/SerialPorts.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSocketNotifier>
#include <QVariant>

#include <poll.h>

namespace platform {

namespace {

// Listing the system's ports takes tens of milliseconds, and a device session
// asks for the list before every command it sends; one listing serves for a
// second. A port that has gone meanwhile fails to open all the same.
QStringList SystemPortNames()
{
    static QStringList names;
    static QElapsedTimer age;
    if (!age.isValid() || age.elapsed() > 1000) {
        names.clear();
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : ports)
            names.append(info.portName());
        age.start();
    }
    return names;
}

const char kFailedMark[] = "devicePortFailed";
const char kWatchedMark[] = "devicePortWatched";

// Whether the port's line reports a hang-up or an error of its own.
bool LineHungUp(const QSerialPort &port)
{
    const qintptr handle = port.handle();
    if (handle < 0)
        return false;
    pollfd line{int(handle), 0, 0};
    return ::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// A hung-up line is readable for good: each read finds nothing and the port
// reports a read error, over and over. The port's notifiers are its own
// children; once they are off, nothing wakes the program for this line.
// (A later read past what was received turns the read notifier on again; its
// one error then turns it off again.)
void StopWatchingLine(QSerialPort &port)
{
    port.setProperty(kFailedMark, true);
    const QList<QSocketNotifier *> notifiers = port.findChildren<QSocketNotifier *>();
    for (QSocketNotifier *notifier : notifiers)
        notifier->setEnabled(false);
}

void WatchForFailure(QSerialPort &port)
{
    if (port.property(kWatchedMark).toBool())
        return;
    port.setProperty(kWatchedMark, true);
    QObject::connect(&port, &QSerialPort::errorOccurred, &port, [&port](QSerialPort::SerialPortError error) {
        const bool lineError = error == QSerialPort::ReadError || error == QSerialPort::WriteError
            || error == QSerialPort::ResourceError;
        if (lineError && port.isOpen() && LineHungUp(port))
            StopWatchingLine(port);
    });
}

} // namespace

QStringList SerialPortNames()
{
    QStringList names = SystemPortNames();
    const QString extra = qEnvironmentVariable("EXTRA_SERIAL_PORTS");
    for (const QString &name : extra.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

bool IsClearToSend(QSerialPort &port)
{
    if (port.property(kFailedMark).toBool())
        return false;
    const QSerialPort::PinoutSignals pins = port.pinoutSignals();
    if (port.error() != QSerialPort::NoError) {
        // A lost device is no clear-to-send; leave its error for the caller.
        if (IsFatalSerialError(port.error()))
            return false;
        port.clearError();
        return true;
    }
    // A port that reports no line at all is one without modem lines.
    if (pins == QSerialPort::NoSignal)
        return true;
    return pins.testFlag(QSerialPort::ClearToSendSignal);
}

bool IsFatalSerialError(int error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::ResourceError:
    case QSerialPort::NotOpenError:
        return true;
    default:
        return false;
    }
}

bool HasPortFailed(const QSerialPort &port)
{
    return port.property(kFailedMark).toBool() || IsFatalSerialError(port.error());
}

bool OpenDevicePort(QSerialPort &port, const QString &name)
{
    if (port.isOpen())
        port.close();
    port.setProperty(kFailedMark, false);
    WatchForFailure(port);
    port.setPortName(name);
    port.setBaudRate(QSerialPort::Baud115200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::HardwareControl);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal has no modem lines; that is not a failure.
    port.setDataTerminalReady(true);
    port.clearError();
    return true;
}

} // namespace platform
