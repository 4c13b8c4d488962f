/*
 * Ends a local session and switches tracing, both through SendDeviceCommand with a CR as the
 * expected ending. Neither looks at its result code; SetRemoteTracing judges by the number in
 * LastReply.
 */
#include "corvane/device/DeviceSession.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/records/MainModule.h"
#include "platform/EventPump.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace MainModule {

void EndLocalSession(QWidget *window)
{
    SimPhonebookCapacity = 0;
    // The exchanges let events run, so the window may be deleted before its cursor is restored.
    QPointer<QWidget> guarded(window);
    // A window without a cursor of its own must be unset afterwards, or it would stop following
    // its parent's.
    const bool hadCursor = window && window->testAttribute(Qt::WA_SetCursor);
    const QCursor before = window ? window->cursor() : QCursor();
    if (window)
        window->setCursor(Qt::WaitCursor);
    // A leftover request would make the first exchange ask whether to abandon it.
    TransferAbort = false;

    SendDeviceCommand(QStringLiteral("at#tron\r"), QStringLiteral("\r"), 1500, 0, false);
    platform::RunEvents(100);
    SendDeviceCommand(QStringLiteral("at#kend\r"), QStringLiteral("\r"), 1500, 0, false);
    platform::RunEvents(100);

    if (guarded) {
        if (hadCursor)
            guarded->setCursor(before);
        else
            guarded->unsetCursor();
    }
    FirmwareVersion = QStringLiteral("5.00");
}

int SetRemoteTracing(bool on)
{
    const QString command = QStringLiteral("at#tr") + (on ? QStringLiteral("on") : QStringLiteral("off")) + QLatin1Char('\r');
    SendDeviceCommand(command, QStringLiteral("\r"), 3000, 0, false);
    if (on)
        return LastReply.contains(QLatin1String("105")) ? 1 : -1;
    return LastReply.contains(QLatin1String("106")) ? 0 : -1;
}

} // namespace MainModule
