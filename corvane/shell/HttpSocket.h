#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// An HTTP client control of the main window: one request at a time, with
// request headers and content set beforehand, reporting its progress and
// its answer through signals. The network stack is set up on the first
// request, not when the window opens.
class HttpSocket : public QObject {
    Q_OBJECT
public:
    explicit HttpSocket(QObject *parent = nullptr);
    ~HttpSocket() override;

    void SetRequestHeader(const QByteArray &name, const QByteArray &value);
    void ClearRequestHeaders();
    // The body of the next POST and its content type.
    void SetRequestContent(const QByteArray &content, const QString &contentType);

    // Starts an asynchronous GET, with the content type of the request
    // content; the answer comes with PageReceived, or with DownloadComplete
    // when a file is given to hold it. Requests go to the address itself:
    // no proxy, and a redirection is answered as its status, not followed.
    // A connection that fails before the whole page has come is an Error.
    void Get(const QString &url, const QString &file = QString());
    // Starts an asynchronous POST of the request content. The content goes
    // out at most once: when the connection drops under it, the request
    // ends with an Error (RemoteHostClosedError) instead of being sent again
    // by the network layer.
    void Post(const QString &url);

    bool IsBusy() const { return !m_reply.isNull(); }
    // Whether the answer to the request in flight is arriving: its headers
    // or part of its page came within the last withinMs milliseconds.
    bool IsReceiving(int withinMs) const;
    // The code of the last Error signal of the present request (a
    // QNetworkReply::NetworkError), 0 before any; every new request starts
    // at 0, and closing the socket keeps it.
    int LastErrorCode() const { return m_lastErrorCode; }
    // Sends what is still buffered (nothing is held back here).
    void Flush() {}
    // Drops what was received and not yet delivered.
    void Purge();
    // Abandons the request in flight, if any, without reporting it.
    void Close();

signals:
    void Connected();
    void Error(int code);
    void HeadersReceived(const HttpHeaders &headers, int httpStatus);
    void PageReceived(const QString &url, int httpStatus, const HttpHeaders &headers, const QByteArray &content);
    void DownloadComplete(const QString &url, int httpStatus, const HttpHeaders &headers, const QString &file);
    void ReceiveProgress(qint64 bytesReceived, qint64 totalBytes, const QByteArray &newData);
    // Set *cancel to abandon the transfer.
    void SendProgress(qint64 bytesSent, qint64 bytesLeft, bool *cancel);

private:
    QNetworkRequest request(const QString &url) const;
    void start(QNetworkReply *reply, const QString &url, const QString &file);
    void finished();
    QNetworkAccessManager *manager();

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    HttpHeaders m_requestHeaders;
    QByteArray m_content;
    QString m_contentType;
    QByteArray m_received;
    QString m_url;
    QString m_file;
    bool m_headersSent = false;
    bool m_posting = false;
    QElapsedTimer m_lastArrival;
    int m_lastErrorCode = 0;
};
