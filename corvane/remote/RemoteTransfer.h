#pragma once

#include <QString>

class HttpSocket;
struct RemoteModel;

// The remote download and upload of a whole configuration, as the main
// toolbar starts them once the remote opening window has been confirmed
// (WebID and WebPassword hold what the user gave). A Web ID of exactly 30
// characters goes to the web service, any other to the relay; the upload
// that leaves Remote mode always goes to the web service.

// Mode none: fetch the device's configuration and open it in Remote mode.
// The web road returns with the request in flight (the socket handlers of
// the main window finish it); the relay road returns when it has ended.
void StartRemoteDownload();
// File or Local mode (andExit false, RequestOpening "Upload"), or leaving
// Remote mode with changes below firmware 5 (andExit true, RequestOpening
// "UploadAndExit"): send the open configuration to the device.
void StartRemoteUpload(bool andExit);

// The web service's address of a request: the configured base address and
// pathAndQuery with "<WebID>", "<PWD>" and "<TYPE>" replaced by the given
// values, each percent-encoded so that no value can add to the query.
QString WebRequestUrl(const QString &pathAndQuery, const QString &webId, const QString &password,
                      const QString &type = QString());

// Steps of the web exchange that the socket handlers run.
void WebConfigurationPageReceived(HttpSocket *socket, int httpStatus, const QByteArray &content);
void WebUploadPageReceived(HttpSocket *socket, int httpStatus, const QByteArray &content);
void WebSynchroniseAnswered(int httpStatus, const QByteArray &content);
void WebRequestTimedOut();
void WebConfigurationRequestFailed(int networkError);
