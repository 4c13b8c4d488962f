// Handlers of the mode and tool buttons and the switch-off prompt.
// The modes themselves (open, send to, leave) come with the main toolbar;
// until then the buttons take no press.
#include "corvane/shell/WindowMain.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSerialPort>

void WindowMain::LabelMainPrompt_Open(QLabel *label) { label->clear(); }

bool WindowMain::CanvasToolbarMain_MouseDown(platform::ImageCanvas *, int, int) { return false; }
void WindowMain::CanvasToolbarMain_MouseEnter(platform::ImageCanvas *) {}
void WindowMain::CanvasToolbarMain_MouseExit(platform::ImageCanvas *) {}
void WindowMain::CanvasToolbarMain_MouseUp(platform::ImageCanvas *, int, int) {}

bool WindowMain::CanvasToolbarMainTools_MouseDown(platform::ImageCanvas *, int, int) { return false; }
void WindowMain::CanvasToolbarMainTools_MouseEnter(platform::ImageCanvas *) {}
void WindowMain::CanvasToolbarMainTools_MouseExit(platform::ImageCanvas *) {}
void WindowMain::CanvasToolbarMainTools_MouseUp(platform::ImageCanvas *, int, int) {}
void WindowMain::CanvasToolbarMainTools_Open(platform::ImageCanvas *) {}

int WindowMain::AskIfSendCPOF()
{
    using namespace MainModule;
    using platform::MessageBox;

    if (CurrentComPort.isEmpty())
        return 0;
    platform::ListBox *channels = ChannelsListbox();
    bool hasBattery = false;
    for (int row = 0; row < channels->RowCount() && !hasBattery; ++row)
        hasBattery = channels->Cell(row, 0) == QLatin1String("H010");
    if (!hasBattery)
        return 0;

    platform::Beep();
    const QString question = ModuleDynamicConstant::KVarnoSwitchOFF(Language).replace(QLatin1Char('\r'),
                                                                                       QLatin1Char('\n'));
    if (MessageBox::Show(question, MessageBox::YesNo, AppTitle, MessageBox::Question, this, 1) != MessageBox::Yes)
        return 0;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = switchDeviceOff();
    QApplication::restoreOverrideCursor();
    if (result == PortNotListed) {
        platform::Beep();
        MessageBox::Show(ModuleDynamicConstant::KErrorCantOpenComPort(Language), MessageBox::OkOnly, AppTitle,
                         MessageBox::Warning, this);
        return -1;
    }
    return result;
}

int WindowMain::switchDeviceOff()
{
    using namespace MainModule;
    const QString cr(QChar(13));
    const QString ok = QStringLiteral("OK") + cr;

    SendDeviceCommand(QStringLiteral("at+cala=\"\",1") + cr, ok, 2000, 2, false);

    const QStringList ports = platform::SerialPortNames();
    if (CurrentSerialIndex < 0 || CurrentSerialIndex >= ports.size())
        return PortNotListed;
    if (!platform::OpenDevicePort(*SerialMain(), ports.at(CurrentSerialIndex)))
        return 0;
    // The command engine opens the port for each exchange itself.
    SerialMain()->close();

    if (SendDeviceCommand(QStringLiteral("at+cpof") + cr, ok, 3000, 0, false) != 0)
        return -1;
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (SendDeviceCommand(QStringLiteral("at+cfun?") + cr, ok, 3000, 2, false) != 0)
        return -1;
    return LastReply.contains(QLatin1String("+CFUN: 0")) ? 1 : -1;
}
