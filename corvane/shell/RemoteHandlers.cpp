// Handlers of the web requests and their retry timer: each hands its event
// to the web exchange of the remote transfer.
#include "corvane/shell/WindowMain.h"

#include "corvane/remote/RemoteTransfer.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/remote/WebAnswers.h"
#include "platform/EventPump.h"

#include <QProgressBar>
#include <QTimer>

namespace {

// The maximum is set again along with the value, because showProgress may have left it at 0 for a
// transfer of unknown size. The repaint draws the empty bar at once instead of waiting for the
// event loop.
void resetProgress(QProgressBar *bar)
{
    bar->setMaximum(100);
    bar->setValue(0);
    bar->repaint();
}

// Shows a transfer as a whole percentage, rounded down: 512 of 2048 bytes gives 25. Both
// directions use it, downloads from the received count and uploads from the sent count.
void showProgress(QProgressBar *bar, qint64 done, qint64 total)
{
    // With no usable total there is no percentage to work out. A maximum of 0 on top of the
    // minimum of 0 puts QProgressBar into its busy display, and the branch also keeps the division
    // below from dividing by zero.
    if (total <= 0) {
        bar->setMaximum(0);
    } else {
        bar->setMaximum(100);
        // The product is formed in 64 bits before the division, and the result is held to 0..100,
        // so a count that runs past the announced total still shows 100.
        bar->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
    }
    bar->repaint();
}

} // namespace

void WindowMain::DataSocketGET_CMD_Error(HttpSocket *, int code)
{
    // The timer is stopped before the failure is handled, so the same request does not also reach
    // WebRequestTimedOut while that handling runs.
    TimerSocketTimeout()->stop();
    HandleRemoteRequestFailure(WebErrorCodeOf(code));
}
void WindowMain::DataSocketGET_CMD_Connected(HttpSocket *) {}
void WindowMain::DataSocketGET_CMD_DownloadComplete(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                    const QString &)
{
    resetProgress(ProgressBarGroups());
}
void WindowMain::DataSocketGET_CMD_HeadersReceived(HttpSocket *, const HttpHeaders &, int) {}
// The synchronise answer is judged by its status and its page together.
void WindowMain::DataSocketGET_CMD_PageReceived(HttpSocket *, const QString &, int httpStatus, const HttpHeaders &,
                                                const QByteArray &content)
{
    WebSynchroniseAnswered(httpStatus, content);
}

void WindowMain::DataSocketGET_CFG_PageReceived(HttpSocket *socket, const QString &, int httpStatus,
                                                const HttpHeaders &, const QByteArray &content)
{
    WebConfigurationPageReceived(socket, httpStatus, content);
}
void WindowMain::DataSocketGET_CFG_Error(HttpSocket *, int code) { WebConfigurationRequestFailed(code); }
void WindowMain::DataSocketGET_CFG_ReceiveProgress(HttpSocket *, qint64 bytesReceived, qint64 totalBytes,
                                                   const QByteArray &)
{
    showProgress(ProgressBarGroups(), bytesReceived, totalBytes);
}
void WindowMain::DataSocketGET_CFG_Connected(HttpSocket *) {}
void WindowMain::DataSocketGET_CFG_DownloadComplete(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                    const QString &)
{
    resetProgress(ProgressBarGroups());
}
void WindowMain::DataSocketGET_CFG_HeadersReceived(HttpSocket *, const HttpHeaders &, int) {}

void WindowMain::DataSocketPOST_PUT_PageReceived(HttpSocket *socket, const QString &, int httpStatus,
                                                 const HttpHeaders &, const QByteArray &content)
{
    WebUploadPageReceived(socket, httpStatus, content);
}
void WindowMain::DataSocketPOST_PUT_Error(HttpSocket *, int code)
{
    TimerSocketTimeout()->stop();
    HandleRemoteRequestFailure(WebErrorCodeOf(code));
}
void WindowMain::DataSocketPOST_PUT_Connected(HttpSocket *) {}
bool WindowMain::DataSocketPOST_PUT_SendProgress(HttpSocket *, qint64 bytesSent, qint64 bytesLeft)
{
    // The socket reports what is sent and what is left, so the total is their sum: 300 sent with
    // 100 left shows 75.
    showProgress(ProgressBarGroups(), bytesSent, bytesSent + bytesLeft);
    // The wiring in WindowMain copies this result into the signal's cancel flag, so false lets the
    // upload go on.
    return false;
}
void WindowMain::DataSocketPOST_PUT_DownloadComplete(HttpSocket *, const QString &, int, const HttpHeaders &,
                                                     const QString &)
{
    QProgressBar *bar = ProgressBarGroups();
    bar->setMaximum(100);
    bar->setValue(0);
    // Unlike the download handlers, this one runs events between the reset and the repaint, so
    // other handlers may run before it returns.
    platform::RunEvents(20);
    bar->repaint();
}
void WindowMain::DataSocketPOST_PUT_HeadersReceived(HttpSocket *, const HttpHeaders &, int) {}

void WindowMain::TimerSocketTimeout_Action(QTimer *) { WebRequestTimedOut(); }
