#pragma once

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

// Counts how often the thread's event loop wakes up while it lives: a
// program that waits quietly wakes for its timers and input only, one that
// spins wakes all the time.
class WakeUpCount {
public:
    WakeUpCount()
    {
        m_connection = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                        [this] { ++m_count; });
    }
    ~WakeUpCount() { QObject::disconnect(m_connection); }
    WakeUpCount(const WakeUpCount &) = delete;
    WakeUpCount &operator=(const WakeUpCount &) = delete;

    int count() const { return m_count; }

private:
    QMetaObject::Connection m_connection;
    int m_count = 0;
};

// Lets events run for ms milliseconds, as a modal box does while it stands
// open, and returns how many times the event loop woke meanwhile.
inline int WakeUpsWhileWaiting(int ms)
{
    WakeUpCount wakeUps;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return wakeUps.count();
}

// A second of quiet waiting wakes the loop for the timers that run meanwhile
// (a few every second); a spinning line wakes it hundreds of thousands of times.
constexpr int kQuietWakeUpsPerSecond = 100;

} // namespace testsupport
