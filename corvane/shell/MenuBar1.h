#pragma once

#include <QMenuBar>

class QAction;
class QMainWindow;

// The configuration program's menu bar: File with its quit item, Edit with the
// standard editing actions. The captions are fixed, whatever the language.
class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    MenuBar1();

    void Untitled0();
    void Untitled1();

    QAction *FileQuit() const { return m_fileQuit; }

    // Makes this the menu bar of the program's main window. Where the
    // platform has no menu bar of its own, the bar is shown as the window's
    // own bar above its content: the content keeps its size and places, and
    // the window grows by the bar's height.
    void AttachTo(QMainWindow *window);

    // Shows the same menus on a bar of window's own along its top edge, for
    // a window of the program other than the main window: its items are this
    // bar's, so the Edit items act on the focused control of the window in
    // front. Returns the height the bar takes above the window's content, 0
    // where the platform shows a menu bar of its own.
    int ShowOn(QWidget *window);

private:
    QAction *m_fileQuit = nullptr;
};

// Lays window's own menu bar (ShowOn) along its top edge and content over
// the rest of the window.
void FillBelowMenuBar(QWidget *window, QWidget *content);

// The quit item's action: asks the main window to close, which runs its
// close sequence; when that refuses, nothing closes and the result is false.
// Once it has closed, the remaining windows are closed.
bool QuitApplication();

MenuBar1 *GetMenuBar1();
void ReleaseMenuBar1();
