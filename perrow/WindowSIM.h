#pragma once

#include "perrow/ConsoleDialogs.h"

class QLabel;
namespace platform {
class ImageCanvas;
}

// The SIM PIN change: current PIN, new PIN and the SIM PIN protection
// switch. Hands "at#pin=<current>,<new>,<1|0>" back in WindowSimResult (empty
// when cancelled or when the PINs are not four digits each); sends nothing.
class WindowSIM : public ConsoleDialog {
    Q_OBJECT
public:
    explicit WindowSIM(QWidget *parent = nullptr);

    QString WindowSimResult;

    platform::ImageCanvas *CanvasSimCancel() const { return m_cancel; }
    platform::ImageCanvas *CanvasSimConfirm() const { return m_confirm; }
    QLabel *LblSimPrompt() const { return m_prompt; }
    DialogTextField *TextFieldSim() const { return m_current; }
    DialogTextField *TextFieldSimNew() const { return m_new; }
    QLabel *LblPIN() const { return m_lblPin; }
    QLabel *LblNewPIN() const { return m_lblNew; }
    DialogCheckBox *CheckBoxSimLock() const { return m_lock; }
    QLabel *LblSimLock() const { return m_lblLock; }

    bool CanvasSimCancel_MouseDown(int x, int y);
    void CanvasSimCancel_MouseEnter();
    void CanvasSimCancel_MouseExit();
    void CanvasSimCancel_MouseUp(int x, int y);
    bool CanvasSimConfirm_MouseDown(int x, int y);
    void CanvasSimConfirm_MouseEnter();
    void CanvasSimConfirm_MouseExit();
    void CanvasSimConfirm_MouseUp(int x, int y);
    void LblSimPrompt_Open();
    // The two PIN fields share their handlers.
    void TextFieldSim_MouseExit(DialogTextField *field);
    bool TextFieldSim_KeyDown(const QString &key);
    void TextFieldSim_TextChange();
    void LblNewPIN_Open();
    bool CheckBoxSimLock_KeyDown(const QString &key);
    void LblSimLock_Open();

    // Both PINs are four characters and numeric.
    bool PinsValid() const;

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    // Return, Enter and Escape of the fields and the check box; true: handled.
    bool EndingKey(const QString &key);
    void ConfirmAction(bool byKeyboard);
    void CancelAction(bool byKeyboard);

    platform::ImageCanvas *m_cancel = nullptr;
    platform::ImageCanvas *m_confirm = nullptr;
    QLabel *m_prompt = nullptr;
    DialogTextField *m_current = nullptr;
    DialogTextField *m_new = nullptr;
    QLabel *m_lblPin = nullptr;
    QLabel *m_lblNew = nullptr;
    DialogCheckBox *m_lock = nullptr;
    QLabel *m_lblLock = nullptr;
    bool m_confirmPressed = false;
    bool m_cancelPressed = false;
    bool m_confirmed = false;
};
