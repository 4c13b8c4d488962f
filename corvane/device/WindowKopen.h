#pragma once

#include "corvane/device/CodeWindow.h"
#include "corvane/device/LocalTransferButtons.h"

class QLabel;
class QLineEdit;

// The image buttons of the console password window: index 0 cancel, 1
// confirm.
class CanvasKopen : public TransferButton {
    Q_OBJECT
public:
    CanvasKopen(QWidget *window, int index);
    // A cancel button of the open console password window, bound to its
    // handlers.
    CanvasKopen();
};

// The prompt for the device's console password, shown by the command
// exchange when the device answers that its console is locked. The password
// is handed over in MainModule::ConsolePassword (empty when the user
// cancelled); it is kept in memory only.
class WindowKopen : public CodeWindow<WindowKopen, ::CanvasKopen> {
    Q_OBJECT
public:
    explicit WindowKopen(QWidget *parent = nullptr);

    // Declared for the window's callers; the password travels through
    // ConsolePassword alone.
    QString Password;

    ::CanvasKopen *CanvasKopen(int index) const;
    QLabel *LblKOpenPrompt() const { return m_LblKOpenPrompt; }
    QLineEdit *TextFieldKOpen() const { return m_TextFieldKOpen; }

    bool CanvasKopen_MouseDown(int index, int x, int y);
    void CanvasKopen_MouseEnter(int index);
    void CanvasKopen_MouseExit(int index);
    void CanvasKopen_MouseUp(int index, int x, int y);
    void LblKOpenPrompt_Open();
    void TextFieldKOpen_MouseEnter();
    void TextFieldKOpen_MouseExit();
    bool TextFieldKOpen_KeyDown(const QString &key);
    void TextFieldKOpen_TextChange();
    void Event_Open();

    void BindCanvasKopen(::CanvasKopen *button);

protected:
    void FirstShown() override;

private:
    // The confirm rule; fromMouse adds the button's short pause and nudge.
    void Confirm(bool fromMouse);
    void Cancel();

    QLabel *m_LblKOpenPrompt = nullptr;
    QLineEdit *m_TextFieldKOpen = nullptr;
};

// The open console password window, or a new one over the main window.
WindowKopen *WindowKopenInstance();
bool HasWindowKopen();
// Shows the window modally over the main window; returns when it has closed,
// with ConsolePassword set to the accepted entry or empty.
void ShowWindowKopen();
