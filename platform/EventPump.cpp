#include "platform/EventPump.h"

#include <QEventLoop>
#include <QIODevice>
#include <QTimer>

namespace platform {

void RunEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

void RunEventsUntilInput(QIODevice &device, int ms)
{
    if (device.bytesAvailable() > 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    QObject::connect(&device, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&device, &QIODevice::readChannelFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace platform
