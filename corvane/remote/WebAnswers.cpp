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

struct AnswerWord {
    QLatin1String word;
    KeyedText text;
};
const AnswerWord AnswerWords[] = {
    {QLatin1String("MISSINGPARA"), K::KWebErrorMISSINGPARA},
    {QLatin1String("FAIL"), K::KWebErrorFAIL},
    {QLatin1String("NOKEY"), K::KWebErrorNOKEY},
    {QLatin1String("NOSIG"), K::KWebErrorNOSIG},
    {QLatin1String("NOOP"), K::KWebErrorNOOP},
    {QLatin1String("BADSIG"), K::KWebErrorBADSIG},
    {QLatin1String("INVALIDKEY"), K::KWebErrorINVALIDKEY},
    {QLatin1String("INSUFFICIENTCREDITS"), K::KWebErrorINSUFFICIENTCREDITS},
    {QLatin1String("BADDEST"), K::KWebErrorBADDEST},
};

struct StatusText {
    int status;
    KeyedText text;
};
const StatusText StatusTexts[] = {
    {400, K::KWebError400}, {403, K::KWebError403}, {404, K::KWebError404}, {500, K::KWebError500},
    {503, K::KWebError503}, {102, K::KWebError102}, {103, K::KWebError103},
};

KeyedText textOfStatus(int status)
{
    for (const StatusText &entry : StatusTexts) {
        if (entry.status == status)
            return entry.text;
    }
    return nullptr;
}

RemoteModel Models[] = {
    {QLatin1String("Orvel"), QLatin1String("o"), &ModelAliasOrvel},
    {QLatin1String("Fenna"), QLatin1String("f"), &ModelAliasFenna},
    {QLatin1String("Quenda"), QLatin1String("q"), &ModelAliasQuenda},
    {QLatin1String("Ilvar"), QLatin1String("i"), &ModelAliasIlvar},
};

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
    int code = status;
    QString message;
    for (bool secondRun = false;; secondRun = true) {
        if (code == 200) {
            const QString upper = text.toUpper();
            for (const AnswerWord &answer : AnswerWords) {
                if (upper == answer.word)
                    return answer.text(language);
            }
            return QStringLiteral("OK");
        }
        if (KeyedText known = textOfStatus(code)) {
            message = known(language);
            break;
        }
        if (secondRun) {
            message = K::KWebErrorGeneric(language);
            break;
        }
        int socketCode = 0;
        if (HttpSocket *socket = SocketOfRequest(RemoteModule::PendingRequest))
            socketCode = WebErrorCodeOf(socket->LastErrorCode());
        else
            message = K::KWebErrorGeneric(language);
        if (socketCode <= 0)
            break;
        code = socketCode;
    }
    return code > 0 ? QString::number(code) + QStringLiteral(" - ") + message : message;
}

void HandleRemoteRequestFailure(const QVariant &status)
{
    using platform::MessageBox;
    RemoteModule::RequestRetries = 0;
    WindowMain *window = WindowMainInstance();
    const QString tag = RemoteModule::PendingRequest;
    if (HttpSocket *socket = SocketOfRequest(tag)) {
        socket->Close();
        platform::Beep();
        QString message = K::KErrorRemote(Language);
        const QString answer = RemoteErrorText(status.toInt(), QString());
        if (!answer.isEmpty())
            message += QStringLiteral("\n ") + answer;
        MessageBox::Show(message, MessageBox::OkOnly, AppTitle + QLatin1Char(' ') + tag, MessageBox::Warning,
                         window);
        RemoteModule::PendingRequest.clear();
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
    SetTransferBusy(false);
    window->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}

int CountSmUserRecords()
{
    if (ConfigText.isEmpty())
        return 0;
    // The service's copy may come with CR LF or LF line ends; every line end
    // counts alike, so that no record is missed and no false question about
    // the SIM's capacity is asked.
    int count = 0;
    const QStringList lines = RecordLinesOfText(ConfigText);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('S')))
            ++count;
    }
    return count;
}

const RemoteModel *ModelOfPage(const QString &page, bool lineEnd)
{
    for (const RemoteModel &model : Models) {
        if (!page.startsWith(model.word))
            continue;
        if (!lineEnd || page.mid(model.word.size(), 1) == QLatin1String("\r"))
            return &model;
    }
    return nullptr;
}

const RemoteModel *ModelOfWord(const QString &word)
{
    for (const RemoteModel &model : Models) {
        if (word == model.word)
            return &model;
    }
    return nullptr;
}
