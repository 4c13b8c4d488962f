#include "corvane/shell/HttpSocket.h"

#include "platform/RegularFiles.h"

#include <QFile>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// The body of a POST, which can be read from its start once. The network
// layer rewinds a body to send its request again by itself when the
// connection drops under it; this one refuses to be rewound once any of it
// has been read, so the request ends with an error instead of reaching the
// service a second time.
class SendOnceBody : public QIODevice {
public:
    SendOnceBody(const QByteArray &data, QObject *parent) : QIODevice(parent), m_data(data)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override { return pos >= m_readUpTo && QIODevice::seek(pos); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 count = qBound(qint64(0), qint64(m_data.size()) - at, maxSize);
        memcpy(data, m_data.constData() + at, size_t(count));
        m_readUpTo = qMax(m_readUpTo, at + count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_data;
    qint64 m_readUpTo = 0;
};

// Errors of the connection itself (and of a proxy), as opposed to those
// that only name the HTTP status of an answer that came whole.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

HttpSocket::HttpSocket(QObject *parent) : QObject(parent) {}

HttpSocket::~HttpSocket() { Close(); }

QNetworkAccessManager *HttpSocket::manager()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        // The requests go straight to the service, never through a proxy
        // that the environment names.
        m_manager->setProxy(QNetworkProxy::NoProxy);
    }
    return m_manager;
}

void HttpSocket::SetRequestHeader(const QByteArray &name, const QByteArray &value)
{
    for (auto &header : m_requestHeaders) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    m_requestHeaders.append({name, value});
}

void HttpSocket::ClearRequestHeaders() { m_requestHeaders.clear(); }

void HttpSocket::SetRequestContent(const QByteArray &content, const QString &contentType)
{
    m_content = content;
    m_contentType = contentType;
}

QNetworkRequest HttpSocket::request(const QString &url) const
{
    QNetworkRequest request{QUrl(url)};
    // An answer is judged by its own status: a redirection is not followed
    // (nor is the password in the address taken elsewhere).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &header : m_requestHeaders)
        request.setRawHeader(header.first, header.second);
    // A GET carries the content type of its (empty) content as a POST does.
    if (!m_contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_contentType);
    return request;
}

void HttpSocket::Get(const QString &url, const QString &file)
{
    Close();
    start(manager()->get(request(url)), url, file);
}

void HttpSocket::Post(const QString &url)
{
    Close();
    QNetworkRequest request = this->request(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(m_content.size()));
    auto *body = new SendOnceBody(m_content, this);
    QNetworkReply *reply = manager()->post(request, body);
    body->setParent(reply);
    start(reply, url, QString());
    m_posting = true;
}

void HttpSocket::start(QNetworkReply *reply, const QString &url, const QString &file)
{
    m_reply = reply;
    m_url = url;
    m_file = file;
    m_received.clear();
    m_headersSent = false;
    m_posting = false;
    m_lastErrorCode = 0;
    m_lastArrival.invalidate();
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply || m_headersSent)
            return;
        m_headersSent = true;
        m_lastArrival.start();
        emit Connected();
        emit HeadersReceived(reply->rawHeaderPairs(),
                             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != m_reply)
            return;
        const QByteArray data = reply->readAll();
        m_received += data;
        m_lastArrival.start();
        emit ReceiveProgress(m_received.size(), reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(),
                             data);
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this, reply](qint64 sent, qint64 total) {
        if (reply != m_reply)
            return;
        bool cancel = false;
        emit SendProgress(sent, total > sent ? total - sent : 0, &cancel);
        if (cancel)
            Close();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply)
            finished();
    });
}

void HttpSocket::finished()
{
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    reply->deleteLater();
    m_received += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer with an HTTP status is a page, whatever the status. A
    // request that got no answer at all is an error, and so is one whose
    // connection failed while its page was arriving: a page cut short is
    // not the service's answer.
    if (reply->error() != QNetworkReply::NoError && (status == 0 || isTransportError(reply->error()))) {
        m_received.clear();
        m_lastErrorCode = int(reply->error());
        // A POST whose body would not be sent again lost its connection.
        if (m_posting && reply->error() == QNetworkReply::ContentReSendError)
            m_lastErrorCode = int(QNetworkReply::RemoteHostClosedError);
        emit Error(m_lastErrorCode);
        return;
    }
    const HttpHeaders headers = reply->rawHeaderPairs();
    const QByteArray content = m_received;
    m_received.clear();
    if (!m_file.isEmpty()) {
        // Only onto a regular file or a new name, as every file the program
        // writes.
        if (platform::WriteRegularFile(m_file, content).result != platform::FileWriting::Written) {
            emit Error(int(QNetworkReply::UnknownContentError));
            return;
        }
        emit DownloadComplete(m_url, status, headers, m_file);
        return;
    }
    emit PageReceived(m_url, status, headers, content);
}

bool HttpSocket::IsReceiving(int withinMs) const
{
    return !m_reply.isNull() && m_lastArrival.isValid() && m_lastArrival.elapsed() < withinMs;
}

void HttpSocket::Purge() { m_received.clear(); }

void HttpSocket::Close()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_received.clear();
}
