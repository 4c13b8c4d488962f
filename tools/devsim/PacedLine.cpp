/*
 * Joins a pseudo-terminal to a device port and passes bytes both ways at a limited rate. start()
 * opens both ends and starts a millisecond timer; each tick turns the elapsed time into credit,
 * and carry() spends one credit per byte moved. stop() closes everything and runs from the
 * destructor, after a failed device open and when either end reports an error.
 */
#include "tools/devsim/PacedLine.h"

#include "tools/devsim/PseudoTerminal.h"

#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace devsim {

PacedLine::PacedLine(const QString &devicePort, int charactersPerSecond, QObject *parent)
    : QObject(parent), m_devicePort(devicePort), m_rate(charactersPerSecond > 0 ? charactersPerSecond : 11520)
{
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &PacedLine::tick);
}

PacedLine::~PacedLine() { stop(); }

bool PacedLine::start(QString *error)
{
    if (isRunning())
        return true;
    PseudoTerminal terminal;
    if (!OpenPseudoTerminal(&terminal, error))
        return false;
    // Stored before the device port is opened, so that stop() can close both if that open fails.
    m_master = terminal.master;
    m_slaveKeeper = terminal.slaveKeeper;
    m_portPath = terminal.slavePath;
    m_device = ::open(m_devicePort.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_device < 0) {
        // The error text is made before stop(), whose close calls may change errno.
        if (error)
            *error = SystemError("open device port");
        stop();
        return false;
    }
    MakeRaw(m_device);

    m_toDevice = Direction();
    m_toDevice.from = m_master;
    m_toDevice.to = m_device;
    m_fromDevice = Direction();
    m_fromDevice.from = m_device;
    m_fromDevice.to = m_master;
    m_clock.start();
    m_lastTick = m_clock.nsecsElapsed();
    m_timer->start();
    return true;
}

void PacedLine::stop()
{
    if (m_timer)
        m_timer->stop();
    for (int *fd : {&m_device, &m_slaveKeeper, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    // The directions hold copies of the closed descriptors, whose numbers the system may reuse.
    // The counts stay readable until the next start() or resetCounts().
    m_toDevice.from = m_toDevice.to = m_fromDevice.from = m_fromDevice.to = -1;
}

void PacedLine::resetCounts()
{
    m_toDevice.carried = 0;
    m_fromDevice.carried = 0;
}

void PacedLine::tick()
{
    // Credit follows measured time, so a late tick catches up: at 11,520 a second, 5 ms gives 57.6
    // characters.
    const qint64 now = m_clock.nsecsElapsed();
    const double seconds = double(now - m_lastTick) / 1e9;
    m_lastTick = now;
    if (!carry(m_toDevice, seconds) || !carry(m_fromDevice, seconds))
        stop();
}

bool PacedLine::carry(Direction &direction, double seconds)
{
    // Fractions carry over: at 11,520 a second, 1 ms gives 11.52, so 11 bytes go and 0.52 stays;
    // the next such tick has 12.04 and sends 12.
    direction.credit += seconds * m_rate;
    while (direction.credit >= 1) {
        if (direction.pending.isEmpty()) {
            char buffer[4096];
            const int wanted = int(qMin<double>(direction.credit, sizeof buffer));
            const ssize_t n = ::read(direction.from, buffer, size_t(wanted));
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false; // the device has gone: so has the line
            if (n <= 0) {
                // Nothing to send: an idle line saves up no time.
                direction.credit = qMin(direction.credit, 1.0);
                return true;
            }
            direction.pending = QByteArray(buffer, int(n));
        }
        const int allowed = int(qMin<double>(direction.credit, direction.pending.size()));
        const ssize_t written = ::write(direction.to, direction.pending.constData(), size_t(allowed));
        if (written <= 0)
            return written == 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        // A short write leaves the rest pending, and nothing new is read until it has gone, which
        // keeps the bytes in order.
        direction.pending.remove(0, int(written));
        direction.credit -= double(written);
        direction.carried += written;
    }
    return true;
}

} // namespace devsim
