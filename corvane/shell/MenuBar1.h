#pragma once

#include <QMenuBar>

class QAction;

// The configuration program's menu bar: File with its quit item, Edit with the
// standard editing actions. The captions are fixed, whatever the language.
class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    MenuBar1();

    void Untitled0();
    void Untitled1();

    QAction *FileQuit() const { return m_fileQuit; }

private:
    QAction *m_fileQuit = nullptr;
};

MenuBar1 *GetMenuBar1();
void ReleaseMenuBar1();
