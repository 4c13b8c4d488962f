#pragma once

#include "corvane/remote/WebAnswerRules.h"

#include <QString>
#include <QVariant>

class HttpSocket;

// The answers of the web service and the end of a web request that got no
// usable answer.

// "OK" when an answer with this HTTP status (or socket error code) and this
// beginning of its page is a success, otherwise the text to show the user.
// Reads PendingRequest and, for a status it does not know, the last error
// code of the pending request's socket.
QString RemoteErrorText(int status, const QString &text);

// Ends the pending web request after a socket error (status: the error code,
// see WebErrorCodeOf) or a time-out (status: an empty text): no retry is
// left, the user is told, and the busy display ends.
void HandleRemoteRequestFailure(const QVariant &status);

// The code by which an error of an HTTP socket (a QNetworkReply::NetworkError)
// is reported: 102 a lost connection, 103 a host name that cannot be
// resolved; other network-layer codes as they are, and the rest moved above
// 1000 so that none is taken for an HTTP status.
int WebErrorCodeOf(int networkError);

// The socket of a request tag ("GET_CFG", "POST_PUT", "GET_CMD"), or null.
HttpSocket *SocketOfRequest(const QString &tag);
