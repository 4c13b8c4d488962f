// Handlers of the web requests and their retry timer. The web exchange
// comes with the remote transfer; until then the answers are dropped.
#include "corvane/shell/WindowMain.h"

void WindowMain::DataSocketGET_CMD_Error(HttpSocket *, int) {}
void WindowMain::DataSocketGET_CMD_Connected(HttpSocket *) {}
void WindowMain::DataSocketGET_CMD_DownloadComplete(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                    const QString &)
{
}
void WindowMain::DataSocketGET_CMD_HeadersReceived(HttpSocket *, const HttpHeaders &, int) {}

void WindowMain::DataSocketGET_CFG_PageReceived(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                const QByteArray &)
{
}
void WindowMain::DataSocketGET_CFG_Error(HttpSocket *, int) {}
void WindowMain::DataSocketGET_CFG_ReceiveProgress(HttpSocket *, qint64, qint64, const QByteArray &) {}
void WindowMain::DataSocketGET_CFG_Connected(HttpSocket *) {}
void WindowMain::DataSocketGET_CFG_DownloadComplete(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                    const QString &)
{
}
void WindowMain::DataSocketGET_CFG_HeadersReceived(HttpSocket *, const HttpHeaders &, int) {}

void WindowMain::DataSocketPOST_PUT_PageReceived(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                 const QByteArray &)
{
}
void WindowMain::DataSocketPOST_PUT_Error(HttpSocket *, int) {}
void WindowMain::DataSocketPOST_PUT_Connected(HttpSocket *) {}
bool WindowMain::DataSocketPOST_PUT_SendProgress(HttpSocket *, qint64, qint64) { return false; }
void WindowMain::DataSocketPOST_PUT_DownloadComplete(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                     const QString &)
{
}
void WindowMain::DataSocketPOST_PUT_HeadersReceived(HttpSocket *, const HttpHeaders &, int) {}

void WindowMain::TimerSocketTimeout_Action(QTimer *) {}
