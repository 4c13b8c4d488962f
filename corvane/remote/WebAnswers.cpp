/*
 * Puts the outcome of a web request into words for the user and winds up a request that failed.
 * RemoteErrorText gets its verdict from RemoteOutcomeOf, adding the socket error of the request
 * named in PendingRequest when the status says nothing by itself. HandleRemoteRequestFailure shows
 * that text and makes the window usable again, so it clears PendingRequest only after the text has
 * been built.
 */
#include "corvane/remote/WebAnswers.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QNetworkReply>

namespace K = ModuleDynamicConstant;
using namespace MainModule;

namespace {

using KeyedText = QString (*)(const QString &);

// The texts of RemoteAnswerWords, in their order.
const KeyedText AnswerWordTexts[] = {
    K::KWebErrorMISSINGPARA, K::KWebErrorFAIL,       K::KWebErrorNOKEY,
    K::KWebErrorNOSIG,       K::KWebErrorNOOP,       K::KWebErrorBADSIG,
    K::KWebErrorINVALIDKEY,  K::KWebErrorINSUFFICIENTCREDITS, K::KWebErrorBADDEST,
};
// Guards the number of texts only; a wrong order would still compile and show the wrong message.
static_assert(sizeof(AnswerWordTexts) / sizeof(AnswerWordTexts[0]) == RemoteAnswerWordCount);

// Must cover every code that IsKnownRemoteStatus accepts, since RemoteErrorText calls the result
// without a null check.
KeyedText textOfStatus(int status)
{
    switch (status) {
    case 400: return K::KWebError400;
    case 403: return K::KWebError403;
    case 404: return K::KWebError404;
    case 500: return K::KWebError500;
    case 503: return K::KWebError503;
    case 102: return K::KWebError102;
    case 103: return K::KWebError103;
    default: return nullptr;
    }
}

} // namespace

HttpSocket *SocketOfRequest(const QString &tag)
{
    if (!HasWindowMain())
        return nullptr;
    WindowMain *window = WindowMainInstance();
    if (tag == QLatin1String("GET_CFG"))
        return window->DataSocketGET_CFG();
    if (tag == QLatin1String("POST_PUT"))
        return window->DataSocketPOST_PUT();
    if (tag == QLatin1String("GET_CMD"))
        return window->DataSocketGET_CMD();
    return nullptr;
}

// Qt's errors from 100 up are moved by 1000 so that they can't be taken for an HTTP status: 203
// becomes 1203, while 1 stays 1. The two named errors get the codes that have their own texts.
int WebErrorCodeOf(int networkError)
{
    switch (networkError) {
    case QNetworkReply::NoError: return 0;
    case QNetworkReply::RemoteHostClosedError: return 102;
    case QNetworkReply::HostNotFoundError: return 103;
    default: return networkError < 100 ? networkError : 1000 + networkError;
    }
}

QString RemoteErrorText(int status, const QString &text)
{
    const QString language = Language;
    int socketCode = -1;
    if (!IsKnownRemoteStatus(status) && status != 200) {
        // Clamped at 0 because a negative code would tell RemoteOutcomeOf that there is no socket.
        if (HttpSocket *socket = SocketOfRequest(RemoteModule::PendingRequest))
            socketCode = qMax(0, WebErrorCodeOf(socket->LastErrorCode()));
    }
    const RemoteOutcome outcome = RemoteOutcomeOf(status, text, socketCode);
    QString message;
    switch (outcome.kind) {
    // A fixed marker that callers compare with, so it must not be translated.
    case RemoteOutcome::Success: return QStringLiteral("OK");
    case RemoteOutcome::AnswerWord: return AnswerWordTexts[outcome.word](language);
    case RemoteOutcome::KnownStatus: message = textOfStatus(outcome.code)(language); break;
    case RemoteOutcome::Generic: message = K::KWebErrorGeneric(language); break;
    case RemoteOutcome::Bare: break;
    }
    // Status 404 gives "404 - " and its text. Status 0 without a socket gives the generic text
    // alone, and status 0 with a socket free of errors gives an empty string.
    return outcome.code > 0 ? QString::number(outcome.code) + QStringLiteral(" - ") + message : message;
}

void HandleRemoteRequestFailure(const QVariant &status)
{
    using platform::MessageBox;
    RemoteModule::RequestRetries = 0;
    WindowMain *window = WindowMainInstance();
    // Copied because PendingRequest is cleared below, before the tag is tested again.
    const QString tag = RemoteModule::PendingRequest;
    if (HttpSocket *socket = SocketOfRequest(tag)) {
        socket->Close();
        platform::Beep();
        QString message = K::KErrorRemote(Language);
        // An empty status converts to 0, which leaves the verdict to the socket's own error.
        const QString answer = RemoteErrorText(status.toInt(), QString());
        if (!answer.isEmpty())
            message += QStringLiteral("\n ") + answer;
        MessageBox::Show(message, MessageBox::OkOnly, AppTitle + QLatin1Char(' ') + tag, MessageBox::Warning,
                         window);
        RemoteModule::PendingRequest.clear();
        // A failed POST_PUT or GET_CMD leaves the title, labels and firmware version as they are.
        if (tag == QLatin1String("GET_CFG")) {
            window->setWindowTitle(AppTitle);
            window->CanvasToolbarMain(2)->SetBackdrop(Remote_N());
            window->LabelMainPrompt()->clear();
            window->LabelMainDeviceType()->clear();
            FirmwareVersion = QStringLiteral("5.00");
        }
    } else {
        RemoteModule::PendingRequest.clear();
    }
    // Reached without a matching socket too, so the page panel never stays disabled after a
    // failure.
    SetTransferBusy(false);
    window->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}
