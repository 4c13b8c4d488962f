#include "corvane/shell/ConnectionModes.h"

#include "corvane/device/DeviceSession.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/remote/RemoteTransfer.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/LocalWindowCall.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowFile.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"

#include <QLabel>

namespace MainToolbar {

namespace {

using Picture = const QPixmap *(*)();

// Rows: mode none, File, Local, Remote; columns: File, Local, Remote button.
constexpr Picture RestingFaces[4][3] = {
    {File_N, Local_N, Remote_N},
    {File_S, SendToLocal_N, SendToRemote_N},
    {SendToFile_N, Local_S, SendToRemote_N},
    {SendToFile_N, SendToLocal_N, Remote_S},
};
constexpr Picture SelectedFaces[3] = {File_S, Local_S, Remote_S};
constexpr Picture NormalFaces[3] = {File_N, Local_N, Remote_N};
constexpr Picture PointerFaces[3] = {File_O, Local_O, Remote_O};

bool isButton(int button) { return button >= FileButton && button <= RemoteButton; }

WindowMain *window() { return WindowMainInstance(); }

void showFace(int button, const QPixmap *face) { window()->CanvasToolbarMain(button)->SetBackdrop(face); }

bool showsFace(int button, const QPixmap *face) { return window()->CanvasToolbarMain(button)->Backdrop() == face; }

// The state of mode none after a window opened from mode none ended
// without a configuration: the pressed button back to its normal face, the
// title, the prompt line and the device-type label as at start.
void restoreModeNone(int button)
{
    WindowMain *main = window();
    main->setWindowTitle(MainModule::AppTitle);
    showFace(button, NormalFace(button));
    main->LabelMainPrompt()->clear();
    main->LabelMainDeviceType()->clear();
}

// Shows the remote opening window for the request; true when the user
// confirmed a Web ID and a password.
bool remoteWindowConfirmed(const QString &request)
{
    WindowMain *main = window();
    main->RequestOpening = request;
    RemoteWindows().showRemoteWindow();
    return !main->WebIDbyUser.isEmpty() && !main->KOpenPasswordByUser.isEmpty();
}

QString dialogText(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// A question with Yes and No, No the default unless yesDefault; only Yes
// counts as consent.
bool askYes(const QString &text, bool yesDefault = false)
{
    platform::Beep();
    return platform::MessageBox::Show(dialogText(text), platform::MessageBox::YesNo, MainModule::AppTitle,
                                      platform::MessageBox::Question, window(), yesDefault ? 0 : 1)
        == platform::MessageBox::Yes;
}

} // namespace

const QPixmap *RestingFace(int mode, int button)
{
    if (mode < 0 || mode > 3 || !isButton(button))
        return nullptr;
    return RestingFaces[mode][button]();
}

const QPixmap *SelectedFace(int button) { return isButton(button) ? SelectedFaces[button]() : nullptr; }

const QPixmap *NormalFace(int button) { return isButton(button) ? NormalFaces[button]() : nullptr; }

ModeWindowHooks &ModeWindows()
{
    static ModeWindowHooks hooks{ShowWindowFile, ShowWindowLocal};
    return hooks;
}

void ResetModeWindows() { ModeWindows() = ModeWindowHooks{ShowWindowFile, ShowWindowLocal}; }

RemoteWindowHooks &RemoteWindows()
{
    static RemoteWindowHooks hooks{ShowWindowRemote, StartRemoteDownload, StartRemoteUpload};
    return hooks;
}

void ResetRemoteWindows() { RemoteWindows() = RemoteWindowHooks{ShowWindowRemote, StartRemoteDownload, StartRemoteUpload}; }

void OpenOrStartConfiguration()
{
    // Only while the pointer is still on the button.
    if (!showsFace(FileButton, File_O()))
        return;
    showFace(FileButton, File_S());
    EnableMainToolbar(false);
    ModeWindows().showFileWindow();
    EnableMainToolbar(true);
    if (MainModule::ConnectionMode == 1) {
        showFace(LocalButton, RestingFace(1, LocalButton));
        showFace(RemoteButton, RestingFace(1, RemoteButton));
        return;
    }
    restoreModeNone(FileButton);
}

void SaveToFile() { MainModule::SaveConfigurationFile(); }

void ReadFromDevice()
{
    if (!showsFace(LocalButton, Local_O()))
        return;
    showFace(LocalButton, Local_S());
    EnableMainToolbar(false);
    MainModule::LocalRequest = QStringLiteral("Read");
    ModeWindows().showLocalWindow();
    EnableMainToolbar(true);
    if (MainModule::ConnectionMode == 2) {
        showFace(FileButton, RestingFace(2, FileButton));
        showFace(RemoteButton, RestingFace(2, RemoteButton));
        return;
    }
    restoreModeNone(LocalButton);
    MainModule::FirmwareVersion = QStringLiteral("5.00");
}

void WriteToDevice()
{
    const int mode = MainModule::ConnectionMode;
    EnableMainToolbar(false);
    MainModule::LocalRequest = QStringLiteral("Write");
    window()->LocalRunNote.clear();
    ModeWindows().showLocalWindow();
    EnableMainToolbar(true);
    if (mode != 1)
        return;
    showFace(LocalButton, RestingFace(1, LocalButton));
    // The prompt line is emptied of the button's prompt, but what the write
    // has to tell (the SIM pages it left out) stays to be read.
    window()->LabelMainPrompt()->setText(window()->LocalRunNote);
}

void LeaveLocalMode()
{
    using namespace MainModule;
    using namespace ModuleDynamicConstant;
    WindowMain *main = window();

    ConnectedModelName.clear();
    DevicePassword.clear();

    // The permanent data connection first: a device that is off takes no
    // command. A failed command may be sent again as often as the user asks.
    int request = 0;
    for (;;) {
        const int result = main->AskIfSendTCPUSH(request);
        if (result == -1 && askYes(KVarnoSendTCPUSH1Fail(Language)))
            request = -1;
        else if (result == -2 && askYes(KVarnoSendTCPUSH0Fail(Language)))
            request = -2;
        else
            break;
    }

    const int switchedOff = main->AskIfSendCPOF();
    if (switchedOff != 1) {
        if (switchedOff != 0) {
            platform::Beep();
            platform::MessageBox::Show(KVarnoSwitchOffFail(Language), platform::MessageBox::OkOnly, AppTitle,
                                       platform::MessageBox::Warning, main);
        }
        EndLocalSession(main);
    }

    LeaveConnectionMode(LocalButton);
}

void DownloadFromRemote()
{
    using namespace MainModule;
    if (!platform::NetworkConnectionExists())
        return;
    // Only while the pointer is still on the button.
    if (!showsFace(RemoteButton, Remote_O()))
        return;
    showFace(RemoteButton, Remote_S());
    if (!remoteWindowConfirmed(QStringLiteral("Download"))) {
        restoreModeNone(RemoteButton);
        FirmwareVersion = QStringLiteral("5.00");
        SetDefaultCursor();
        return;
    }
    RemoteWindows().startDownload();
}

void UploadToRemote()
{
    using namespace MainModule;
    if (!platform::NetworkConnectionExists())
        return;
    if (ModuleSystem::IsDevicePhoneMissing()) {
        platform::Beep();
        platform::MessageBox::Show(ModuleDynamicConstant::KWebErrorMISSINGPARA(Language),
                                   platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning, window());
        return;
    }
    if (!remoteWindowConfirmed(QStringLiteral("Upload"))) {
        // Nothing was sent: the open configuration keeps its title, its
        // model label and its firmware version.
        showFace(RemoteButton, RestingFace(ConnectionMode, RemoteButton));
        SetDefaultCursor();
        return;
    }
    RemoteWindows().startUpload(false);
}

void LeaveRemoteMode()
{
    using namespace MainModule;
    using namespace ModuleDynamicConstant;

    const bool recordsSentOneByOne = FirmwareVersion.isEmpty() || FirmwareVersionValue(FirmwareVersion) >= 5;
    if (recordsSentOneByOne) {
        // Every record edited in Remote mode has already gone to the device.
        SetConfigurationModified(false);
    } else if (ConfigurationModified) {
        if (askYes(KSaveConfRemote(Language), true)) {
            if (platform::NetworkConnectionExists()) {
                // The upload leaves Remote mode when the device has taken it.
                if (remoteWindowConfirmed(QStringLiteral("UploadAndExit")))
                    RemoteWindows().startUpload(true);
                return;
            }
            if (!askYes(KNoWebConnection(Language), true))
                return;
            // The changes can only go to a file now. The save question is
            // asked while the configuration still knows its model, so that
            // the file is offered with the model's type; Cancel keeps
            // Remote mode.
            if (AskSaveChangesInAnyMode() == -1)
                return;
            ConnectionMode = 0;
            DeviceModel.clear();
        }
        // No to the question drops the changes.
        SetConfigurationModified(false);
    }
    RelayClose();
    LeaveConnectionMode(RemoteButton);
}

} // namespace MainToolbar

void LeaveConnectionMode(int pressedButton)
{
    using namespace MainModule;
    using namespace MainToolbar;
    WindowMain *main = WindowMainInstance();

    WindowMainInstance()->CanvasToolbarGroupsIcons_N();
    for (int button = FileButton; button <= RemoteButton; ++button)
        showFace(button, button == pressedButton ? PointerFaces[button]() : NormalFace(button));

    QString prompt;
    switch (pressedButton) {
    case FileButton: prompt = ModuleDynamicConstant::KTooltipMainFile(QString()); break;
    case LocalButton: prompt = ModuleDynamicConstant::KTooltipMainLocal(QString()); break;
    case RemoteButton: prompt = ModuleDynamicConstant::KTooltipMainRemote(QString()); break;
    default: break;
    }
    main->LabelMainPrompt()->setText(prompt);

    ConnectionMode = 0;
    DeviceModel.clear();
    if (pressedButton == RemoteButton) {
        ConfigText.clear();
        RemoteWebID.clear();
        DevicePassword.clear();
    }
    main->LabelMainDeviceType()->clear();
    main->setWindowTitle(AppTitle);
    for (int page = 0; page < 10; ++page)
        SetPageButtonEnabled(page, false);
    ArrangePageButtons();

    if (pressedButton == LocalButton) {
        FirmwareVersion = QStringLiteral("5.00");
        showFace(LocalButton, Local_N());
    }
}

