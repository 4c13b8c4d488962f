/*
 * Lets the user pick a sound and a target and plays or stops it on the device, sending commands
 * through the terminal window. A click on a sound stores its number in RBIndex, and a press on
 * play turns that number and the checked target into one command line. WaitingResponse is set
 * while such a press is handled and holds back a change of sound, a further press and the closing
 * of the window. Opening clears the terminal's TerminalIsOpen flag, and closing sets it again
 * after trying to stop a melody.
 */
#include "perrow/WindowAudioTest.h"

#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"

#include <QPointer>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;
namespace S = ConsoleDialogSupport;

namespace {

const QString kCr = QStringLiteral("\r");

// A pane of its own for each radio group: it draws nothing and takes no focus.
QWidget *pane(QWidget *parent, const QString &name, int y, int height)
{
    // Qt makes radio buttons with the same parent exclusive by default, so separate parents let a
    // target and a sound be checked at the same time. Disabling a pane also disables the buttons
    // in it, which WindowAudioEnable relies on.
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(0, y, 360, height);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    return widget;
}

} // namespace

void RadioButtonSounds::focusInEvent(QFocusEvent *event)
{
    // The base class handles the event first, so the callback sees the button with its focus
    // change done. The check is needed because calling an empty std::function throws.
    QRadioButton::focusInEvent(event);
    if (GotFocus)
        GotFocus(m_index);
}

void RadioButtonSounds::focusOutEvent(QFocusEvent *event)
{
    QRadioButton::focusOutEvent(event);
    if (LostFocus)
        LostFocus(m_index);
}

// Builds the text in two steps: the beep and melody branches leave a trailing comma, and that
// comma is the mark that a target digit must follow. Member 13 on target 1 gives "at#melody3," and
// then "at#melody3,1", while member 4 gives "at#tone5" whatever the target. A member outside 0 to
// 20 matches no branch and stays empty.
QString WindowAudioTest::SoundCommand(int member, int target)
{
    QString text;
    if (member >= 0 && member <= 8)
        text = QStringLiteral("at#tone") + QString::number(member + 1);
    else if (member == 9)
        text = QStringLiteral("at#beep1,");
    else if (member == 10)
        text = QStringLiteral("at#beep2,");
    else if (member >= 11 && member <= 20)
        text = QStringLiteral("at#melody") + QString::number(member - 10) + QLatin1Char(',');
    if (text.endsWith(QLatin1Char(',')))
        text += target == 0 ? QLatin1Char('0') : QLatin1Char('1');
    return text;
}

WindowAudioTest::WindowAudioTest(QWidget *parent) : ConsoleDialog(parent, 360, 345, true)
{
    setObjectName(QStringLiteral("WindowAudioTest"));
    platform::PlaceOverOwnerWhenShown(this);
    setWindowTitle(QStringLiteral("Audio Test"));
    const QFont font = platform::NamedFont(QStringLiteral("Verdana"), 12);

    m_targetPane = pane(this, QStringLiteral("CanvasAudioTarget"), 0, 34);
    for (int i = 0; i < 2; ++i) {
        m_targets[i] = new RadioButtonTarget(m_targetPane, i);
        m_targets[i]->setObjectName(QStringLiteral("RadioButtonTarget%1").arg(i));
        m_targets[i]->setText(i == 0 ? QStringLiteral("Buzzer") : QStringLiteral("Speaker"));
        m_targets[i]->setFont(font);
        m_targets[i]->setGeometry(i == 0 ? 20 : 190, 14, 150, 20);
        connect(m_targets[i], &QRadioButton::clicked, this, [this, i] { RadioButtonTarget_Action(i); });
    }
    // setChecked does not emit clicked, so no action handler runs for this default.
    m_targets[0]->setChecked(true);

    m_soundPane = pane(this, QStringLiteral("CanvasAudio"), 40, 234);
    for (int member = 20; member >= 0; --member) {
        auto *button = new RadioButtonSounds(m_soundPane, member);
        m_sounds[member] = button;
        button->setObjectName(QStringLiteral("RadioButtonSounds%1").arg(member));
        button->setFont(font);
        int x = 20, y = 0;
        // Tones and beeps fill the left column, melodies the right one. Member 13 gets x 190 and y
        // 47 + 20 * 2 = 87, which becomes 47 inside the pane.
        if (member <= 8) {
            y = 47 + 20 * member;
            button->setText(QStringLiteral("Tone %1").arg(member + 1));
        } else if (member <= 10) {
            y = member == 9 ? 227 : 247;
            button->setText(member == 9 ? QStringLiteral("Short Beep") : QStringLiteral("Long Beep"));
        } else {
            x = 190;
            y = 47 + 20 * (member - 11);
            button->setText(QStringLiteral("Melody %1").arg(member - 10));
        }
        // Window coordinates, within the pane that starts at 40.
        button->setGeometry(x, y - 40, 150, 20);
        connect(button, &QRadioButton::clicked, this, [this, member] { RadioButtonSounds_Action(member); });
        button->GotFocus = [this](int index) { RadioButtonSounds_GotFocus(index); };
        button->LostFocus = [this](int index) { RadioButtonSounds_LostFocus(index); };
    }

    m_buttons[0] = S::ImageButton(this, QStringLiteral("CanvasAudioTest0"), 0, Play_N(), 105, 286);
    // Play stays disabled until a sound has been chosen; RadioButtonSounds_Action enables it.
    m_buttons[0]->setEnabled(false);
    m_buttons[1] = S::ImageButton(this, QStringLiteral("CanvasAudioTest1"), 1, Stop_N(), 210, 286);
    for (platform::ImageCanvas *button : m_buttons) {
        connect(button, &platform::ImageCanvas::MouseEnter, this, &WindowAudioTest::CanvasAudioTest_MouseEnter);
        connect(button, &platform::ImageCanvas::MouseExit, this, &WindowAudioTest::CanvasAudioTest_MouseExit);
        connect(button, &platform::ImageCanvas::MouseDown, this, &WindowAudioTest::CanvasAudioTest_MouseDown);
    }

    // Keyboard focus: buzzer, speaker, then the sounds from "Melody 10" down to "Tone 1".
    setTabOrder(m_targets[0], m_targets[1]);
    setTabOrder(m_targets[1], m_sounds[20]);
    for (int member = 20; member > 0; --member)
        setTabOrder(m_sounds[member], m_sounds[member - 1]);
}

void WindowAudioTest::Event_Open()
{
    // Stays false for as long as this window is open; Event_Close sets it back to true.
    WindowTerminalInstance()->TerminalIsOpen = false;
    setWindowTitle(K::K_TooltipTerminalTone(Language));
    m_targets[0]->setText(K::K_TerminalBuzzer(Language));
    m_targets[1]->setText(S::DisplayText(K::K_TerminalSpeaker(Language)));
    const QString tone = K::K_TerminalTone(Language);
    const QString melody = K::K_TerminalMelody(Language);
    for (int member = 0; member <= 8; ++member)
        m_sounds[member]->setText(tone + QLatin1Char(' ') + QString::number(member + 1));
    m_sounds[9]->setText(K::K_TerminalShortBeep(Language));
    m_sounds[10]->setText(K::K_TerminalLongBeep(Language));
    for (int member = 11; member <= 20; ++member)
        m_sounds[member]->setText(melody + QLatin1Char(' ') + QString::number(member - 10));
    // Without "Orvel" in the device's type reply, only the speaker with beeps and melodies is
    // offered. The speaker is checked before the buzzer is disabled, so the checked target is one
    // that can be used. The match is case-sensitive.
    if (!DeviceTypeReply.contains(QLatin1String("Orvel"))) {
        m_targets[1]->setChecked(true);
        m_targets[0]->setEnabled(false);
        for (int member = 0; member <= 8; ++member)
            m_sounds[member]->setEnabled(false);
    }
    TraceOff(false);
}

// Only the sound pane is disabled here. The targets and the two image buttons stay enabled, so the
// handlers of the image buttons have to test WaitingResponse themselves.
void WindowAudioTest::WindowAudioEnable(bool enable)
{
    WaitingResponse = !enable;
    m_soundPane->setEnabled(enable);
}

void WindowAudioTest::RadioButtonTarget_Action(int) {}
void WindowAudioTest::RadioButtonSounds_GotFocus(int) {}
void WindowAudioTest::RadioButtonSounds_LostFocus(int) {}

void WindowAudioTest::RadioButtonSounds_Action(int index)
{
    // Qt has already checked the clicked button when this runs, so refusing the click means moving
    // the check mark back to the sound in RBIndex.
    if (WaitingResponse) {
        if (RBIndex >= 0 && RBIndex <= 20) {
            m_sounds[RBIndex]->setChecked(true);
            m_sounds[RBIndex]->setFocus();
        } else {
            // No earlier choice to go back to: no sound stays chosen.
            m_sounds[index]->setAutoExclusive(false);
            m_sounds[index]->setChecked(false);
            m_sounds[index]->setAutoExclusive(true);
        }
        return;
    }
    // A tone command carries no target digit, so choosing a tone moves the target to the buzzer
    // and locks the speaker. Choosing a beep or a melody afterwards unlocks the speaker again but
    // leaves the buzzer checked.
    if (index <= 8) {
        m_targets[0]->setChecked(true);
        m_targets[1]->setEnabled(false);
        m_buttons[0]->setEnabled(true);
    } else if (index <= 10) {
        m_targets[1]->setEnabled(true);
        m_buttons[0]->setEnabled(true);
    } else {
        m_targets[1]->setEnabled(true);
        m_buttons[0]->setEnabled(true);
        m_buttons[1]->setEnabled(true);
    }
    RBIndex = index;
}

void WindowAudioTest::CanvasAudioTest_MouseEnter(int index)
{
    // Hovering changes nothing during an exchange, so the wait cursor set by the press stays in
    // place.
    if (WaitingResponse || !m_buttons[index]->isEnabled())
        return;
    m_buttons[index]->SetBackdrop(index == 0 ? Play_O() : Stop_O());
    m_buttons[index]->setCursor(Qt::PointingHandCursor);
}

void WindowAudioTest::CanvasAudioTest_MouseExit(int index)
{
    if (WaitingResponse || !m_buttons[index]->isEnabled())
        return;
    m_buttons[index]->SetBackdrop(index == 0 ? Play_N() : Stop_N());
    m_buttons[index]->unsetCursor();
}

// Used for the stop command only; play passes the target to SoundCommand as a number.
QString WindowAudioTest::TargetDigit() const { return m_targets[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"); }

bool WindowAudioTest::CanvasAudioTest_MouseDown(int index, int, int)
{
    // A press while this window's own exchange (or its opening's) runs is ignored.
    if (WaitingResponse || CommandBusy)
        return false;
    // Events can run during the exchange, and the window may be destroyed by them. This pointer
    // then turns null, which is the only way to know that the members must not be touched
    // afterwards.
    QPointer<WindowAudioTest> self(this);
    WindowAudioEnable(false);
    m_buttons[index]->setCursor(Qt::WaitCursor);
    // The unlock is tried only when the port is ready. If either step fails nothing is sent, but
    // the window is still enabled again below, and the stop button still closes it.
    if (S::PortReady() && UnlockConsole()) {
        WindowTerminal *window = WindowTerminalInstance();
        if (index == 0) {
            const QString command = SoundCommand(RBIndex, m_targets[0]->isChecked() ? 0 : 1);
            // The command is empty while RBIndex is still -1, and then nothing is sent.
            if (!command.isEmpty())
                window->SendTerminalToDevice(command + LineEnd, kCr, 1500, 0, false, true);
        } else {
            window->SendTerminalToDevice(QStringLiteral("at#melody0,") + TargetDigit() + LineEnd, kCr, 1500, 0, false,
                                         false);
        }
    }
    if (!self)
        return false;
    // Must come before CloseWindow, because Event_CancelClose refuses to close while
    // WaitingResponse is true.
    WindowAudioEnable(true);
    m_buttons[index]->unsetCursor();
    if (index == 1) {
        WaitingResponse = false;
        CloseWindow();
    }
    return false;
}

// True keeps the window open, so it cannot close in the middle of its own exchange.
bool WindowAudioTest::Event_CancelClose(bool) { return WaitingResponse; }

void WindowAudioTest::Event_Close()
{
    WindowTerminal *window = WindowTerminalInstance();
    // A port that is not chosen or does not open only means there is nothing to stop.
    if (!CurrentComPort.isEmpty() && window->OpenChosenPort()) {
        window->TerminalIsOpen = false;
        window->SendTerminalToDevice(QStringLiteral("at#melody0") + LineEnd, kCr, 1000, 0, false, false);
    }
    TraceOn(false);
    window->TerminalIsOpen = true;
}

WindowAudioTest *WindowAudioTestInstance()
{
    // Closing deletes the dialog, which turns this pointer null, so the next call builds a new
    // window instead of returning a dead one.
    static QPointer<WindowAudioTest> dialog;
    if (!dialog) {
        dialog = new WindowAudioTest(WindowTerminalInstance());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    return dialog;
}

void ShowAudioTestDialog()
{
    WindowAudioTest *dialog = WindowAudioTestInstance();
    // Set before the dialog is shown, since a change of modality has no effect on a visible
    // window. It blocks the owning terminal window until exec returns.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
}
