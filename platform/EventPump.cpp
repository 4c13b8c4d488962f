#include "platform/EventPump.h"

#include <QEventLoop>
#include <QIODevice>
#include <QTimer>

namespace platform {

namespace {

bool programEnding = false;

// Runs loop; an event loop that returns -1 at once was not let run: the
// application has been told to exit.
void Run(QEventLoop &loop)
{
    if (loop.exec() == -1)
        programEnding = true;
}

} // namespace

void RunEvents(int ms)
{
    if (programEnding)
        return;
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    Run(loop);
}

void RunEventsUntilInput(QIODevice &device, int ms)
{
    if (programEnding || device.bytesAvailable() > 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    QObject::connect(&device, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&device, &QIODevice::readChannelFinished, &loop, &QEventLoop::quit);
    Run(loop);
}

bool ProgramEnding() { return programEnding; }

void SetProgramEnding(bool ending) { programEnding = ending; }

} // namespace platform
