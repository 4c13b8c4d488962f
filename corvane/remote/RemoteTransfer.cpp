#include "corvane/remote/RemoteTransfer.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/remote/RemoteModule.h"
#include "corvane/remote/RemoteSettings.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/remote/WebAnswers.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

namespace K = ModuleDynamicConstant;
using namespace MainModule;
using RemoteModule::PendingRequest;
using RemoteModule::RequestRetries;
using platform::MessageBox;

namespace {

const QLatin1String GetCfgTemplate("API/cfg.php?f=<WebID>&p=<PWD>");
// The upload's address ends with the password itself: a line end after it
// would travel, percent-encoded, as part of the password.
const QLatin1String PostPutTemplate("API/put.php?f=<WebID>&d=<TYPE>&p=<PWD>");
const QLatin1String GetCmdTemplate("API/cmd.php?f=<WebID>&p=<PWD>&q=SYNC");
const QLatin1String TextPlain("Text/Plain");
const QLatin1String ThreeBlanks("   ");

WindowMain *window() { return WindowMainInstance(); }

QString percentEncoded(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

void endBusy()
{
    SetTransferBusy(false);
    window()->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}

void showWarning(const QString &text, const QString &title)
{
    platform::Beep();
    MessageBox::Show(text, MessageBox::OkOnly, title, MessageBox::Warning, window());
}

// The question of a service or device copy with fewer SIM positions than
// the SM users page has rows; true to go on.
bool acceptSimCapacity()
{
    const int capacity = CountSmUserRecords();
    if (capacity >= MainModule::PageListbox(0)->RowCount())
        return true;
    platform::Beep();
    QString question = K::KSimCapacityWarning(Language);
    question.replace(question.indexOf(QLatin1String("%capacity%")), 10, QString::number(capacity));
    question.replace(QChar(13), QChar(10));
    return MessageBox::Show(question, MessageBox::YesNo, AppTitle, MessageBox::Information, window())
        != MessageBox::No;
}

// Whether the pages can go to the device as they stand: the device's
// encoding takes one byte per character, and a character beyond it would
// arrive as "?". When not, a beep and the warning naming those characters.
// ConfigText is left as it was.
bool pagesAreDeviceText()
{
    const QString kept = ConfigText;
    BuildConfigurationText();
    const QString pages = ConfigText;
    ConfigText = kept;
    if (IsDeviceText(pages))
        return true;
    showWarning(UnsendableCharactersMessage(pages), AppTitle);
    return false;
}

void showIncompatibleDevice()
{
    platform::Beep();
    MessageBox::Show(K::KErrorIncompatibleDevice(Language), MessageBox::OkOnly, AppTitle, MessageBox::Critical,
                     window());
}

// The mode buttons after a step of the GET_CFG page, by the connection mode.
void configurationPageTail()
{
    WindowMain *w = window();
    switch (ConnectionMode) {
    case 3:
        w->CanvasToolbarMain(0)->SetBackdrop(SendToFile_N());
        w->CanvasToolbarMain(1)->SetBackdrop(SendToLocal_N());
        break;
    case 1:
        w->CanvasToolbarMain(1)->SetBackdrop(SendToLocal_N());
        w->CanvasToolbarMain(2)->SetBackdrop(SendToRemote_N());
        break;
    case 0:
        w->setWindowTitle(AppTitle);
        w->LabelMainPrompt()->clear();
        w->LabelMainDeviceType()->clear();
        FirmwareVersion = QStringLiteral("5.00");
        break;
    default:
        // Local mode: the session stays open with its title, labels and
        // firmware version.
        break;
    }
}

// The end of a GET_CFG page that cannot be used; message empty for none.
void failConfigurationPage(const QString &message)
{
    if (!message.isNull())
        showWarning(message, AppTitle);
    ConfigText.clear();
    RemoteWebID.clear();
    DevicePassword.clear();
    if (window()->RequestOpening == QLatin1String("Download")) {
        ConnectionMode = 0;
        DeviceModel.clear();
    }
    endBusy();
    configurationPageTail();
}

// Opens ConfigText in Remote mode: model, title, pages, firmware version.
void openRemoteConfiguration(const RemoteModel *model, const QString &firmwareVersion)
{
    WindowMain *w = window();
    DeviceModel = model->word;
    RemoteWebID = WebID;
    DevicePassword = WebPassword;
    w->setWindowTitle(AppTitle + ThreeBlanks + RemoteWebID);
    w->LabelMainDeviceType()->setText(*model->alias);
    // The firmware version decides the field counts of some records, so it
    // is settled before the lines are split.
    FirmwareVersion = firmwareVersion;
    LoadConfigurationText();
}

void downloadArrived(const RemoteModel *model)
{
    openRemoteConfiguration(model, FirmwareVersionOfText(ConfigText));
    FirmwareVersion = QStringLiteral("5");
    platform::ListBox *system = MainModule::PageListbox(3);
    for (int row = 0; row < system->RowCount(); ++row) {
        if (system->Cell(row, 0).contains(QLatin1String("Y003"))) {
            FirmwareVersion = QStringLiteral("4.99");
            break;
        }
    }
    ArrangePageButtons();
    ConnectionMode = 3;
    platform::RunEvents(100);
    endBusy();
    configurationPageTail();
}

void showBusyWithoutEnd()
{
    window()->ProgressBarGroups()->setValue(0);
    window()->ProgressBarGroups()->setMaximum(0);
    SetTransferBusy(true);
}

void serviceCopyArrived(const RemoteModel *model)
{
    WindowMain *w = window();
    PendingRequest.clear();
    if (DeviceModel != model->word) {
        showIncompatibleDevice();
        endBusy();
        return;
    }
    if (!acceptSimCapacity()) {
        // The user chose to stop: nothing more to tell.
        failConfigurationPage(QString());
        return;
    }
    RequestRetries = 0;
    CloseConnections();
    showBusyWithoutEnd();
    SetWaitCursor();

    BuildConfigurationText();
    ConfigText += QStringLiteral("\r\n\r\n\r\n\r\n");
    // The pages were found to be device text when the upload began, and
    // the page panel has been disabled since.
    w->DataSocketPOST_PUT()->SetRequestContent(ConfigText.toLatin1(), TextPlain);
    const RemoteModel *own = ModelOfWord(DeviceModel);
    platform::RunEvents(300);
    const QString url = WebRequestUrl(PostPutTemplate, WebID, WebPassword, own ? QString(own->letter) : QString());
    PendingRequest = QStringLiteral("POST_PUT");
    w->TimerSocketTimeout()->setInterval(12000);
    w->TimerSocketTimeout()->setSingleShot(true);
    w->TimerSocketTimeout()->start();
    w->DataSocketPOST_PUT()->Post(url);
    platform::RunEvents(20);
    configurationPageTail();
}

void startConfigurationRequest()
{
    WindowMain *w = window();
    const bool andExit = w->RequestOpening == QLatin1String("UploadAndExit");
    if (!andExit)
        showBusyWithoutEnd();
    SetWaitCursor();
    w->PagePanelGroups()->setEnabled(false);
    if (w->RequestOpening != QLatin1String("Download"))
        CloseConnections();

    HttpSocket *socket = w->DataSocketGET_CFG();
    socket->SetRequestContent(QByteArray(), TextPlain);
    const QString url = WebRequestUrl(GetCfgTemplate, WebID, WebPassword);
    PendingRequest = QStringLiteral("GET_CFG");
    w->TimerSocketTimeout()->stop();
    socket->Purge();
    w->URL_GET_CGF = url;
    const bool serviceId = WebID.size() == 30;
    RequestRetries = serviceId ? 7 : 4;
    w->TimerSocketTimeout()->setInterval(serviceId ? 2300 : 5000);
    w->TimerSocketTimeout()->setSingleShot(true);
    w->TimerSocketTimeout()->start();
    socket->Get(w->URL_GET_CGF);
}

// The relay's failure steps of an upload.
void failRelayUpload(const QString &message)
{
    RelayClose();
    showWarning(message, AppTitle);
    RemoteWebID.clear();
    DevicePassword.clear();
    window()->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}

// Cuts the line of a record from a relay reply: from the record ID that
// follows a CR up to and including the next CR (or to the end).
QString withoutRecordLine(const QString &text, const QLatin1String &recordId)
{
    const int at = text.indexOf(QLatin1Char('\r') + recordId);
    if (at < 0)
        return text;
    const int start = at + 1;
    const int end = text.indexOf(QLatin1Char('\r'), start);
    return text.left(start) + (end < 0 ? QString() : text.mid(end + 1));
}

void downloadThroughRelay()
{
    WindowMain *w = window();
    SetWaitCursor();
    w->PagePanelGroups()->setEnabled(false);
    const QString reply = RelayLogin(WebID, WebPassword);
    const QString failure = RelayLoginFailureText(reply);
    if (!failure.isEmpty()) {
        // Also a reply without a model line leaves nothing open.
        RelayClose();
        showWarning(failure, AppTitle);
        ConfigText.clear();
        RemoteWebID.clear();
        DevicePassword.clear();
        ConnectionMode = 0;
        DeviceModel.clear();
        w->PagePanelGroups()->setEnabled(true);
        w->setWindowTitle(AppTitle);
        w->CanvasToolbarMain(2)->SetBackdrop(Remote_N());
        w->LabelMainPrompt()->clear();
        w->LabelMainDeviceType()->clear();
        FirmwareVersion = QStringLiteral("5.00");
        SetDefaultCursor();
        return;
    }
    ConfigText = withoutRecordLine(withoutRecordLine(reply, QLatin1String("Y003")), QLatin1String("Y004"));
    openRemoteConfiguration(ModelOfPage(reply, true), QStringLiteral("5"));
    ArrangePageButtons();
    ConnectionMode = 3;
    w->CanvasToolbarMain(0)->SetBackdrop(SendToFile_N());
    w->CanvasToolbarMain(1)->SetBackdrop(SendToLocal_N());
    platform::RunEvents(100);
    endBusy();
}

void uploadThroughRelay()
{
    WindowMain *w = window();
    SetWaitCursor();
    w->PagePanelGroups()->setEnabled(false);
    const QString reply = RelayLogin(WebID, WebPassword);
    const QString failure = RelayLoginFailureText(reply);
    if (!failure.isEmpty()) {
        failRelayUpload(failure);
        return;
    }
    if (ModelOfPage(reply, true)->word != DeviceModel) {
        RelayClose();
        showIncompatibleDevice();
        RemoteWebID.clear();
        DevicePassword.clear();
        w->PagePanelGroups()->setEnabled(true);
        SetDefaultCursor();
        return;
    }
    ConfigText = reply;
    if (!acceptSimCapacity()) {
        RelayClose();
        ConfigText.clear();
        RemoteWebID.clear();
        DevicePassword.clear();
        w->PagePanelGroups()->setEnabled(true);
        SetDefaultCursor();
        return;
    }
    BuildConfigurationText();
    const int result = RelayUpload();
    RelayClose();
    if (result == RelayOk) {
        ConfigText.clear();
        RemoteWebID.clear();
        DevicePassword.clear();
        w->PagePanelGroups()->setEnabled(true);
        SetDefaultCursor();
        return;
    }
    failRelayUpload(result == RelayNotConnected || result == RelayNoAnswer ? K::KErrorComTimeout(Language)
                                                                           : K::KErrorRemote(Language));
}

} // namespace

QString WebRequestUrl(const QString &pathAndQuery, const QString &webId, const QString &password,
                      const QString &type)
{
    QString query = pathAndQuery;
    query.replace(QLatin1String("<WebID>"), percentEncoded(webId));
    query.replace(QLatin1String("<TYPE>"), percentEncoded(type));
    query.replace(QLatin1String("<PWD>"), percentEncoded(password));
    return ReadRemoteServiceSettings().webServiceAddress + query;
}

void StartRemoteDownload()
{
    window()->RequestOpening = QStringLiteral("Download");
    if (WebID.size() == 30)
        startConfigurationRequest();
    else
        downloadThroughRelay();
}

void StartRemoteUpload(bool andExit)
{
    window()->RequestOpening = andExit ? QStringLiteral("UploadAndExit") : QStringLiteral("Upload");
    // A character that the device's encoding cannot carry would reach it as
    // "?"; such an upload is refused before anything is sent, and the
    // configuration stays open in its mode with its changes.
    if (!pagesAreDeviceText()) {
        configurationPageTail();
        SetDefaultCursor();
        return;
    }
    if (andExit || WebID.size() == 30)
        startConfigurationRequest();
    else
        uploadThroughRelay();
}

void WebConfigurationPageReceived(HttpSocket *socket, int httpStatus, const QByteArray &content)
{
    window()->TimerSocketTimeout()->stop();
    // The page is text in the device's one-byte encoding.
    const QString page = QString::fromLatin1(content);
    const QString answer = RemoteErrorText(httpStatus, page.left(50));
    if (answer != QLatin1String("OK")) {
        failConfigurationPage(answer);
        return;
    }
    PendingRequest.clear();
    socket->Close();
    const RemoteModel *model = ModelOfPage(page, false);
    if (!model) {
        failConfigurationPage(K::KWebErrorGeneric(QString()));
        return;
    }
    ConfigText = page;
    if (window()->RequestOpening == QLatin1String("Download"))
        downloadArrived(model);
    else
        serviceCopyArrived(model);
}

void WebUploadPageReceived(HttpSocket *socket, int httpStatus, const QByteArray &content)
{
    WindowMain *w = window();
    w->TimerSocketTimeout()->stop();
    socket->Close();
    const QString answer = RemoteErrorText(httpStatus, QString::fromLatin1(content.left(50)));
    if (answer != QLatin1String("OK")) {
        PendingRequest.clear();
        showWarning(K::KErrorRemote(QString()) + QStringLiteral("\n ") + answer,
                    AppTitle + QLatin1Char(' ') + PendingRequest);
        endBusy();
        return;
    }
    PendingRequest.clear();
    platform::RunEvents(300);
    RequestRetries = 0;
    SetTransferBusy(true);
    SetWaitCursor();
    CloseConnections();
    platform::RunEvents(300);
    w->DataSocketGET_CMD()->SetRequestContent(QByteArray(), TextPlain);
    const QString url = WebRequestUrl(GetCmdTemplate, WebID, WebPassword);
    PendingRequest = QStringLiteral("GET_CMD");
    platform::RunEvents(300);
    w->TimerSocketTimeout()->setInterval(4000);
    w->TimerSocketTimeout()->setSingleShot(true);
    w->TimerSocketTimeout()->start();
    w->DataSocketGET_CMD()->Get(url);
    platform::RunEvents(20);
}

void WebSynchroniseAnswered(int httpStatus, const QByteArray &content)
{
    WindowMain *w = window();
    w->TimerSocketTimeout()->stop();
    // The service refuses with a status 200 and an answer word as the page
    // ("INSUFFICIENTCREDITS", "FAIL", ...), so the page is judged with its
    // status, as the answers to the other two requests are: a refusal
    // leaves the device as it was, and an "UploadAndExit" stays in Remote
    // mode with its changes.
    const QString answer = RemoteErrorText(httpStatus, QString::fromLatin1(content.left(50)));
    if (answer != QLatin1String("OK")) {
        SetDefaultCursor();
        showWarning(K::KErrorRemote(QString()) + QStringLiteral("\n ") + answer, AppTitle + QStringLiteral(" GET_CMD"));
    } else {
        platform::RunEvents(1000);
        PendingRequest.clear();
        if (w->RequestOpening == QLatin1String("UploadAndExit")) {
            if (ConfigurationModified)
                SetConfigurationModified(false);
            w->CanvasToolbarMain(0)->SetBackdrop(File_N());
            w->CanvasToolbarMain(1)->SetBackdrop(Local_N());
            w->CanvasToolbarMain(2)->SetBackdrop(Remote_N());
            w->LabelMainPrompt()->clear();
            ConnectionMode = 0;
            DeviceModel.clear();
            ConfigText.clear();
            RemoteWebID.clear();
            DevicePassword.clear();
            w->LabelMainDeviceType()->clear();
            w->setWindowTitle(AppTitle);
            for (int button = 0; button < 10; ++button)
                w->CanvasToolbarGroups(button)->setEnabled(false);
            ArrangePageButtons();
        }
    }
    endBusy();
}

void WebRequestTimedOut()
{
    WindowMain *w = window();
    if (PendingRequest != QLatin1String("GET_CFG")) {
        HandleRemoteRequestFailure(QString());
        return;
    }
    QTimer *timer = w->TimerSocketTimeout();
    const int waited = timer->interval();
    timer->stop();
    HttpSocket *socket = w->DataSocketGET_CFG();
    // Only silence is asked again: a page that is still arriving on a slow
    // link is waited for, since sending again would abort it.
    if (socket->IsReceiving(waited)) {
        timer->setInterval(2300);
        timer->setSingleShot(true);
        timer->start();
        return;
    }
    if (RequestRetries <= 0) {
        HandleRemoteRequestFailure(QString());
        return;
    }
    --RequestRetries;
    socket->SetRequestContent(QByteArray(), TextPlain);
    socket->Purge();
    w->TimerSocketTimeout()->setInterval(2300);
    w->TimerSocketTimeout()->setSingleShot(true);
    w->TimerSocketTimeout()->start();
    socket->Get(w->URL_GET_CGF);
}

void WebConfigurationRequestFailed(int networkError)
{
    WindowMain *w = window();
    w->TimerSocketTimeout()->stop();
    if (w->RequestOpening == QLatin1String("Download")) {
        w->setWindowTitle(AppTitle);
        w->CanvasToolbarMain(2)->SetBackdrop(Remote_N());
        w->LabelMainPrompt()->clear();
        w->LabelMainDeviceType()->clear();
        FirmwareVersion = QStringLiteral("5.00");
    }
    w->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
    HandleRemoteRequestFailure(WebErrorCodeOf(networkError));
}
