// The run of the local transfer window: what a release on its cancel or
// confirm button does.

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/DeviceSession.h"
#include "corvane/device/LocalTransferFrame.h"
#include "corvane/device/LocalTransferMessages.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ListBox.h"
#include "platform/SerialPorts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSerialPort>

using namespace MainModule;
namespace K = ModuleDynamicConstant;

namespace {

void ResetApplicationCursor()
{
    // Qt keeps override cursors on a stack and each restore takes off one, so the loop runs until
    // none is left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Opens and closes the serial port of that position in the system's list.
bool PortOpens(int index)
{
    // This is the main window's own port object, shared with the device exchanges. It is closed
    // first because an open port cannot be opened again, and it is left closed whatever the
    // result.
    QSerialPort *port = WindowMainInstance()->SerialMain();
    port->close();
    const QStringList ports = platform::SerialPortNames();
    // The list is fetched anew on each call, so an index chosen earlier may lie past its end once
    // a port has disappeared.
    if (index < 0 || index >= ports.size())
        return false;
    const bool opened = platform::OpenDevicePort(*port, ports.at(index));
    port->close();
    // A failed attempt must not leave its error on the shared object for the next user of the
    // port.
    port->clearError();
    return opened;
}

} // namespace

// Button 0 cancels; any other existing button confirms. A confirm goes through the checks for a
// running exchange, a chosen port and a port that opens before ReadRun or WriteRun starts.
void WindowLocal::CanvasLocal_MouseUp(int index, int, int)
{
    ::CanvasLocal *button = CanvasLocal(index);
    if (!button)
        return;
    if (index == 0) {
        // WriteRun disables this button for the bulk write, and a release on it must then not
        // close the window.
        if (button->isEnabled()) {
            button->ShowOver();
            CloseWindow();
        }
        return;
    }

    // A window opened while the device still answers another exchange
    // starts nothing: its port test would close the port under that
    // exchange.
    if (DeviceExchangeUnderWay()) {
        platform::Beep();
        return;
    }
    button->ShowOver();
    platform::RunEvents(20);
    move(x(), y() - 1);
    move(x(), y() + 1);
    // The last entry of the box stands for no port, so confirming it does nothing. An empty box
    // ends here too, as its index of -1 equals its count less one.
    if (m_ComboCOM->currentIndex() >= m_ComboCOM->count() - 1) {
        RowEditPending = false;
        return;
    }
    RowEditPending = false;
    if (LocalTransfer::IsLocalRequest("Read")) {
        if (PortTest(true))
            ReadRun();
    } else if (LocalTransfer::IsLocalRequest("Write")) {
        if (PortTest(false))
            WriteRun();
    }
}

// Reports a port that does not open and forgets its name. A read also puts the box back to its
// last entry, while a write keeps the choice.
bool WindowLocal::PortTest(bool selectNoneOnFailure)
{
    if (PortOpens(m_ComboCOM->currentIndex()))
        return true;
    platform::Beep();
    LocalTransfer::ShowMessage(K::KErrorCantOpenComPort(Language), platform::MessageBox::OkOnly,
                               platform::MessageBox::Warning, this);
    CurrentComPort.clear();
    if (selectNoneOnFailure)
        m_ComboCOM->setCurrentIndex(m_ComboCOM->count() - 1);
    RowEditPending = false;
    return false;
}

// Connects, reads the pages into ConfigText and only then loads them. Both failure exits go
// through FailedRead, which gets the old firmware version because the session may replace it.
void WindowLocal::ReadRun()
{
    // A failed read leaves everything as it was before it.
    const QString versionBefore = FirmwareVersion;
    WindowLocalEnable(false);
    // A maximum of 0 makes the bar show a busy state without a percentage, as the length of the
    // connection phase is unknown.
    m_ProgressBarLocal->setMaximum(0);
    m_ProgressBarLocal->repaint();
    platform::RunEvents(10);
    DevicePassword = m_TextFieldKOpen->text();
    CurrentComPort = m_ComboCOM->currentText();
    if (!LocalConnection()) {
        FailedRead(versionBefore);
        return;
    }
    CurrentComPort = m_ComboCOM->currentText();
    if (!ReadDataFromDevice()) {
        FailedRead(versionBefore);
        return;
    }
    // Reached only when every page has arrived, so a read that stops half way never loads a
    // partial configuration.
    LoadConfigurationText();
    WindowMain *window = WindowMainInstance();
    window->LabelMainDeviceType()->setText(ConnectedModelName);
    window->setWindowTitle(AppTitle + QStringLiteral("   ") + CurrentComPort);
    ArrangePageButtons();
    DevicePassword = m_TextFieldKOpen->text();
    ConnectionMode = 2;
    m_ProgressBarLocal->setValue(0);
    m_ProgressBarLocal->setMaximum(100);
    platform::RunEvents(100);
    WindowLocalEnable(true);
    RowEditPending = false;
    // The session stays open for the page operations of Local mode.
    m_sessionOpen = false;
    // With m_sessionOpen already false, EndSessionLeftOpen returns at once, so it cannot end the
    // session that is to outlive this window.
    CloseWindow();
    SaySimPagesLeftOut();
}

// Both runs call this after closing the window, hence the note goes to the main window.
void WindowLocal::SaySimPagesLeftOut()
{
    if (!m_withoutSim)
        return;
    WindowMain *window = WindowMainInstance();
    window->LocalRunNote = K::KInfoSimPagesLeftOut(Language);
    window->LabelMainPrompt()->setText(window->LocalRunNote);
}

void WindowLocal::FailedRead(const QString &versionBefore)
{
    // No console is left open behind a failed read.
    EndSessionLeftOpen();
    FirmwareVersion = versionBefore;
    DeviceModel.clear();
    ConnectedModelName.clear();
    DevicePassword.clear();
    m_ProgressBarLocal->setValue(0);
    m_ProgressBarLocal->setMaximum(100);
    WindowLocalEnable(true);
    ResetApplicationCursor();
    platform::RunEvents(10);
    RowEditPending = false;
}

// Asks first, connects, checks model and capacity, then writes. Each exit after the connection
// attempt ends any open session and puts FirmwareVersion back before EndWriteRun resets the
// window.
void WindowLocal::WriteRun()
{
    platform::Beep();
    const auto answer = LocalTransfer::ShowMessage(K::KTakeSameTime(Language) + QChar(13) + K::KAreYouSure(Language),
                                                   platform::MessageBox::YesNo, platform::MessageBox::Question, this);
    if (answer != platform::MessageBox::Yes) {
        RowEditPending = false;
        return;
    }
    // The open configuration keeps its own firmware version whatever the
    // session does with it.
    const QString configurationVersion = FirmwareVersion;
    WindowLocalEnable(false);
    m_ProgressBarLocal->setMaximum(0);
    m_ProgressBarLocal->repaint();
    platform::RunEvents(10);
    DevicePassword = m_TextFieldKOpen->text();
    CurrentComPort = m_ComboCOM->currentText();
    if (!LocalConnection()) {
        EndSessionLeftOpen();
        FirmwareVersion = configurationVersion;
        // The window stays open after a failed connection, so that another port or password can be
        // tried. The later exits close it.
        EndWriteRun(false);
        return;
    }
    WindowLocalEnable(false);
    // Letter case is ignored, and an empty DeviceModel passes, being contained in any text.
    if (!DeviceTypeReply.contains(DeviceModel, Qt::CaseInsensitive)) {
        platform::Beep();
        LocalTransfer::ShowMessage(K::KErrorIncompatibleDevice(Language), platform::MessageBox::OkOnly,
                                   platform::MessageBox::Critical, this);
        EndSession();
        FirmwareVersion = configurationVersion;
        EndWriteRun(true);
        return;
    }
    const int smUsers = MainModule::PageListbox(0)->RowCount();
    // With 300 rows and a capacity of 250 the user is asked; on Yes, WriteDataToDevice leaves out
    // the S records numbered above 250. Capacity 0 skips the question, as S, U and R records are
    // then left out altogether.
    if (SimPhonebookCapacity != 0 && SimPhonebookCapacity < smUsers) {
        platform::Beep();
        QString question = K::KSimCapacityWarning(Language);
        const int placeholder = question.indexOf(QLatin1String("%capacity%"));
        // 10 is the length of "%capacity%". A text without the placeholder is shown unchanged.
        if (placeholder >= 0)
            question.replace(placeholder, 10, QString::number(SimPhonebookCapacity));
        const auto goOn =
            LocalTransfer::ShowMessage(question, platform::MessageBox::YesNo, platform::MessageBox::Information, this);
        if (goOn != platform::MessageBox::Yes) {
            EndSession();
            FirmwareVersion = configurationVersion;
            EndWriteRun(true);
            return;
        }
    }
    WindowLocalEnable(false);
    // No abort once the bulk write has begun.
    m_CanvasLocal[0]->setEnabled(false);
    // Returns no result: it reports a device error itself, and the steps after it are the same for
    // success and failure.
    WriteDataToDevice();
    EndSession();
    FirmwareVersion = configurationVersion;
    EndWriteRun(true);
    SaySimPagesLeftOut();
}

void WindowLocal::EndWriteRun(bool closeWindow)
{
    ConnectedModelName.clear();
    DevicePassword.clear();
    m_ProgressBarLocal->setValue(0);
    m_ProgressBarLocal->setMaximum(100);
    WindowLocalEnable(true);
    // Undoes the separate disabling of the cancel button in WriteRun.
    m_CanvasLocal[0]->setEnabled(true);
    RowEditPending = false;
    if (closeWindow)
        CloseWindow();
}

void WindowLocal::EndSession()
{
    // Cleared before the call, so that a later EndSessionLeftOpen does not end the same session
    // twice.
    m_sessionOpen = false;
    EndLocalSession(this);
}

void WindowLocal::EndSessionLeftOpen()
{
    // Makes the call harmless when the connection failed before a session was opened.
    if (!m_sessionOpen)
        return;
    m_sessionOpen = false;
    // A port that has gone away (the cable pulled) has no console to close.
    if (PortOpens(CurrentSerialIndex))
        EndLocalSession(this);
}
