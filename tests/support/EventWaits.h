#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace testsupport {

// Runs action once, from the event loop (the waits of the program under
// test included), as soon as ready() holds: ready() is checked every few
// milliseconds. Nothing runs once context has gone, so an action that
// refers to a test's locals takes an object of that test as its context.
inline void WhenReady(QObject *context, std::function<bool()> ready, std::function<void()> action)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, ready = std::move(ready), action = std::move(action)] {
                         if (!ready())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         action();
                     });
    timer->start();
}

// Runs action once, right when the simulated device receives its first
// command line that begins with prefix (without regard to case): the
// program has written the command and waits for the answer. Nothing runs
// once context has gone.
template <typename Device>
void OnFirstCommand(Device *device, const QString &prefix, QObject *context, std::function<void()> action)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(device, &Device::commandReceived, context,
                                   [connection, prefix, action = std::move(action)](const QString &command) {
                                       if (!*connection || !command.startsWith(prefix, Qt::CaseInsensitive))
                                           return;
                                       QObject::disconnect(*connection);
                                       *connection = QMetaObject::Connection();
                                       action();
                                   });
}

} // namespace testsupport
