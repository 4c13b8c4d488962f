#include "corvane/remote/RelayCommand.h"

#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/remote/WebAnswers.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"

#include <QTcpSocket>

namespace K = ModuleDynamicConstant;
using namespace MainModule;

namespace {

constexpr char ACK = 6, CAN = 24;

bool commandUnderWay = false;

// Marks a command as under way for its whole life.
class CommandUnderWay {
public:
    CommandUnderWay() { commandUnderWay = true; }
    ~CommandUnderWay()
    {
        commandUnderWay = false;
        // A close refused meanwhile said why; that no longer holds.
        if (HasWindowMain())
            WindowMainInstance()->DeviceExchangeEnded();
    }
    CommandUnderWay(const CommandUnderWay &) = delete;
    CommandUnderWay &operator=(const CommandUnderWay &) = delete;
};

int fail(const QString &message, int code)
{
    using platform::MessageBox;
    platform::Beep();
    MessageBox::Show(message, MessageBox::OkOnly, AppTitle, MessageBox::Warning,
                     HasWindowMain() ? WindowMainInstance() : nullptr);
    return code;
}

// The refusal of a login to a device that is not the open configuration's:
// the stop message that the uploads give for another model.
void refuseOtherDevice()
{
    using platform::MessageBox;
    platform::Beep();
    MessageBox::Show(K::KErrorIncompatibleDevice(Language), MessageBox::OkOnly, AppTitle, MessageBox::Critical,
                     WindowMainInstance());
}

// Logs in again through the remote opening window; true when the connection
// is open. The commands that follow belong to the open configuration, so
// only its device is logged in to: the Web ID confirmed in the window must
// be the configuration's (RemoteWebID) and the model of the relay's reply
// its model, otherwise nothing is sent. A failed login keeps RemoteWebID,
// which still names the open configuration's device.
bool logIn()
{
    WindowMain *window = WindowMainInstance();
    SetDefaultCursor();
    window->RequestOpening = QStringLiteral("Download");
    ShowWindowRemote();
    if (window->WebIDbyUser.isEmpty() || window->KOpenPasswordByUser.isEmpty())
        return false;
    if (RemoteWebID.isEmpty() || WebID != RemoteWebID) {
        refuseOtherDevice();
        return false;
    }
    SetWaitCursor();
    window->PagePanelGroups()->setEnabled(false);
    const QString reply = RelayLogin(WebID, WebPassword);
    const QString failure = RelayLoginFailureText(reply);
    if (!failure.isEmpty()) {
        // A reply that names no model ended the login with the link open;
        // no command may follow on a link whose device was not recognised.
        RelayClose();
        fail(failure, RelayNotConnected);
        DevicePassword.clear();
        window->PagePanelGroups()->setEnabled(true);
        return false;
    }
    if (ModelOfPage(reply, true)->word != DeviceModel) {
        RelayClose();
        refuseOtherDevice();
        window->PagePanelGroups()->setEnabled(true);
        return false;
    }
    DevicePassword = WebPassword;
    window->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
    return true;
}

} // namespace

bool RelayCommandUnderWay() { return commandUnderWay; }

int RelayCommand(const QString &command)
{
    if (commandUnderWay) {
        platform::Beep();
        return RelayNotConnected;
    }
    const CommandUnderWay underWay;
    for (;;) {
        if (!platform::NetworkConnectionExists())
            return fail(K::KErrorRemote(Language), RelayNoNetwork);
        // A line end inside the command would make the relay read a second
        // command; such a command is not sent at all.
        if (command.contains(QChar(10)) || command.contains(QChar(13)))
            return fail(K::KErrorRemote(Language), RelayOtherAnswer);
        QTcpSocket *socket = WindowMainInstance()->TCPSocketV500();
        if (socket->state() != QAbstractSocket::ConnectedState) {
            if (!logIn())
                return RelayNotConnected;
            continue;
        }

        // A late answer to an earlier command must not pass for this one's.
        DiscardRelayInput(socket);
        socket->write(QByteArray("!") + command.toLatin1() + QByteArray("\n"));
        const QByteArray reply = RelayAnswer(socket, 120);
        if (reply.isEmpty())
            return fail(K::KErrorComTimeout(Language), RelayNoAnswer);
        if (reply.endsWith(char(ACK)))
            return RelayOk;
        if (reply.endsWith(char(CAN)))
            return fail(K::KErrorQueueBusy(Language), RelayQueueBusy);
        return fail(K::KErrorRemote(Language), RelayOtherAnswer);
    }
}
