// The two offers made to a device in Local mode before its session ends:
// the permanent data connection and the switch-off. Both report a result
// code and leave the failure messages to their callers.
#include "corvane/shell/WindowMain.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"

#include <QApplication>
#include <QSerialPort>

namespace {

const QString CR(QChar(13));

QString dialogText(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

bool hasRow(const platform::ListBox *list, const QString &id, int requiredColumn = -1)
{
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0) == id && (requiredColumn < 0 || !list->Cell(row, requiredColumn).isEmpty()))
            return true;
    }
    return false;
}

// Keeps the application-wide wait cursor up for its lifetime.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    void release()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

enum class PortCheck { NotListed, NotOpened, Opened };

// Whether the session's port is still in the system's list and opens. The
// command engine opens the port itself for every exchange, so the check
// does not keep it open. While an exchange holds the port it is left alone:
// the command that follows is then refused by the engine.
PortCheck checkSessionPort(QSerialPort &port)
{
    if (MainModule::DeviceExchangeUnderWay())
        return PortCheck::Opened;
    const QStringList ports = platform::SerialPortNames();
    const int index = MainModule::CurrentSerialIndex;
    if (index < 0 || index >= ports.size())
        return PortCheck::NotListed;
    if (!platform::OpenDevicePort(port, ports.at(index)))
        return PortCheck::NotOpened;
    port.close();
    return PortCheck::Opened;
}

void reportPortNotListed(QWidget *parent)
{
    using namespace MainModule;
    platform::Beep();
    platform::MessageBox::Show(ModuleDynamicConstant::KErrorCantOpenComPort(Language), platform::MessageBox::OkOnly,
                               AppTitle, platform::MessageBox::Warning, parent);
}

bool askYes(const QString &text, QWidget *parent)
{
    platform::Beep();
    return platform::MessageBox::Show(dialogText(text), platform::MessageBox::YesNo, MainModule::AppTitle,
                                      platform::MessageBox::Question, parent, 1) == platform::MessageBox::Yes;
}

} // namespace

int WindowMain::AskIfSendTCPUSH(int request)
{
    using namespace MainModule;

    if (!FirmwareAtLeast(5))
        return 0;
    if (CurrentComPort.isEmpty())
        return 0;
    // The permanent connection needs an access point name.
    if (!hasRow(MainModule::PageListbox(3), QStringLiteral("Y002"), 2))
        return 0;

    bool enable;
    if (request == -1)
        enable = true;
    else if (request == -2)
        enable = false;
    else
        enable = askYes(ModuleDynamicConstant::KVarnoTCPUSH(Language), this);
    const int failed = enable ? -1 : -2;

    switch (checkSessionPort(*SerialMain())) {
    case PortCheck::NotListed: reportPortNotListed(this); return failed;
    case PortCheck::NotOpened: return 0;
    case PortCheck::Opened: break;
    }

    WaitCursor wait;
    const QString command = QStringLiteral("at#tcpush=") + (enable ? QLatin1Char('1') : QLatin1Char('0')) + CR;
    return SendDeviceCommand(command, QStringLiteral("OK") + CR, 3000, 0, false) == 0 ? 1 : failed;
}

int WindowMain::AskIfSendCPOF()
{
    using namespace MainModule;

    if (CurrentComPort.isEmpty())
        return 0;
    if (!hasRow(MainModule::PageListbox(4), QStringLiteral("H010")))
        return 0;
    if (!askYes(ModuleDynamicConstant::KVarnoSwitchOFF(Language), this))
        return 0;

    WaitCursor wait;
    const QString ok = QStringLiteral("OK") + CR;
    // The alarm is cleared so that the device does not wake itself again;
    // whether it answers does not matter.
    SendDeviceCommand(QStringLiteral("at+cala=\"\",1") + CR, ok, 2000, 2, false);

    switch (checkSessionPort(*SerialMain())) {
    case PortCheck::NotListed:
        wait.release();
        reportPortNotListed(this);
        return -1;
    case PortCheck::NotOpened: return 0;
    case PortCheck::Opened: break;
    }

    if (SendDeviceCommand(QStringLiteral("at+cpof") + CR, ok, 3000, 0, false) != 0)
        return -1;
    platform::RunEvents(100);
    if (SendDeviceCommand(QStringLiteral("at+cfun?") + CR, ok, 3000, 2, false) != 0)
        return -1;
    return LastReply.contains(QLatin1String("+CFUN: 0")) ? 1 : -1;
}
