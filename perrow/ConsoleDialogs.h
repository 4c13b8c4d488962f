#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QString>

#include <functional>

class QKeyEvent;
class QLabel;
class QMenu;
class QPixmap;
namespace platform {
class ImageCanvas;
}

// What the console device dialogs share: the key codes their key filters
// judge, the numeric test of their PIN rules, their window frame, text
// fields that hand keys and pointer events to the window's handlers, image
// buttons, and the port check of the dialogs that talk to the device.

// The character code of the first character of a key's text, as the key
// filters see it: Return 13, keypad Enter 3, Escape 27, Backspace 8,
// Delete 127, arrows 28 to 31 (left, right, up, down), Home 1, End 4, Tab 9,
// Page Up 11, Page Down 12, Ctrl with a letter 1 to 26; 0 for a key without text.
int KeyCharacterCode(int key, Qt::KeyboardModifiers modifiers, const QString &text);
int KeyCharacterCode(const QKeyEvent *event);

// Whether a SIM code entry is complete: exactly length characters, each an
// ASCII digit. A sign, a point, an exponent or a blank never completes one,
// however the text reached the field.
bool IsCompleteCode(const QString &text, int length);

// A modal console dialog. Event_Open runs when it is first shown;
// Event_CancelClose may refuse a close request (close box or CloseWindow);
// Event_Close runs once when it closes. No key closes the window by itself.
class ConsoleDialog : public QDialog {
    Q_OBJECT
public:
    ConsoleDialog(QWidget *parent, int width, int height, bool closeBox);
    // Closes the window as the program does; false when it was refused.
    bool CloseWindow() { return close(); }

protected:
    virtual void Event_Open() {}
    virtual bool Event_CancelClose(bool appQuitting);
    virtual void Event_Close() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void done(int result) override;

private:
    bool m_opened = false;
    bool m_closing = false;
    bool m_closed = false;
};

// A single-line field whose keys pass the window's key filter first (true
// swallows the key), with a typing limit, pointer enter and exit, and a
// context menu the window builds. The limit holds for every edit: a typed
// character beyond it is dropped, and a paste, drop or input-method text
// that would take the field beyond it is refused whole (a code cut short
// would be sent as another code). Texts the program sets are not limited.
class DialogTextField : public QLineEdit {
    Q_OBJECT
public:
    DialogTextField(QWidget *parent, const QString &name, bool masked, int typingLimit);
    int TypingLimit() const { return m_limit; }
    // Inserts text at the insertion point, in place of the selection, as a
    // paste does: refused whole, with a beep, when the field would go beyond
    // its limit. The paste shortcut, the standard menu's Paste and a drop
    // come here too.
    void PasteText(const QString &text);

    std::function<bool(const QString &key)> KeyDown;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(QMenu *menu)> ConstructContextualMenu;
    std::function<void(const QString &tag)> ContextualMenuAction;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_limit;
};

// A check box whose keys pass the window's key filter first.
class DialogCheckBox : public QCheckBox {
    Q_OBJECT
public:
    DialogCheckBox(QWidget *parent, const QString &name);
    std::function<bool(const QString &key)> KeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

namespace ConsoleDialogSupport {

// An image button of a dialog: transparent, never focused, showing picture.
platform::ImageCanvas *ImageButton(QWidget *parent, const QString &name, int index, const QPixmap *picture,
                                   int x, int y);
// A label in the dialogs' style (Verdana, pixel size, colour 0xRRGGBB).
QLabel *Label(QWidget *parent, const QString &name, const QString &text, int pixelSize, unsigned colour,
              Qt::Alignment alignment);
// The beep and warning of a port that is not chosen or does not open.
void ShowCantOpenPort();
// The console's chosen port is in use and open; otherwise reports it.
bool PortReady();
// The text a display shows for a keyed text with CR line breaks.
QString DisplayText(const QString &text);

} // namespace ConsoleDialogSupport

// Shown modally by console access, the SIM operation and the toolbar.
QString ShowConsolePasswordPrompt();
void ShowPinPukDialog();
QString ShowSimPinDialog();
void ShowBandDialog();
void ShowAudioTestDialog();
