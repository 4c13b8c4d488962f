#pragma once

#include "perrow/ConsoleDialogs.h"

#include <QRadioButton>

namespace platform {
class ImageCanvas;
}

// A member of the target set (0 buzzer, 1 speaker) or of the sound set
// (0 to 8 tones 1 to 9, 9 short beep, 10 long beep, 11 to 20 melodies 1 to 10).
class RadioButtonTarget : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButtonTarget(QWidget *parent, int index = 0) : QRadioButton(parent), m_index(index) {}
    int Index() const { return m_index; }

private:
    int m_index;
};

class RadioButtonSounds : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButtonSounds(QWidget *parent, int index = 20) : QRadioButton(parent), m_index(index) {}
    int Index() const { return m_index; }
    std::function<void(int index)> GotFocus;
    std::function<void(int index)> LostFocus;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_index;
};

// The sound test: the device plays the chosen tone, beep or melody on its
// buzzer or speaker (play button) and stops a melody (stop button, which
// also closes the window). Opening switches the trace output off; closing
// stops any melody and switches it on again.
class WindowAudioTest : public ConsoleDialog {
    Q_OBJECT
public:
    explicit WindowAudioTest(QWidget *parent = nullptr);

    // The command line of a sound (member 0 to 20) on a target (0 buzzer,
    // 1 speaker), without its line end; empty outside 0 to 20.
    static QString SoundCommand(int member, int target);

    int RBIndex = -1;
    bool WaitingResponse = false;

    QWidget *CanvasAudioTarget() const { return m_targetPane; }
    RadioButtonTarget *RadioButtonTargetAt(int index) const { return m_targets[index]; }
    QWidget *CanvasAudio() const { return m_soundPane; }
    RadioButtonSounds *RadioButtonSoundsAt(int index) const { return m_sounds[index]; }
    // Index 0 play, 1 stop.
    platform::ImageCanvas *CanvasAudioTest(int index) const { return m_buttons[index]; }

    void WindowAudioEnable(bool enable);

    void RadioButtonTarget_Action(int index);
    void RadioButtonSounds_Action(int index);
    void RadioButtonSounds_GotFocus(int index);
    void RadioButtonSounds_LostFocus(int index);
    void CanvasAudioTest_MouseEnter(int index);
    void CanvasAudioTest_MouseExit(int index);
    bool CanvasAudioTest_MouseDown(int index, int x, int y);

protected:
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

private:
    QString TargetDigit() const;

    QWidget *m_targetPane = nullptr;
    RadioButtonTarget *m_targets[2] = {};
    QWidget *m_soundPane = nullptr;
    RadioButtonSounds *m_sounds[21] = {};
    platform::ImageCanvas *m_buttons[2] = {};
};

// The open sound test window, or a new one.
WindowAudioTest *WindowAudioTestInstance();
