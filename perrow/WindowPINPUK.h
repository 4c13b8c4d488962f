#pragma once

#include "perrow/ConsoleDialogs.h"

class QLabel;
class QMenu;
namespace platform {
class ImageCanvas;
}

// The SIM PIN or PUK entry. PinPukRequest "1" asks the PIN, "2" the PUK and
// a new PIN; PinPukMessage, when not empty, shows above the fields. Leaves
// "at#cpin=" with the PIN (or the PUK, "," and the PIN) in PinPukCommand,
// the empty text when cancelled or closed in any other way than a confirm;
// the command is emptied when the window opens. It sends nothing itself.
class WindowPINPUK : public ConsoleDialog {
    Q_OBJECT
public:
    explicit WindowPINPUK(QWidget *parent = nullptr);

    DialogTextField *SimTFPIN() const { return m_pin; }
    DialogTextField *SimTFPUK() const { return m_puk; }
    QLabel *LabelSimPrompt() const { return m_prompt; }
    // Index 0 cancel, 1 confirm.
    platform::ImageCanvas *CanvasPINPUK(int index) const { return m_buttons[index]; }
    QLabel *LblPIN() const { return m_lblPin; }
    QLabel *LblPUK() const { return m_lblPuk; }
    QLabel *LblMessage() const { return m_message; }

    // The two fields' handlers; field is SimTFPIN or SimTFPUK.
    void SimTF_TextChange(DialogTextField *field);
    bool SimTF_KeyDown(DialogTextField *field, const QString &key);
    void SimTF_MouseEnter(DialogTextField *field);
    void SimTF_MouseExit(DialogTextField *field);
    bool SimTF_ConstructContextualMenu(DialogTextField *field, QMenu *menu);
    bool SimTF_ContextualMenuAction(DialogTextField *field, const QString &tag);

    void LabelSimPrompt_Open();
    bool CanvasPINPUK_MouseDown(int index, int x, int y);
    void CanvasPINPUK_MouseEnter(int index);
    void CanvasPINPUK_MouseExit(int index);
    void CanvasPINPUK_MouseUp(int index, int x, int y);
    void Event_Activate();

    // Sets the confirm button enabled exactly when the entry is complete.
    void ApplyConfirmRule();

protected:
    void Event_Open() override;
    void Event_Close() override;
    void changeEvent(QEvent *event) override;

private:
    void PlaceControls(int shift);
    void FocusEntry();
    void Confirm();
    void Cancel();

    DialogTextField *m_pin = nullptr;
    DialogTextField *m_puk = nullptr;
    QLabel *m_prompt = nullptr;
    platform::ImageCanvas *m_buttons[2] = {};
    QLabel *m_lblPin = nullptr;
    QLabel *m_lblPuk = nullptr;
    QLabel *m_message = nullptr;
    bool m_pressed[2] = {false, false};
    bool m_confirmed = false;
};

// The open PIN/PUK dialog, or a new one.
WindowPINPUK *WindowPINPUKInstance();
