#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace testsupport {

// Runs act once, as soon as ready() holds, from whatever event loop runs
// then (a modal window's or a device exchange's own included): ready() is
// asked every few milliseconds. When it has not held within giveUpMs,
// giveUp runs instead (closing a window left open, say), so that a failing
// test ends rather than hangs. The watch ends with the object, so it never
// reaches into a later test.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act, std::function<void()> giveUp = {},
              int giveUpMs = 30000)
        : m_ready(std::move(ready)), m_act(std::move(act)), m_giveUp(std::move(giveUp)), m_deadline(giveUpMs)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
        m_timer.start();
    }
    WhenReady(const WhenReady &) = delete;
    WhenReady &operator=(const WhenReady &) = delete;

    bool acted() const { return m_acted; }
    bool gaveUp() const { return m_gaveUp; }

private:
    void check()
    {
        // act may run an event loop of its own; the watch is over by then.
        if (m_ready()) {
            m_timer.stop();
            m_acted = true;
            m_act();
        } else if (m_deadline.hasExpired()) {
            m_timer.stop();
            m_gaveUp = true;
            if (m_giveUp)
                m_giveUp();
        }
    }

    std::function<bool()> m_ready;
    std::function<void()> m_act;
    std::function<void()> m_giveUp;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_acted = false;
    bool m_gaveUp = false;
};

// Runs giveUp once after giveUpMs, unless the object has gone by then: a
// guard that closes a modal window a failing test left open.
class GiveUpAfter : public WhenReady {
public:
    GiveUpAfter(int giveUpMs, std::function<void()> giveUp)
        : WhenReady([] { return false; }, {}, std::move(giveUp), giveUpMs)
    {
    }
};

// Runs what the event queue holds, and what that posts in turn, for a
// number of rounds: enough for a chain of deferred calls (a refused field
// taking the focus back, say) to have shown what it does, without waiting a
// time that a loaded machine may overrun.
inline void RunPendingEvents(int rounds = 20)
{
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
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
