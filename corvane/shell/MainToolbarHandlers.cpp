// Handlers of the three mode buttons (File, Local, Remote) and of the prompt
// line under them. What a release does depends on the button and on the
// connection mode; the cells themselves are in ConnectionModes.cpp.
#include "corvane/shell/WindowMain.h"

#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/ConnectionModes.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"

#include <QLabel>

namespace {

using Picture = const QPixmap *(*)();
using Text = QString (*)(const QString &);

// What entering a mode button shows: its face (nullptr keeps the face), its
// prompt text, and whether the pointing finger needs a network connection.
struct EntryRow {
    Picture face;
    Text prompt;
    bool fingerNeedsNetwork;
};

// Rows: mode none, File, Local, Remote; columns: File, Local, Remote button.
const EntryRow EntryRows[4][3] = {
    {{File_O, ModuleDynamicConstant::KTooltipMainFile, false},
     {Local_O, ModuleDynamicConstant::KTooltipMainLocal, false},
     {Remote_O, ModuleDynamicConstant::KTooltipMainRemote, true}},
    {{nullptr, ModuleDynamicConstant::KTooltipMainExitFile, false},
     {SendToLocal_O, ModuleDynamicConstant::KTooltipMainSendToLocal, false},
     {SendToRemote_O, ModuleDynamicConstant::KTooltipMainSendToRemote, true}},
    {{SendToFile_O, ModuleDynamicConstant::KTooltipMainSendToFileLocalConfig, false},
     {nullptr, ModuleDynamicConstant::KTooltipMainExitLocal, false},
     {SendToRemote_O, ModuleDynamicConstant::KTooltipMainSendToRemote, true}},
    {{SendToFile_O, ModuleDynamicConstant::KTooltipMainSendToFileRemoteConfig, false},
     {SendToLocal_O, ModuleDynamicConstant::KTooltipMainSendToLocal, false},
     {nullptr, ModuleDynamicConstant::KTooltipMainExitRemote, false}},
};

bool modeKnown(int mode) { return mode >= 0 && mode <= 3; }

// While the SIM's phone-book capacity is not known, a Local configuration
// cannot be sent on to a remote device.
bool remoteBlockedInLocalMode(int button)
{
    return button == MainToolbar::RemoteButton && MainModule::ConnectionMode == 2 &&
           MainModule::SimPhonebookCapacity == 0;
}

} // namespace

void WindowMain::LabelMainPrompt_Open(QLabel *label) { label->clear(); }

bool WindowMain::CanvasToolbarMain_MouseDown(platform::ImageCanvas *button, int, int)
{
    if (!PagePanelGroups()->isEnabled() || !button->isEnabled())
        return false;
    if (button->Index() != MainToolbar::RemoteButton)
        return true;
    if (remoteBlockedInLocalMode(button->Index()))
        return false;
    // Leaving Remote mode needs no network.
    if (button->Backdrop() == Remote_S())
        return true;
    return platform::NetworkConnectionExists();
}

void WindowMain::CanvasToolbarMain_MouseEnter(platform::ImageCanvas *button)
{
    const int mode = MainModule::ConnectionMode;
    const int index = button->Index();
    if (!PagePanelGroups()->isEnabled() || !button->isEnabled() || !modeKnown(mode) || index < 0 || index > 2)
        return;
    const EntryRow &row = EntryRows[mode][index];
    LabelMainPrompt()->setText(row.prompt(MainModule::Language));
    if (remoteBlockedInLocalMode(index))
        return;
    if (row.face)
        button->SetBackdrop(row.face());
    if (!row.fingerNeedsNetwork || platform::NetworkConnectionExists())
        button->setCursor(Qt::PointingHandCursor);
}

void WindowMain::CanvasToolbarMain_MouseExit(platform::ImageCanvas *button)
{
    button->unsetCursor();
    if (!button->isEnabled())
        return;
    LabelMainPrompt()->setText(MainModule::DefaultPromptText);
    const int mode = MainModule::ConnectionMode;
    const int index = button->Index();
    const QPixmap *selected = MainToolbar::SelectedFace(index);
    const QPixmap *resting = MainToolbar::RestingFace(mode, index);
    if (!resting)
        return;
    // A selected face stays: in mode none while the action it started runs,
    // in the other modes on the button of the open mode.
    if (mode == 0 ? button->Backdrop() == selected : resting == selected)
        return;
    button->SetBackdrop(resting);
}

void WindowMain::CanvasToolbarMain_MouseUp(platform::ImageCanvas *button, int, int)
{
    using namespace MainModule;
    using namespace MainToolbar;

    if (!PagePanelGroups()->isEnabled() || !button->isEnabled())
        return;
    const int pressed = button->Index();
    const int mode = ConnectionMode;

    if (mode == 0)
        RowEditPending = false;
    if (!ConfirmDiscardChanges())
        return;
    const bool saveCell = pressed == FileButton && (mode == 2 || mode == 3);
    if (!saveCell) {
        if (pressed == LocalButton && mode == 2) {
            SetConfigurationModified(false);
        } else if (pressed != RemoteButton && mode != 3 && ConfigurationModified) {
            if (AskSaveChanges() == -1)
                return;
            SetConfigurationModified(false);
        }
    }

    switch (mode * 3 + pressed) {
    case 0 * 3 + FileButton: OpenOrStartConfiguration(); break;
    case 0 * 3 + LocalButton: ReadFromDevice(); break;
    case 0 * 3 + RemoteButton: DownloadFromRemote(); break;
    case 1 * 3 + FileButton: LeaveConnectionMode(FileButton); break;
    case 1 * 3 + LocalButton: WriteToDevice(); break;
    case 1 * 3 + RemoteButton: UploadToRemote(); break;
    case 2 * 3 + FileButton: SaveToFile(); break;
    case 2 * 3 + LocalButton: LeaveLocalMode(); break;
    case 2 * 3 + RemoteButton: UploadToRemote(); break;
    case 3 * 3 + FileButton: SaveToFile(); break;
    case 3 * 3 + LocalButton: WriteToDevice(); break;
    case 3 * 3 + RemoteButton: LeaveRemoteMode(); break;
    default: break;
    }
}
