#pragma once

#include "corvane/device/CodeWindow.h"
#include "corvane/device/LocalTransferButtons.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

// The image buttons of the SIM PIN/PUK window: index 0 cancel, 1 confirm.
class CanvasPINPUK : public TransferButton {
    Q_OBJECT
public:
    CanvasPINPUK(QWidget *window, int index);
    // A cancel button of the open SIM PIN/PUK window, bound to its handlers.
    CanvasPINPUK();
};

// The modal dialog in which the user types the SIM PIN, or the PUK and a new
// PIN, while a local session opens. MainModule::PinPukRequest says on entry
// which is wanted ("1" PIN, "2" PUK) and holds on exit the SIM command built
// from the entry ("at#cpin=<PIN>" or "at#cpin=<PUK>,<PIN>"), or nothing when
// the user cancelled.
class WindowPINPUK : public CodeWindow<WindowPINPUK, ::CanvasPINPUK> {
    Q_OBJECT
public:
    explicit WindowPINPUK(QWidget *parent = nullptr);

    QLineEdit *SimTFPIN() const { return m_SimTFPIN; }
    QLineEdit *SimTFPUK() const { return m_SimTFPUK; }
    QLabel *LabelSimPrompt() const { return m_LabelSimPrompt; }
    ::CanvasPINPUK *CanvasPINPUK(int index) const;
    QLabel *LblPIN() const { return m_LblPIN; }
    QLabel *LblPUK() const { return m_LblPUK; }

    void SimTFPIN_TextChange();
    void SimTFPIN_MouseEnter();
    void SimTFPIN_MouseExit();
    bool SimTFPIN_KeyDown(const QString &key);
    bool SimTFPIN_ConstructContextualMenu(QMenu *base, int x, int y);
    bool SimTFPIN_ContextualMenuAction(QAction *hitItem);
    void SimTFPUK_TextChange();
    void SimTFPUK_MouseEnter();
    void SimTFPUK_MouseExit();
    bool SimTFPUK_KeyDown(const QString &key);
    bool SimTFPUK_ConstructContextualMenu(QMenu *base, int x, int y);
    bool SimTFPUK_ContextualMenuAction(QAction *hitItem);
    void LabelSimPrompt_Open();
    bool CanvasPINPUK_MouseDown(int index, int x, int y);
    void CanvasPINPUK_MouseEnter(int index);
    void CanvasPINPUK_MouseExit(int index);
    void CanvasPINPUK_MouseUp(int index, int x, int y);
    void Event_Open();
    void Event_Activate();

    void BindCanvasPINPUK(::CanvasPINPUK *button);

protected:
    void FirstShown() override;
    void changeEvent(QEvent *event) override;

private:
    bool PukMode() const;
    // Enables the confirm button exactly when the entry is complete: a
    // 4-digit PIN and, with pukMode, an 8-digit PUK.
    void ApplyConfirmRule(bool pukMode);
    void PutFocus();

    QLabel *m_LblPUK = nullptr;
    QLineEdit *m_SimTFPUK = nullptr;
    QLabel *m_LblPIN = nullptr;
    QLineEdit *m_SimTFPIN = nullptr;
    QLabel *m_LabelSimPrompt = nullptr;
};

// The open SIM PIN/PUK window, or a new one over parent (the local transfer
// window, else the main window) when none is open.
WindowPINPUK *WindowPINPUKInstance(QWidget *parent = nullptr);
bool HasWindowPINPUK();
// Shows the window modally over parent and returns when it has closed.
void ShowWindowPINPUK(QWidget *parent);

