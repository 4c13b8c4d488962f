#include "corvane/remote/RelayCommand.h"

#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace K = ModuleDynamicConstant;
using namespace MainModule;

namespace {

constexpr char ACK = 6, CAN = 24;

int fail(const QString &message, int code)
{
    using platform::MessageBox;
    platform::Beep();
    MessageBox::Show(message, MessageBox::OkOnly, AppTitle, MessageBox::Warning,
                     HasWindowMain() ? WindowMainInstance() : nullptr);
    return code;
}

// Logs in through the remote opening window; true when the connection is
// open.
bool logIn()
{
    WindowMain *window = WindowMainInstance();
    SetDefaultCursor();
    window->RequestOpening = QStringLiteral("Download");
    ShowWindowRemote();
    if (window->WebIDbyUser.isEmpty() || window->KOpenPasswordByUser.isEmpty())
        return false;
    SetWaitCursor();
    window->PagePanelGroups()->setEnabled(false);
    const QString reply = RelayLogin(WebID, WebPassword);
    const QString failure = RelayLoginFailureText(reply);
    if (!failure.isEmpty()) {
        fail(failure, RelayNotConnected);
        RemoteWebID.clear();
        DevicePassword.clear();
        window->PagePanelGroups()->setEnabled(true);
        return false;
    }
    RemoteWebID = WebID;
    DevicePassword = WebPassword;
    window->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
    return true;
}

} // namespace

int RelayCommand(const QString &command)
{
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

        QElapsedTimer clock;
        clock.start();
        socket->write(QByteArray("!") + command.toLatin1() + QByteArray("\n"));
        QByteArray reply;
        for (;;) {
            platform::RunEvents(2);
            if (socket->bytesAvailable() > 0) {
                reply += socket->readAll();
                if (reply.endsWith(char(ACK)))
                    return RelayOk;
                if (reply.endsWith(char(CAN)))
                    return fail(K::KErrorQueueBusy(Language), RelayQueueBusy);
                return fail(K::KErrorRemote(Language), RelayOtherAnswer);
            }
            platform::RunEvents(2);
            if (clock.elapsed() * 60 / 1000 > 120)
                return fail(K::KErrorComTimeout(Language), RelayNoAnswer);
        }
    }
}
