#pragma once

#include "perrow/ConsoleDialogs.h"

#include <QRadioButton>

class QLabel;
class QTimer;
namespace platform {
class ImageCanvas;
}

// One of the eight band choices; its index is the band digit the device speaks.
class RadioButtonBands : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButtonBands(QWidget *parent, int index = 0);
    int Index() const { return m_index; }

private:
    int m_index;
};

// The GSM band choice. Opening switches the device's trace output off; 300 ms
// after creation it reads the band ("at+wmbs?") and marks it; the confirm
// button writes the marked band ("at+wmbs=<band>,0") and closes. Closing, by
// either way, ends console access ("at#kend") and gives the console window
// its raw serial display back.
class WindowBand : public ConsoleDialog {
    Q_OBJECT
public:
    explicit WindowBand(QWidget *parent = nullptr);

    static QString BandCaption(int index);

    RadioButtonBands *RadioButtonBand(int index) const { return m_bands[index]; }
    QLabel *LabelBand() const { return m_label; }
    QTimer *TimerBand() const { return m_timer; }
    platform::ImageCanvas *CanvasBand() const { return m_confirm; }

    // The selected band, -1 for none.
    int SelectedBand() const;

    void RadioButtonBands_Action(int index);
    void LabelBand_Open();
    void TimerBand_Action();
    bool CanvasBand_MouseDown(int x, int y);
    void CanvasBand_MouseUp(int x, int y);
    void CanvasBand_MouseExit();
    void CanvasBand_MouseEnter();

protected:
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

private:
    // Runs action now, or once the command exchange under way has ended.
    void WhenIdle(const std::function<void()> &action);

    RadioButtonBands *m_bands[8] = {};
    QLabel *m_label = nullptr;
    platform::ImageCanvas *m_confirm = nullptr;
    QTimer *m_timer = nullptr;
    bool m_pressed = false;
};

// The open band dialog, or a new one.
WindowBand *WindowBandInstance();
