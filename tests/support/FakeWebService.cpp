/*
 * Turns bytes arriving on a loopback port into logged requests and scripted or usual answers. Each
 * readyRead runs serve(), which gathers a socket's bytes until one request is complete, logs it,
 * looks up the script for its path and passes status and page to answer(). That writes the page
 * whole, or leaves the rest to timers. Sockets and timers work through the event loop, so a test
 * has to let it run while it waits for an answer.
 */
#include "tests/support/FakeWebService.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testsupport {

FakeWebService::FakeWebService() : m_server(new QTcpServer(this))
{
    m_clock.start();
    // Port 0 lets the system pick a free port, which port() then reads back from the server.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The buffers are keyed by socket address, so the entry goes before the socket
                // does; a later socket at the same address would otherwise inherit old bytes.
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

FakeWebService::~FakeWebService() = default;

quint16 FakeWebService::port() const { return m_server->serverPort(); }

QString FakeWebService::baseAddress() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }

void FakeWebService::addDevice(const QString &webId, const QString &password, const QByteArray &page)
{
    m_pages.insert(webId, page);
    m_passwords.insert(webId, password);
}

void FakeWebService::setBehaviour(const QString &path, Behaviour behaviour, int status, const QByteArray &page)
{
    m_scripted.insert(path, Scripted{behaviour, status, page});
}

int FakeWebService::requestCount(const QString &path) const
{
    int count = 0;
    for (const Request &request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

void FakeWebService::serve(QTcpSocket *socket)
{
    // This reference points into m_buffers, and the disconnected handler removes the entry.
    // abort() can run that handler at once, so the buffer must not be used once a behaviour is
    // being carried out.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    qsizetype length = 0;
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "content-type")
            request.contentType = value;
    }
    // The 4 is the blank line's CR LF CR LF. With headerEnd 120 and a length of 30, the request is
    // complete at 154 bytes; until then the buffer keeps what came for the next readyRead. Without
    // a Content-Length the body is empty.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);

    const QUrl url = QUrl::fromEncoded(request.target);
    // Drops the leading slash, so that "/API/cfg.php" matches the keys given to setBehaviour().
    request.path = url.path().mid(1);
    request.query = QUrlQuery(url);
    request.atMs = m_clock.elapsed();
    // Logged before the behaviour is chosen, so requests left silent or dropped are counted too.
    m_requests.append(request);

    // A path without a script gets a default Scripted, whose behaviour is Normal.
    const Scripted scripted = m_scripted.value(request.path);
    switch (scripted.behaviour) {
    case Behaviour::Silent: return;
    case Behaviour::Drop: socket->abort(); return;
    case Behaviour::Answer: answer(socket, scripted.status, scripted.page); return;
    case Behaviour::Redirect:
        answer(socket, 302, "Found", Delivery::Whole, "Location: " + baseAddress().toLatin1() + request.target.mid(1) + "\r\n");
        return;
    case Behaviour::Normal:
    case Behaviour::Trickle:
    case Behaviour::Cut: break;
    }
    const Delivery delivery = scripted.behaviour == Behaviour::Trickle ? Delivery::Trickle
        : scripted.behaviour == Behaviour::Cut                       ? Delivery::Cut
                                                                     : Delivery::Whole;
    const QString webId = request.query.queryItemValue(QStringLiteral("f"), QUrl::FullyDecoded);
    const QString password = request.query.queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
    // The contains() check matters for an unknown Web ID: value() would give an empty string,
    // which equals an empty password.
    if (!m_passwords.contains(webId) || m_passwords.value(webId) != password) {
        answer(socket, 404, "Not Found", delivery);
        return;
    }
    if (request.path == QLatin1String("API/cfg.php"))
        answer(socket, 200, m_pages.value(webId), delivery);
    else if (request.path == QLatin1String("API/put.php")) {
        m_pages.insert(webId, request.body);
        answer(socket, 200, "OK", delivery);
    } else if (request.path == QLatin1String("API/cmd.php"))
        answer(socket, 200, "queued", delivery);
    else
        answer(socket, 404, "Not Found", delivery);
}

void FakeWebService::answer(QTcpSocket *socket, int status, const QByteArray &page, Delivery delivery,
                            const QByteArray &extraHeaders)
{
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nContent-Type: text/plain\r\n"
        + extraHeaders + "Content-Length: " + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n";
    if (delivery == Delivery::Whole) {
        socket->write(head + page);
        // Closes only after the pending bytes are written, so the page is not cut short.
        socket->disconnectFromHost();
        return;
    }
    if (delivery == Delivery::Cut) {
        // The head promises the whole page; half of it comes, then the link
        // goes down.
        socket->write(head + page.left(page.size() / 2));
        socket->flush();
        // The client may hang up before the timer fires, and the socket is then deleted; the
        // guarded pointer turns null instead of dangling.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(200, this, [guarded] {
            if (guarded)
                guarded->abort();
        });
        return;
    }
    // The head goes at once, the page in pieces: a slow link that keeps
    // delivering.
    socket->write(head);
    socket->flush();
    const int pieces = qMax(1, m_tricklePieces);
    // The added 1 makes the pieces cover the remainder: 100 bytes in 6 pieces gives 17 each, five
    // full ones and a last of 15. A short page leaves the last pieces empty, but the final one
    // still closes the connection.
    const int pieceSize = int(page.size() / pieces) + 1;
    QPointer<QTcpSocket> guarded(socket);
    for (int piece = 0; piece < pieces; ++piece) {
        // The page is captured by value because the caller's may be gone by then. With the default
        // 6 pieces and 600 ms, the last leaves after 3600 ms.
        QTimer::singleShot((piece + 1) * m_trickleMs, this, [guarded, page, piece, pieceSize, pieces] {
            if (!guarded)
                return;
            guarded->write(page.mid(piece * pieceSize, pieceSize));
            guarded->flush();
            if (piece == pieces - 1)
                guarded->disconnectFromHost();
        });
    }
}

} // namespace testsupport
