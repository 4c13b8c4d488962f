#include "corvane/shell/HttpSocket.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

HttpSocket::HttpSocket(QObject *parent) : QObject(parent) {}

HttpSocket::~HttpSocket() { Close(); }

QNetworkAccessManager *HttpSocket::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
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

void HttpSocket::Get(const QString &url, const QString &file)
{
    Close();
    QNetworkRequest request{QUrl(url)};
    for (const auto &header : m_requestHeaders)
        request.setRawHeader(header.first, header.second);
    start(manager()->get(request), url, file);
}

void HttpSocket::Post(const QString &url)
{
    Close();
    QNetworkRequest request{QUrl(url)};
    for (const auto &header : m_requestHeaders)
        request.setRawHeader(header.first, header.second);
    if (!m_contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_contentType);
    start(manager()->post(request, m_content), url, QString());
}

void HttpSocket::start(QNetworkReply *reply, const QString &url, const QString &file)
{
    m_reply = reply;
    m_url = url;
    m_file = file;
    m_received.clear();
    m_headersSent = false;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply || m_headersSent)
            return;
        m_headersSent = true;
        emit Connected();
        emit HeadersReceived(reply->rawHeaderPairs(),
                             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != m_reply)
            return;
        const QByteArray data = reply->readAll();
        m_received += data;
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
    // An answer with an HTTP status is a page, whatever the status; only a
    // request that got no answer at all is an error.
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        m_received.clear();
        m_lastErrorCode = int(reply->error());
        emit Error(m_lastErrorCode);
        return;
    }
    const HttpHeaders headers = reply->rawHeaderPairs();
    const QByteArray content = m_received;
    m_received.clear();
    if (!m_file.isEmpty()) {
        QSaveFile file(m_file);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
            emit Error(int(QNetworkReply::UnknownContentError));
            return;
        }
        emit DownloadComplete(m_url, status, headers, m_file);
        return;
    }
    emit PageReceived(m_url, status, headers, content);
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
