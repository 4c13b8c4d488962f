/*
 * Plays a small line-based login and command server on two local TCP ports, so a client can be run
 * against known answers and chosen faults. Bytes from a socket are gathered into lines, and the
 * first character of each line decides whether it counts as an upload, a command or a login. Each
 * line is recorded before it is answered, so silent faults still leave a trace. Devices, fault and
 * delay are shared by both ports and read when a line arrives, so they must be set before the
 * client sends.
 */
#include "tests/support/FakeRelay.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

namespace {
constexpr char EOT = 4, ACK = 6, DLE = 16, NAK = 21, CAN = 24, EM = 25;

QByteArray checksumOf(const QByteArray &text)
{
    // The cast keeps bytes above 127 positive where char is signed. The result is lower-case hex
    // without leading zeros: "AB" gives 65 + 66 = 131, so "83".
    quint32 sum = 0;
    for (const char c : text)
        sum += quint8(c);
    return QByteArray::number(sum, 16);
}
} // namespace

FakeRelay::FakeRelay()
{
    for (int index = 0; index < 2; ++index) {
        auto *server = new QTcpServer(this);
        // Port 0 lets the system pick a free port, which port() reports afterwards.
        server->listen(QHostAddress::LocalHost, 0);
        connect(server, &QTcpServer::newConnection, this, [this, server, index] {
            while (QTcpSocket *socket = server->nextPendingConnection()) {
                m_clients.append(socket);
                socket->setProperty("buffer", QByteArray());
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] { serve(socket, index); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    m_clients.removeAll(socket);
                    // Deletion is deferred because the socket is still emitting the signal being
                    // handled.
                    socket->deleteLater();
                });
            }
        });
        m_servers[index] = server;
    }
}

FakeRelay::~FakeRelay() = default;

quint16 FakeRelay::port(int index) const { return m_servers[index]->serverPort(); }

void FakeRelay::addDevice(const QString &webId, const QString &password, const QByteArray &reply)
{
    // Replacing an entry with the same id keeps ids unique, so a login can match one device at
    // most.
    for (Device &device : m_devices) {
        if (device.webId == webId) {
            device = Device{webId, password, reply};
            return;
        }
    }
    m_devices.append(Device{webId, password, reply});
}

void FakeRelay::setFault(Fault fault, int portMask, const QByteArray &errorText)
{
    m_fault = fault;
    m_faultMask = portMask;
    m_errorText = errorText;
}

void FakeRelay::dropConnections()
{
    // Works on a copy, since abort() can emit disconnected at once and its handler removes the
    // socket from m_clients.
    const QList<QTcpSocket *> clients = m_clients;
    for (QTcpSocket *socket : clients)
        socket->abort();
}

FakeRelay::Fault FakeRelay::faultOn(int portIndex) const
{
    // Bit 0 stands for port index 0 and bit 1 for index 1, so a mask of 2 affects the second port
    // alone and 3 affects both.
    return (m_faultMask & (1 << portIndex)) ? m_fault : Fault::None;
}

void FakeRelay::serve(QTcpSocket *socket, int portIndex)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    int end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        handleLine(socket, portIndex, line);
    }
    // An unfinished line waits here for the next readyRead, as TCP may split a line anywhere.
    socket->setProperty("buffer", buffer);
}

void FakeRelay::answerLine(QTcpSocket *socket, Fault fault, char byte)
{
    // The socket may be deleted before a timer fires; the guarded pointer is then null and nothing
    // is written.
    QPointer<QTcpSocket> guarded(socket);
    if (fault == Fault::AnswerSplit) {
        socket->write("QUE");
        socket->flush();
        QTimer::singleShot(150, this, [guarded, byte] {
            if (guarded)
                guarded->write("UED" + QByteArray(1, byte));
        });
        return;
    }
    if (fault == Fault::CommandLate) {
        QTimer::singleShot(2500, this, [this, guarded, byte] {
            if (!guarded)
                return;
            guarded->write(QByteArray(1, byte));
            guarded->flush();
            ++lateAnswersSent;
        });
        return;
    }
    writeEndByte(socket, byte);
}

void FakeRelay::writeEndByte(QTcpSocket *socket, char byte)
{
    if (m_endByteDelayMs <= 0) {
        socket->write(QByteArray(1, byte));
        return;
    }
    // Pushes out what is already queued, so the delayed byte travels apart from it.
    socket->flush();
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(m_endByteDelayMs, this, [guarded, byte] {
        if (guarded)
            guarded->write(QByteArray(1, byte));
    });
}

void FakeRelay::handleLine(QTcpSocket *socket, int portIndex, const QByteArray &line)
{
    const Fault fault = faultOn(portIndex);
    if (line.startsWith('$')) {
        uploads.append(line.mid(1));
        answerLine(socket, fault, fault == Fault::UploadOther ? NAK : EOT);
        return;
    }
    if (line.startsWith('!')) {
        commands.append(line.mid(1));
        if (fault == Fault::CommandSilent)
            return;
        answerLine(socket, fault, fault == Fault::CommandCAN ? CAN : fault == Fault::CommandOther ? DLE : ACK);
        return;
    }
    loginLines.append(line);
    loginPorts.append(port(portIndex));
    if (fault == Fault::LoginSilent)
        return;
    if (fault == Fault::LoginEM) {
        socket->write(QByteArray(1, EM));
        return;
    }
    if (fault == Fault::ErrorReply) {
        socket->write("ERROR:" + m_errorText + QByteArray(1, EOT));
        return;
    }
    const QList<QByteArray> fields = line.split(',');
    for (const Device &device : m_devices) {
        if (fields.value(0) != device.webId.toLatin1())
            continue;
        const QByteArray password = device.password.toLatin1();
        // The sum covers id and password joined without the comma. value() yields an empty array
        // for a missing field, so a short line is refused, not read out of range.
        if (fields.value(1) != password || fields.value(2) != checksumOf(fields.value(0) + password)) {
            writeEndByte(socket, NAK);
            return;
        }
        // With a delay set, EOT is left off here and follows later through writeEndByte().
        const QByteArray reply = device.reply + "\r" + QByteArray(1, ACK)
            + (m_endByteDelayMs > 0 ? QByteArray() : QByteArray(1, EOT));
        // Rounding up this way never gives more than m_pieces parts: 10 bytes in 3 pieces makes 4,
        // 4 and 2.
        const int pieceSize = qMax(1, int(reply.size() / m_pieces) + 1);
        for (int at = 0; at < reply.size(); at += pieceSize) {
            socket->write(reply.mid(at, pieceSize));
            socket->flush();
            socket->waitForBytesWritten(100);
        }
        if (m_endByteDelayMs > 0)
            writeEndByte(socket, EOT);
        return;
    }
    writeEndByte(socket, DLE);
}

} // namespace testsupport
