#include "platform/SerialPorts.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QElapsedTimer>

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

bool OpenDevicePort(QSerialPort &port, const QString &name)
{
    if (port.isOpen())
        port.close();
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
