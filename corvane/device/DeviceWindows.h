#pragma once

#include <functional>

class QProgressBar;

namespace MainModule {

// What the device engine needs of windows that are built elsewhere: the
// console-password prompt and the local transfer window's progress bar.
// Those windows install themselves here; tests install stand-ins.
struct DeviceWindowHooks {
    // Shows the console-password prompt modally within the main window and
    // returns when it has closed, with ConsolePassword set to the confirmed
    // entry or empty when it was cancelled. Empty: the console password
    // window (WindowKopen).
    std::function<void()> showConsolePasswordPrompt;
    // The local transfer window's progress bar, or nullptr while that window
    // is not open.
    std::function<QProgressBar *()> progressBarLocal;
};

DeviceWindowHooks &DeviceWindows();
// Back to the console password window and no local progress bar.
void ResetDeviceWindows();

// A minimal console-password prompt, no longer shown by the exchange: a
// password field that takes digits only, with OK and Cancel.
void ShowMinimalConsolePasswordPrompt();

} // namespace MainModule
