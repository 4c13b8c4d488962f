#include "corvane/shell/ConnectionModes.h"

#include "corvane/device/DeviceSession.h"
#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/LocalWindowCall.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowFile.h"
#include "platform/ImageCanvas.h"
#include "platform/MessageBox.h"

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

// Shown on the prompt line while the transfers with the web service and the
// relay are not part of the program.
const QLatin1String RemoteTransferMissing("Remote transfer is not available in this version");

QString dialogText(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// A question with Yes and No, No the default; only Yes counts as consent.
bool askYes(const QString &text)
{
    platform::Beep();
    return platform::MessageBox::Show(dialogText(text), platform::MessageBox::YesNo, MainModule::AppTitle,
                                      platform::MessageBox::Question, window(), 1) == platform::MessageBox::Yes;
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
    ModeWindows().showLocalWindow();
    EnableMainToolbar(true);
    if (mode != 1)
        return;
    showFace(LocalButton, RestingFace(1, LocalButton));
    window()->LabelMainPrompt()->clear();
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

void DownloadFromRemote() { window()->LabelMainPrompt()->setText(RemoteTransferMissing); }

void UploadToRemote() { window()->LabelMainPrompt()->setText(RemoteTransferMissing); }

void LeaveRemoteMode()
{
    RelayClose();
    LeaveConnectionMode(RemoteButton);
}

} // namespace MainToolbar

void LeaveConnectionMode(int pressedButton)
{
    using namespace MainModule;
    using namespace MainToolbar;
    WindowMain *main = WindowMainInstance();

    CanvasToolbarGroupsIcons_N();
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

void EnableMainToolbar(bool enabled)
{
    WindowMain *main = WindowMainInstance();
    for (int button = 0; button < 3; ++button)
        main->CanvasToolbarMain(button)->setEnabled(enabled);
    for (int button = 0; button < 2; ++button)
        main->CanvasToolbarMainTools(button)->setEnabled(enabled);
}

void CanvasToolbarGroupsIcons_N()
{
    using Picture = const QPixmap *(*)();
    static constexpr Picture PagePictures[10] = {Users1_N,   Users2_N, Recipients_N,  System_N,  Channels_N,
                                                 Commands_N, Policy_N, Interactive_N, Forward_N, Scheduled_N};
    WindowMain *main = WindowMainInstance();
    for (int page = 0; page < 10; ++page) {
        platform::ImageCanvas *button = main->CanvasToolbarGroups(page);
        if (button->isEnabled())
            button->SetBackdrop(PagePictures[page]());
    }
}
