#pragma once

#include "perrow/ConsoleDialogs.h"

class QLabel;
namespace platform {
class ImageCanvas;
}

// The console password prompt: one masked field that takes letters, digits
// and editing keys, starting with the factory default password, a confirm
// and a cancel button and a prompt line. It hands the password back in
// Password (empty: cancelled) and sends nothing itself.
class WindowKopen : public ConsoleDialog {
    Q_OBJECT
public:
    explicit WindowKopen(QWidget *parent = nullptr);

    QString Password;

    // Index 0 cancel, 1 confirm.
    platform::ImageCanvas *CanvasKopen(int index) const { return m_buttons[index]; }
    QLabel *LblKOpenPrompt() const { return m_prompt; }
    DialogTextField *TextFieldKOpen() const { return m_field; }

    bool CanvasKopen_MouseDown(int index, int x, int y);
    void CanvasKopen_MouseEnter(int index);
    void CanvasKopen_MouseExit(int index);
    void CanvasKopen_MouseUp(int index, int x, int y);
    void LblKOpenPrompt_Open();
    void TextFieldKOpen_MouseEnter();
    void TextFieldKOpen_MouseExit();
    bool TextFieldKOpen_KeyDown(const QString &key);

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    platform::ImageCanvas *m_buttons[2] = {};
    QLabel *m_prompt = nullptr;
    DialogTextField *m_field = nullptr;
    bool m_pressed[2] = {false, false};
    bool m_confirmed = false;
};
