#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTimer;

namespace devsim {

// A serial line of a fixed speed between a program and a simulated device:
// a pseudo-terminal of its own, whose far end it joins to the device's
// port, carrying at most charactersPerSecond characters each way (115200
// baud, 8N1 is 11,520 characters a second). What the program writes waits in
// the line's buffers until the line has carried it, as on a real port. It
// runs on the event loop of the thread that made it, like the device.
class PacedLine : public QObject {
    Q_OBJECT
public:
    PacedLine(const QString &devicePort, int charactersPerSecond, QObject *parent = nullptr);
    ~PacedLine() override;

    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const { return m_master >= 0; }
    // The port the program opens.
    QString portPath() const { return m_portPath; }

    // Characters carried so far, each way.
    qint64 charactersToDevice() const { return m_toDevice.carried; }
    qint64 charactersFromDevice() const { return m_fromDevice.carried; }
    void resetCounts();

private:
    // One direction of the line.
    struct Direction {
        int from = -1;
        int to = -1;
        double credit = 0;
        QByteArray pending;
        qint64 carried = 0;
    };
    void tick();
    bool carry(Direction &direction, double seconds);

    QString m_devicePort;
    int m_rate;
    int m_master = -1;
    int m_slaveKeeper = -1;
    int m_device = -1;
    QString m_portPath;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    Direction m_toDevice;
    Direction m_fromDevice;
};

} // namespace devsim
