// The console window's toolbar: faces, prompt line and what each button
// starts when it is released.
#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/MessageBox.h"

#include <QLabel>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;

// The index is the button's place in m_canvas, 0 to 11. OverPicture(), PromptText() and the switch
// in RunOperationButton() use the same numbering, so a moved button has to move in all of them; 11
// is reached through default.
const QPixmap *WindowTerminal::NormalPicture(int index)
{
    switch (index) {
    case 0: return FileCancel_N();
    case 1: return Band_N();
    case 2: return Tone_N();
    case 3: return Clock_N();
    case 4: return Info_N();
    case 5: return Log_N();
    case 6: return Status_N();
    case 7: return LastCalls_N();
    case 8: return Power_N();
    case 9: return way_N();
    case 10: return Speech_N();
    default: return Sim_N();
    }
}

const QPixmap *WindowTerminal::OverPicture(int index)
{
    switch (index) {
    case 0: return FileCancel_O();
    case 1: return Band_O();
    case 2: return Tone_O();
    case 3: return Clock_O();
    case 4: return Info_O();
    case 5: return Log_O();
    case 6: return Status_O();
    case 7: return LastCalls_O();
    case 8: return Power_O();
    case 9: return way_O();
    case 10: return Speech_O();
    default: return Sim_O();
    }
}

QString WindowTerminal::PromptText(int index)
{
    switch (index) {
    case 0: return K::K_TooltipExit(Language);
    case 1: return K::K_TooltipTerminalBand(Language);
    case 2: return K::K_TooltipTerminalTone(Language);
    case 3: return K::K_TooltipTerminalClock(Language);
    case 4: return K::K_TooltipTerminalInfo(Language);
    case 5: return K::K_TooltipTerminalLog(Language);
    case 6: return K::K_TooltipTerminalStatus(Language);
    case 7: return K::K_TooltipTerminalLastCalls(Language);
    case 8: return K::K_TooltipTerminalPower(Language);
    case 9: return K::K_TooltipTerminalWay(Language);
    case 10: return K::K_TooltipTerminalSpeech(Language);
    default: return K::K_TooltipTerminalSIM(Language);
    }
}

// Lights one button and shows its prompt. The other enabled buttons first get their normal face
// back, so a highlight left on one of them does not remain beside the new one. The prompt text
// also appears for a disabled button.
void WindowTerminal::CanvasTerminal_MouseEnter(int index)
{
    for (int i = 0; i < 12; ++i) {
        if (m_canvas[i]->isEnabled())
            m_canvas[i]->SetBackdrop(NormalPicture(i));
    }
    m_prompt->setText(PromptText(index));
    // Button 0 reacts even when disabled, because it is the cancel button while the rest of the
    // toolbar is locked.
    if (index == 0 || m_canvas[index]->isEnabled()) {
        m_canvas[index]->setCursor(Qt::PointingHandCursor);
        m_canvas[index]->SetBackdrop(OverPicture(index));
    }
}

void WindowTerminal::CanvasTerminal_MouseExit(int index)
{
    m_prompt->clear();
    if (m_canvas[index]->isEnabled())
        m_canvas[index]->unsetCursor();
    if (index == 0 || m_canvas[index]->isEnabled())
        m_canvas[index]->SetBackdrop(NormalPicture(index));
}

// Button 0 cancels or closes, button 10 just warns, and the others start their action if enabled.
// The action runs to its end inside this call.
void WindowTerminal::CanvasTerminal_MouseUp(int index)
{
    if (index == 0) {
        m_canvas[0]->SetBackdrop(FileCancel_O());
        // While an operation allows cancelling, the click merely raises TransferAbort; the
        // operation stops when it next tests the flag. Without one, the same button closes the
        // window.
        if (AbortEnable)
            TransferAbort = true;
        else
            close();
        // close() may have ended the window, so the face is restored only if one is still
        // reported.
        if (HasWindowTerminal())
            m_canvas[0]->SetBackdrop(FileCancel_N());
    } else if (index == 10) {
        platform::Beep();
        ShowWarning(K::K_WindowsOnly(Language));
    } else if (m_canvas[index]->isEnabled()) {
        if (index == 1 || index == 2)
            RunDialogButton(index);
        else
            RunOperationButton(index);
    }
    TerminalIsOpen = true;
}

// Locks the toolbar, runs one operation to its end and unlocks it again. The operation itself sets
// AbortEnable, which turns button 0 into the cancel button for that time.
void WindowTerminal::RunOperationButton(int index)
{
    const Busy busy(this);
    m_canvas[index]->SetBackdrop(OverPicture(index));
    WindowTerminalEnable(false);
    switch (index) {
    case 3: SetDeviceClock(); break;
    case 4: GetDeviceInfo(); break;
    case 5: GetLogEvents(); break;
    case 6: GetDeviceStatus(); break;
    case 7: GetDeviceLastCalls(); break;
    case 8: SetDeviceOFF(); break;
    case 9: GetDeviceLocation(); break;
    default: SimHandler(); break;
    }
    WindowTerminalEnable(true);
    m_canvas[index]->SetBackdrop(NormalPicture(index));
    // SetDeviceOFF() empties the port name once the device has confirmed that it is off, and that
    // is how success is recognised here. This follows the unlocking above so that the unlocking
    // cannot undo it.
    if (index == 8 && CurrentComPort.isEmpty())
        DisablePortButtons();
}

// Opens the port and console access, then shows the band dialog (1) or the audio test (2). It does
// not go through BeginOperation(), so trace output is not switched off here, and it handles the
// flags itself.
void WindowTerminal::RunDialogButton(int index)
{
    const Busy busy(this);
    m_canvas[index]->SetBackdrop(OverPicture(index));
    // Not set back in this method; CanvasTerminal_MouseUp() does that after the call returns.
    TerminalIsOpen = false;
    // The toolbar is locked from here on, so that no other action starts
    // while console access is being opened and button 0 cancels it.
    WindowTerminalEnable(false);
    AbortEnable = true;
    TransferAbort = false;
    bool ready = true;
    if (CurrentComPort.isEmpty() || !OpenChosenPort()) {
        platform::Beep();
        ShowWarning(K::K_ErrorCantOpenComPort(Language));
        ready = false;
    }
    // UnlockConsole() can succeed although cancel was pressed meanwhile, so the flag is tested as
    // well before a dialog opens.
    if (ready)
        ready = UnlockConsole() && !TransferAbort;
    // Cancelling ends with the opening of console access. Both flags are cleared before the
    // dialog, so an earlier click on button 0 is not carried into it.
    AbortEnable = false;
    TransferAbort = false;
    if (ready) {
        // Asked before the audio test opens, so that DeviceTypeReply holds the answer of the
        // device now connected.
        if (index == 2)
            DeviceTypeReply = GetDeviceCode();
        if (index == 1)
            DeviceDialogs().band();
        else
            DeviceDialogs().audioTest();
    }
    WindowTerminalEnable(true);
    m_canvas[index]->SetBackdrop(NormalPicture(index));
}
