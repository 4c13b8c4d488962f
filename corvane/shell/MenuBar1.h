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
    // platform has no menu bar of its own, the bar would take the room of the
    // window's top strip: it is then not shown, and its items keep working
    // through their keyboard shortcuts.
    void AttachTo(QMainWindow *window);

private:
    QAction *m_fileQuit = nullptr;
};

MenuBar1 *GetMenuBar1();
void ReleaseMenuBar1();
