#pragma once

#include <functional>

class QPixmap;

// The connection modes as the main toolbar moves between them: 0 none,
// 1 File, 2 Local, 3 Remote (MainModule::ConnectionMode). The mode buttons
// are CanvasToolbarMain 0 File, 1 Local, 2 Remote.
namespace MainToolbar {

enum Button { FileButton = 0, LocalButton = 1, RemoteButton = 2 };

// The picture a mode button shows at rest in a mode: the selected face for
// the button of the open mode, a "SendTo" face for the buttons that send the
// open configuration elsewhere, the normal face in mode none. nullptr for a
// mode or button outside the table.
const QPixmap *RestingFace(int mode, int button);
// The button's selected face (File_S, Local_S, Remote_S) and normal face.
const QPixmap *SelectedFace(int button);
const QPixmap *NormalFace(int button);

// The modal windows that the mode buttons open. By default they are the
// file window and the local transfer window; tests stand in for them.
struct ModeWindowHooks {
    std::function<void()> showFileWindow;
    std::function<void()> showLocalWindow;
};
ModeWindowHooks &ModeWindows();
void ResetModeWindows();

// The remote opening window and the two remote transfers that the Remote
// button starts. By default they are WindowRemote and the transfers of the
// remote module; tests stand in for them.
struct RemoteWindowHooks {
    std::function<void()> showRemoteWindow;
    std::function<void()> startDownload;
    std::function<void(bool andExit)> startUpload;
};
RemoteWindowHooks &RemoteWindows();
void ResetRemoteWindows();

// The cells of the release handler, run after its guard and preamble.
void OpenOrStartConfiguration(); // mode none, File button
void SaveToFile();               // Local or Remote mode, File button
void ReadFromDevice();           // mode none, Local button
void WriteToDevice();            // File or Remote mode, Local button
void LeaveLocalMode();           // Local mode, Local button
void DownloadFromRemote();       // mode none, Remote button
void UploadToRemote();           // File or Local mode, Remote button
void LeaveRemoteMode();          // Remote mode, Remote button

} // namespace MainToolbar

// Returns the main window to the state without a configuration: page buttons
// disabled and the page area hidden, mode none, no model, the window's title
// AppTitle. pressedButton is the mode button that asked for it; it keeps its
// pointer-over face and its name on the prompt line, since the pointer is
// on it. Leaving Local mode (1) also resets FirmwareVersion, leaving Remote
// mode (2) forgets the remote configuration and its Web ID and password.
void LeaveConnectionMode(int pressedButton);

