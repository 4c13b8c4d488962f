#pragma once

#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QAction;

// A developer's log window: one large text area along the right-hand edge of
// the main screen, whose text can be copied or cleared from a contextual
// menu. Nothing writes to it for the user; the main window's close sequence
// hides and closes it.
class WindowDebug : public QWidget {
    Q_OBJECT
public:
    WindowDebug();
    ~WindowDebug() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();

    QPlainTextEdit *TextAreaDebug() const { return m_textAreaDebug; }

    void TextAreaDebug_Open(QPlainTextEdit *area);
    // Builds the contextual menu into menu; false when no menu is to be shown.
    bool TextAreaDebug_ConstructContextualMenu(QPlainTextEdit *area, QMenu *menu, int x, int y);
    // Carries out the chosen item (null when none was chosen).
    bool TextAreaDebug_ContextualMenuAction(QPlainTextEdit *area, QAction *hitItem);
    // Runs before every key: typed text always goes to the end.
    bool TextAreaDebug_KeyDown(QPlainTextEdit *area, const QString &key);
    void Event_Open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_textAreaDebug = nullptr;
    int m_menuBarHeight = 0; // the window's own menu bar, above the text area
};

// The open debug window; one is created, and opened, when none is open.
WindowDebug *WindowDebugInstance();
// True while a debug window exists.
bool HasWindowDebug();
