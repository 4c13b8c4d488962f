// The device operations the console toolbar starts, each inside the same
// frame: port check, trace off, console access, the body, trace on, flags.
#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"
#include "perrow/WindowTerminal.h"

#include "platform/EventPump.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QDateTime>
#include <QSerialPort>
#include <QTimer>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;

namespace {

const QString kOk = QStringLiteral("OK");
const QString kNl = QStringLiteral("\n");

// Put together at each call because LineEnd is empty at program start and gets its value later; a
// constant would keep the empty one.
QString ok() { return kOk + LineEnd; }

} // namespace

void WindowTerminal::PrintHeading(const QString &title) { Display(kNl + QStringLiteral(">>>>> ") + title + kNl, White); }

// Adds the device's last reply on a second line, so it has to be called before another command
// replaces LastReply.
void WindowTerminal::ShowPortError()
{
    platform::Beep();
    ShowWarning(K::K_ErrorComPort(Language) + (LastReply.isEmpty() ? QString() : kNl + LastReply));
}

// Prepares an operation: port open, trace output off, console access open. After true the caller
// must call TraceOn() and then EndOperation(). After false trace output is already dealt with, but
// EndOperation() is still needed because the flags below have been changed.
bool WindowTerminal::BeginOperation()
{
    // Drops a cancel left from earlier. With AbortEnable set, a click on button 0 now raises
    // TransferAbort instead of closing the window.
    TransferAbort = false;
    AbortEnable = true;
    TerminalIsOpen = false;
    if (CurrentComPort.isEmpty() || !OpenChosenPort()) {
        platform::Beep();
        ShowWarning(K::K_ErrorCantOpenComPort(Language));
        // Returns without TraceOn(), as there is no open port to send it through.
        return false;
    }
    if (TransferAbort) {
        TraceOn(false);
        return false;
    }
    TraceOff(false);
    // Access can be granted after the user has cancelled, so both are tested. Trace output was
    // switched off just above and has to be restored before leaving.
    if (!UnlockConsole() || TransferAbort) {
        TraceOn(false);
        return false;
    }
    return true;
}

// Resets flags and nothing else; trace output is the caller's task. Operations that set
// OperationRunning pass true, the others pass false and leave it as it was.
void WindowTerminal::EndOperation(bool clearsOperationRunning)
{
    TerminalIsOpen = true;
    TransferAbort = false;
    AbortEnable = false;
    if (clearsOperationRunning)
        OperationRunning = false;
}

// Judges by the reply text, not by the send result. False therefore also covers a SIM that waits
// for its PIN, and callers test TransferAbort before they report the SIM as absent.
bool WindowTerminal::GetSIM()
{
    SendTerminalToDevice(QStringLiteral("at+cpin?") + LineEnd, LineEnd, 3000, 2, false, false);
    return ReplyText::Contains(LastReply, QStringLiteral("READY"));
}

void WindowTerminal::GetLogEvents()
{
    if (BeginOperation()) {
        OperationRunning = true;
        const bool ready = GetSIM();
        // After a confirmed cancel nothing is known of the SIM, and nothing is said of it.
        if (!TransferAbort) {
            PrintHeading(K::K_TooltipTerminalLog(Language));
            if (!ready)
                Display(K::K_InfoSIMabsent(Language) + kNl, Yellow);
            else
                SendTerminalToDevice(QStringLiteral("at#log") + LineEnd, ok(), 12000, 0, false, true);
        }
        TraceOn(false);
    }
    EndOperation(true);
}

// Sends this computer's local time and waits for the device's own acceptance message.
void WindowTerminal::SetDeviceClock()
{
    if (BeginOperation()) {
        const QString command = ReplyText::ClockCommand(QDateTime::currentDateTime());
        const int result = SendTerminalToDevice(command + LineEnd, QStringLiteral("193: New clock setting accepted") + LineEnd,
                                                2000, 0, false, true);
        // Reads the clock back only after the new setting was accepted, so the user sees the time
        // the device really keeps.
        if (!TransferAbort && result == 0)
            SendTerminalToDevice(QStringLiteral("at#clock=?") + LineEnd, LineEnd, 2000, 0, false, true);
        TraceOn(false);
    }
    EndOperation(false);
}

void WindowTerminal::GetDeviceStatus()
{
    if (BeginOperation()) {
        SendTerminalToDevice(QStringLiteral("at#status") + LineEnd, ok(), 2000, 0, false, true);
        TraceOn(false);
    }
    EndOperation(false);
}

// Asks for two call lists in turn, each under its own heading. The second is requested only if the
// first came through without an error or a cancel.
void WindowTerminal::GetDeviceLastCalls()
{
    if (BeginOperation()) {
        OperationRunning = true;
        const bool ready = GetSIM();
        if (!TransferAbort) {
            PrintHeading(K::K_TerminalMissingCalls(Language));
            if (!ready) {
                Display(K::K_InfoSIMabsent(Language) + kNl, Yellow);
            } else {
                const int result = SendTerminalToDevice(QStringLiteral("at#lista") + LineEnd, ok(), 8000, 0, false, true);
                if (!TransferAbort && result == 0) {
                    platform::RunEvents(100);
                    PrintHeading(K::K_TerminalReceivedCalls(Language));
                    SendTerminalToDevice(QStringLiteral("at#listu") + LineEnd, ok(), 8000, 0, false, true);
                }
            }
        }
        TraceOn(false);
    }
    EndOperation(true);
}

void WindowTerminal::GetDeviceLocation()
{
    if (BeginOperation()) {
        SendTerminalToDevice(QStringLiteral("at#way") + LineEnd, LineEnd, 1000, 0, false, true);
        TraceOn(false);
    }
    EndOperation(false);
}

// Does the work of BeginOperation() itself because the user has to confirm before the port is
// touched. Then three commands follow, and the device counts as off only when it reports so. After
// success the port is closed and forgotten.
void WindowTerminal::SetDeviceOFF()
{
    TransferAbort = false;
    AbortEnable = true;
    TerminalIsOpen = false;
    platform::Beep();
    const auto answer = platform::MessageBox::Show(K::K_TerminalPowerOFF(Language), platform::MessageBox::YesNo, AppTitle,
                                                   platform::MessageBox::Question, this, 1);
    if (answer != platform::MessageBox::Yes) {
        TraceOn(false);
    } else if (CurrentComPort.isEmpty() || !OpenChosenPort()) {
        platform::Beep();
        ShowWarning(K::K_ErrorCantOpenComPort(Language));
    } else {
        TraceOff(false);
        if (UnlockConsole()) {
            PrintHeading(K::K_TooltipTerminalPower(Language));
            bool failed = false;
            // The result is not used: a failure here does not stop the switch-off, while a cancel
            // does.
            SendTerminalToDevice(QStringLiteral("at+cala=\"\",1") + LineEnd, ok(), 2000, 2, false, false);
            if (!TransferAbort) {
                platform::RunEvents(100);
                const int off = SendTerminalToDevice(QStringLiteral("at+cpof") + LineEnd, ok(), 3000, 2, false, false);
                if (!TransferAbort) {
                    if (off != 0) {
                        failed = true;
                    } else {
                        platform::RunEvents(100);
                        // An OK to at+cpof just means that the command was taken. The state is
                        // asked for as well, and any answer without "+CFUN: 0", for example
                        // "+CFUN: 1", counts as a failure.
                        const int level =
                            SendTerminalToDevice(QStringLiteral("at+cfun?") + LineEnd, ok(), 3000, 2, false, false);
                        if (!TransferAbort) {
                            if (level == 0 && ReplyText::Contains(LastReply, QStringLiteral("+CFUN: 0"))) {
                                // The device no longer answers, so the port is closed and the
                                // background timer stopped before the port is forgotten.
                                // RunOperationButton() later reads the empty name as the sign of
                                // success.
                                m_serial->close();
                                m_timerBackground->stop();
                                CurrentComPort.clear();
                                ConsoleAccessOpen = false;
                                // ScanComPorts() puts the "none" entry last, so the last row
                                // stands for no port.
                                SelectComboRow(m_combo->count() - 1);
                                for (int i = 0; i < 12; ++i) {
                                    if (m_canvas[i]->isEnabled())
                                        m_canvas[i]->SetBackdrop(NormalPicture(i));
                                }
                                Display(kOk + kNl, Yellow);
                            } else {
                                failed = true;
                            }
                        }
                    }
                }
            }
            // Stays false after a cancel or when console access was not opened; in those cases
            // neither OK nor KO is printed.
            if (failed) {
                Display(QStringLiteral("KO") + kNl, Yellow);
                platform::Beep();
                ShowWarning(K::K_VarnoOffFail(Language));
            }
        }
        TraceOn(false);
    }
    // Every branch above ends here, including a refused question and a port that would not open.
    TerminalIsOpen = true;
    TransferAbort = false;
    AbortEnable = false;
}

// Works in three stages: unlock the SIM if it asks for a PIN or PUK, then offer a change of the
// PIN or its lock, then report. Each stage only sets outcome, so messages for success, port errors
// and timeouts are given in one place at the end.
void WindowTerminal::SimHandler()
{
    if (BeginOperation()) {
        OperationRunning = true;
        enum Outcome { End, PortError, Timeout, LockState, PinOk };
        // Turns a send result into an outcome: -1, a cancel, ends silently, 1 is a timeout, and
        // any other value is shown as a port error.
        auto byResult = [](int result) { return result == -1 ? End : result == 1 ? Timeout : PortError; };
        // Stays in force if the SIM is ready, or if the reply asks for neither PIN nor PUK; both
        // go straight to the lock query.
        Outcome outcome = LockState;
        const int state = SendTerminalToDevice(QStringLiteral("at+cpin?") + LineEnd, LineEnd, 3000, 2, false, false);
        if (state != 0) {
            outcome = byResult(state);
        } else if (!ReplyText::Contains(LastReply, QStringLiteral("READY"))) {
            bool loop = true;
            if (ReplyText::Contains(LastReply, QStringLiteral("SIM PIN")))
                PinPukRequest = QStringLiteral("1");
            else if (ReplyText::Contains(LastReply, QStringLiteral("SIM PUK")))
                PinPukRequest = QStringLiteral("2");
            else
                loop = false;
            // Each round fetches the remaining attempts, shows the dialog and sends what was
            // entered. PinPukRequest tells the dialog what to ask for, "1" for the PIN and "2" for
            // the PUK, and the device's reply may change it for the next round.
            while (loop) {
                PinPukMessage.clear();
                SendTerminalToDevice(QStringLiteral("at+cpinc") + LineEnd, ok(), 1500, 0, false, false);
                const QStringList counts = ReplyText::PinCounts(ReplyText::StripReplyTail(LastReply, ok()));
                // Of the four counts the third is shown: 3, 3, 9 and 10 give "9" and the text. Any
                // other number of counts leaves the message empty, and the dialog opens without
                // it.
                if (counts.size() == 4)
                    PinPukMessage = counts.at(2) + QLatin1Char(' ') + K::K_SimPukAttempt(Language);
                platform::Beep();
                DeviceDialogs().pinPuk();
                // An empty command means that the dialog was left without an entry, so nothing is
                // sent and the operation ends without a message.
                if (PinPukCommand.isEmpty()) {
                    outcome = End;
                    break;
                }
                const int sent = SendTerminalToDevice(ReplyText::ModuleForm(PinPukCommand) + QChar(13), QString(QChar(13)),
                                                      2500, 0, false, false);
                PinPukCommand.clear(); // sent once; never again without the user's confirming
                if (sent >= 2) {
                    // This error asks for the PUK even though the send counts as failed, so the
                    // dialog opens again. Other failures of this kind end the loop.
                    if (ReplyText::Contains(LastReply, QStringLiteral("ERROR: 16"))) {
                        PinPukRequest = QStringLiteral("2");
                        continue;
                    }
                    outcome = PortError;
                    break;
                }
                if (sent == -1 || sent == 1) {
                    outcome = byResult(sent);
                    break;
                }
                if (ReplyText::BeginsWith(LastReply, kOk)) {
                    // An accepted PUK command completes the job. An accepted PIN has merely
                    // unlocked the SIM, so the lock query and the change dialog still follow.
                    outcome = PinPukRequest == QLatin1String("2") ? PinOk : LockState;
                    break;
                }
                // This test has to come before the general "ERROR" one, which would match as well
                // and ask for the PIN again. Other errors repeat the same request, "001:" and
                // "002:" name what is wanted next, and an unknown reply ends the loop.
                if (ReplyText::Contains(LastReply, QStringLiteral("ERROR: 16")))
                    PinPukRequest = QStringLiteral("2");
                else if (ReplyText::BeginsWith(LastReply, QStringLiteral("ERROR")))
                    continue;
                else if (ReplyText::BeginsWith(LastReply, QStringLiteral("001:")))
                    PinPukRequest = QStringLiteral("1");
                else if (ReplyText::BeginsWith(LastReply, QStringLiteral("002:")))
                    PinPukRequest = QStringLiteral("2");
                else {
                    outcome = PortError;
                    break;
                }
            }
        }
        if (outcome == LockState) {
            // Has to run before the dialog opens, because it also brings SimPinLockOn up to date
            // with the device.
            const int lock = GetSimLockState();
            if (lock != 0) {
                outcome = byResult(lock);
            } else {
                const QString change = DeviceDialogs().simPin();
                outcome = End;
                // An empty answer means no change was requested. The outcome is then End, as it is
                // for a reply that matches neither text below, and nothing is reported.
                if (!change.isEmpty()) {
                    SendTerminalToDevice(change + LineEnd, LineEnd, 2500, 0, false, false);
                    if (ReplyText::Contains(LastReply, QStringLiteral("005: New PIN accepted"))) {
                        outcome = PinOk;
                    } else if (ReplyText::Contains(LastReply, QStringLiteral("ERROR 006: PIN command error"))) {
                        // Asks how many attempts are left after the refusal. This replaces
                        // LastReply, so the refusal has to be recognised first.
                        SendTerminalToDevice(QStringLiteral("at+cpinc") + LineEnd, ok(), 1500, 0, false, false);
                        QString text = K::K_SimPinChangedKO(Language);
                        const QString reply = ReplyText::StripReplyTail(LastReply, ok());
                        if (ReplyText::BeginsWith(reply, QStringLiteral("+CPINC:"))) {
                            // Skips the seven characters of "+CPINC:" and takes the first count:
                            // "+CPINC: 2,3,10,10" becomes "2,3,10,10", the comma is at 1 and "2"
                            // is shown. Without a comma, or with nothing before it, the message
                            // goes out without a number.
                            const QString list = ReplyText::Trimmed(reply.mid(7));
                            const int comma = int(list.indexOf(QLatin1Char(',')));
                            if (comma >= 1)
                                text += QStringLiteral(";  ") + K::K_SimPinAttempt(Language) + QLatin1Char(' ') + list.left(comma);
                        }
                        platform::Beep();
                        Display(text + kNl, Red);
                    }
                }
            }
        }
        // End has no branch here: after a cancel or a closed dialog the user needs no message.
        if (outcome == PinOk) {
            Display(K::K_SimPinChangedOK(Language) + kNl, Yellow);
        } else if (outcome == PortError) {
            ShowPortError();
        } else if (outcome == Timeout) {
            platform::Beep();
            ShowWarning(K::K_ErrorComTimeout(Language));
        }
        TraceOn(false);
    }
    EndOperation(true);
}
