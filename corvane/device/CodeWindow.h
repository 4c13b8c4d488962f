#pragma once

#include "corvane/pages/common/PageControls.h"

#include <QDialog>
#include <QPointer>

class QString;

// The frame of the small modal windows in which the user types a code for
// the device (the console password, the SIM PIN/PUK): 300 by 95 pixels over
// its parent, one open window of each kind at a time, a cancel (index 0) and
// a confirm (index 1) image button, and the entry handed over in a text of
// the program's state that the window empties when it closes any other way
// than through Finish. Return, Enter and Escape do nothing on the window
// itself: only its buttons and its fields' own key handlers close it.
class CodeWindowFrame : public QDialog {
    Q_OBJECT
protected:
    // openWindow: the pointer to the open window of the kind, which this
    // window takes until it finishes or goes.
    CodeWindowFrame(QWidget *parent, QString &handOver, QPointer<CodeWindowFrame> &openWindow);
    ~CodeWindowFrame() override;

    // The window's own part of its first showing, after its controls' open
    // events have run.
    virtual void FirstShown() = 0;
    // Hands the entry over and closes the window: accepted with an entry,
    // rejected with the empty text (a cancel).
    void Finish(const QString &entry);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    pages::ControlEvents m_events;

private:
    QString &m_handOver;
    QPointer<CodeWindowFrame> &m_openWindow;
    bool m_opened = false;
    bool m_finished = false;
};

// The frame for one kind of window: Window the window's class, Button its
// image-button class.
template <class Window, class Button>
class CodeWindow : public CodeWindowFrame {
public:
    // The open window of the kind, or nullptr.
    static Window *OpenWindow() { return static_cast<Window *>(s_openWindow.data()); }

protected:
    using Handler = void (Window::*)(int index);
    using PressHandler = bool (Window::*)(int index, int x, int y);
    using ReleaseHandler = void (Window::*)(int index, int x, int y);

    CodeWindow(QWidget *parent, QString &handOver) : CodeWindowFrame(parent, handOver, s_openWindow) {}

    // The button of that index, nullptr for any other index.
    Button *ButtonAt(int index) const { return index == 0 || index == 1 ? m_buttons[index] : nullptr; }

    // Keeps the button at its index and sends its pointer events to the
    // window's four handlers, with the button's index.
    void BindButton(Button *button, PressHandler mouseDown, Handler mouseEnter, Handler mouseExit,
                    ReleaseHandler mouseUp)
    {
        const int index = button->Index();
        if (index == 0 || index == 1)
            m_buttons[index] = button;
        Window *window = static_cast<Window *>(this);
        m_events.MouseDown(button, [=](int x, int y) { return (window->*mouseDown)(button->Index(), x, y); });
        m_events.MouseEnter(button, [=] { (window->*mouseEnter)(button->Index()); });
        m_events.MouseExit(button, [=] { (window->*mouseExit)(button->Index()); });
        m_events.MouseUp(button, [=](int x, int y) { (window->*mouseUp)(button->Index(), x, y); });
    }

private:
    inline static QPointer<CodeWindowFrame> s_openWindow;
    Button *m_buttons[2] = {nullptr, nullptr};
};
