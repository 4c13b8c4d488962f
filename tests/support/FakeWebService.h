#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

// A stand-in for the web administration service on loopback. It answers
// "API/cfg.php" (the configuration of a known Web ID and password, else
// 404), "API/put.php" (stores the body, "OK") and "API/cmd.php" (200,
// "queued"); passwords are compared exactly. It can be told to answer an
// endpoint otherwise: another status or page, silence, a dropped
// connection, or its usual answer trickling in piece by piece.
class FakeWebService : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // as sent, percent-encoded
        QString path;      // "API/cfg.php"
        QUrlQuery query;
        QByteArray contentType;
        QByteArray body;
        qint64 atMs = 0; // when it arrived, in ms since the service began
    };
    // Trickle: the usual answer, sent in pieces (setTrickle). Cut: the
    // usual answer's head and the first half of its page, then the
    // connection is closed. Redirect: status 302 with a Location naming the
    // same request on this service.
    enum class Behaviour { Normal, Answer, Silent, Drop, Trickle, Cut, Redirect };

    FakeWebService();
    ~FakeWebService() override;

    quint16 port() const;
    // "http://127.0.0.1:<port>/"
    QString baseAddress() const;

    // A device the service knows: its configuration page (model line first).
    void addDevice(const QString &webId, const QString &password, const QByteArray &page);
    QByteArray storedPage(const QString &webId) const { return m_pages.value(webId); }

    // How an endpoint ("API/cfg.php" ...) answers from now on.
    void setBehaviour(const QString &path, Behaviour behaviour, int status = 200, const QByteArray &page = {});
    // A trickled answer comes in this many pieces, intervalMs apart.
    void setTrickle(int pieces, int intervalMs)
    {
        m_tricklePieces = pieces;
        m_trickleMs = intervalMs;
    }

    const QList<Request> &requests() const { return m_requests; }
    int requestCount(const QString &path) const;

private:
    void serve(QTcpSocket *socket);
    enum class Delivery { Whole, Trickle, Cut };
    void answer(QTcpSocket *socket, int status, const QByteArray &page, Delivery delivery = Delivery::Whole,
                const QByteArray &extraHeaders = {});

    struct Scripted {
        Behaviour behaviour = Behaviour::Normal;
        int status = 200;
        QByteArray page;
    };
    QTcpServer *m_server;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, QString> m_passwords;
    QHash<QString, Scripted> m_scripted;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QElapsedTimer m_clock;
    int m_tricklePieces = 6;
    int m_trickleMs = 600;
};

} // namespace testsupport
