/*
 * Lets the user change the SIM PIN and switch its protection on or off, and builds the command for
 * it as text. ShowSimPinDialog runs the window and returns WindowSimResult. Text changes in either
 * PIN field set the confirm button through PinsValid; mouse and keyboard then meet in
 * ConfirmAction or CancelAction. Only ConfirmAction fills the result, and Event_Close empties it
 * unless m_confirmed was raised first.
 */
#include "perrow/WindowSIM.h"

#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/DialogPlacement.h"
#include "platform/EventPump.h"
#include "platform/ImageCanvas.h"

#include <QLabel>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;
namespace S = ConsoleDialogSupport;

WindowSIM::WindowSIM(QWidget *parent) : ConsoleDialog(parent, 330, 120, false)
{
    setObjectName(QStringLiteral("WindowSIM"));
    platform::PlaceOverOwnerWhenShown(this);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m_cancel = S::ImageButton(this, QStringLiteral("CanvasSimCancel"), 0, FileCancel_N(), 275, 36);
    m_confirm = S::ImageButton(this, QStringLiteral("CanvasSimConfirm"), 1, Confirm_N(), 220, 36);
    // Both fields start empty, and textChanged fires only on a change, so the button has to be
    // switched off by hand here.
    m_confirm->setEnabled(false);
    m_prompt = S::Label(this, QStringLiteral("LblSimPrompt"), QString(), 12, 0x333333, Qt::AlignCenter);
    m_prompt->setGeometry(10, 92, 306, 20);
    m_current = new DialogTextField(this, QStringLiteral("TextFieldSim"), true, 4);
    m_current->setGeometry(90, 10, 100, 22);
    m_new = new DialogTextField(this, QStringLiteral("TextFieldSimNew"), true, 4);
    m_new->setGeometry(90, 38, 100, 22);
    m_lblPin = S::Label(this, QStringLiteral("LblPIN"), QStringLiteral("PIN"), 11, 0x9F9F9F, right);
    m_lblPin->setGeometry(10, 10, 75, 22);
    m_lblNew = S::Label(this, QStringLiteral("LblNewPIN"), QStringLiteral("New PIN"), 11, 0x9F9F9F, right);
    m_lblNew->setGeometry(10, 38, 75, 22);
    m_lock = new DialogCheckBox(this, QStringLiteral("CheckBoxSimLock"));
    m_lock->setGeometry(170, 66, 18, 22);
    m_lblLock = S::Label(this, QStringLiteral("LblSimLock"), QStringLiteral("Enable SIM PIN protection"), 11, 0x9F9F9F, right);
    m_lblLock->setGeometry(10, 66, 155, 22);
    setTabOrder(m_current, m_new);
    setTabOrder(m_new, m_lock);
    m_current->setFocus();

    connect(m_cancel, &platform::ImageCanvas::MouseEnter, this, &WindowSIM::CanvasSimCancel_MouseEnter);
    connect(m_cancel, &platform::ImageCanvas::MouseExit, this, &WindowSIM::CanvasSimCancel_MouseExit);
    // The press handler's answer is stored and the release is passed on only if it was true, so a
    // release without an accepted press does nothing. The confirm button below works the same way.
    connect(m_cancel, &platform::ImageCanvas::MouseDown, this,
            [this](int, int x, int y) { m_cancelPressed = CanvasSimCancel_MouseDown(x, y); });
    connect(m_cancel, &platform::ImageCanvas::MouseUp, this, [this](int, int x, int y) {
        if (m_cancelPressed)
            CanvasSimCancel_MouseUp(x, y);
        m_cancelPressed = false;
    });
    connect(m_confirm, &platform::ImageCanvas::MouseEnter, this, &WindowSIM::CanvasSimConfirm_MouseEnter);
    connect(m_confirm, &platform::ImageCanvas::MouseExit, this, &WindowSIM::CanvasSimConfirm_MouseExit);
    connect(m_confirm, &platform::ImageCanvas::MouseDown, this,
            [this](int, int x, int y) { m_confirmPressed = CanvasSimConfirm_MouseDown(x, y); });
    connect(m_confirm, &platform::ImageCanvas::MouseUp, this, [this](int, int x, int y) {
        if (m_confirmPressed)
            CanvasSimConfirm_MouseUp(x, y);
        m_confirmPressed = false;
    });
    for (DialogTextField *field : {m_current, m_new}) {
        connect(field, &QLineEdit::textChanged, this, &WindowSIM::TextFieldSim_TextChange);
        field->KeyDown = [this](const QString &key) { return TextFieldSim_KeyDown(key); };
        field->MouseExit = [this, field] { TextFieldSim_MouseExit(field); };
    }
    // The check box needs its own handler so that the confirming and cancelling keys also work
    // while it has the focus.
    m_lock->KeyDown = [this](const QString &key) { return CheckBoxSimLock_KeyDown(key); };

    LblSimPrompt_Open();
    LblNewPIN_Open();
    LblSimLock_Open();
}

void WindowSIM::Event_Open()
{
    WindowSimResult.clear();
    m_confirmed = false;
    setWindowTitle(K::K_TooltipTerminalSIM(Language));
    // The box starts with the state held in SimPinLockOn, so a user who changes only the PIN sends
    // the same protection setting again.
    m_lock->setChecked(SimPinLockOn);
}

void WindowSIM::LblSimPrompt_Open() { m_prompt->clear(); }
void WindowSIM::LblNewPIN_Open() { m_lblNew->setText(K::K_NewPIN(Language)); }
void WindowSIM::LblSimLock_Open() { m_lblLock->setText(K::K_EnableSimVerify(Language)); }

bool WindowSIM::PinsValid() const
{
    const auto valid = [](const DialogTextField *field) {
        return IsCompleteCode(field->text(), 4);
    };
    return valid(m_current) && valid(m_new);
}

void WindowSIM::TextFieldSim_TextChange() { m_confirm->setEnabled(PinsValid()); }

void WindowSIM::TextFieldSim_MouseExit(DialogTextField *field)
{
    m_prompt->clear();
    field->unsetCursor();
}

// Codes 13 and 3 report true even when the confirm button is disabled: the key is used up, but
// nothing is confirmed. An empty key is code 0 and is not an ending key.
bool WindowSIM::EndingKey(const QString &key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 13 || code == 3) {
        if (m_confirm->isEnabled())
            ConfirmAction(true);
        return true;
    }
    if (code == 27) {
        CancelAction(true);
        return true;
    }
    return false;
}

// Returns true for a key the field is to refuse. Ending keys are dealt with first and give false;
// after that the listed control codes and the digits give false, so "5" is accepted and "a"
// refused.
bool WindowSIM::TextFieldSim_KeyDown(const QString &key)
{
    if (EndingKey(key))
        return false;
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    switch (code) {
    case 22: case 24: case 8: case 127: case 28: case 29: case 1: case 4: case 9:
        return false;
    default:
        return !(code >= '0' && code <= '9');
    }
}

// The answer is false whatever EndingKey reports, so no key is refused here and the check box
// keeps its own keys, such as the space bar.
bool WindowSIM::CheckBoxSimLock_KeyDown(const QString &key)
{
    EndingKey(key);
    return false;
}

bool WindowSIM::CanvasSimCancel_MouseDown(int, int) { return true; }

void WindowSIM::CanvasSimCancel_MouseEnter()
{
    m_prompt->setText(K::K_TooltipCancel(Language));
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->SetBackdrop(FileCancel_O());
}

void WindowSIM::CanvasSimCancel_MouseExit()
{
    m_prompt->clear();
    m_cancel->unsetCursor();
    m_cancel->SetBackdrop(FileCancel_N());
}

void WindowSIM::CanvasSimCancel_MouseUp(int, int) { CancelAction(false); }

// A press on the disabled button is not accepted, so the following release is dropped even if the
// button has become enabled in between.
bool WindowSIM::CanvasSimConfirm_MouseDown(int, int) { return m_confirm->isEnabled(); }

void WindowSIM::CanvasSimConfirm_MouseEnter()
{
    m_prompt->setText(K::K_TooltipConfirm(Language));
    // The state is worked out again before the highlight, so only a button that would act gets the
    // hand cursor and the highlighted picture.
    m_confirm->setEnabled(PinsValid());
    if (m_confirm->isEnabled()) {
        m_confirm->setCursor(Qt::PointingHandCursor);
        m_confirm->SetBackdrop(Confirm_O());
    }
}

void WindowSIM::CanvasSimConfirm_MouseExit()
{
    m_prompt->clear();
    m_confirm->unsetCursor();
    m_confirm->SetBackdrop(Confirm_N());
}

void WindowSIM::CanvasSimConfirm_MouseUp(int, int)
{
    if (m_confirm->isEnabled())
        ConfirmAction(false);
}

// With current PIN "1234", new PIN "5678" and the box ticked the result is "at#pin=1234,5678,1";
// unticked it ends in ",0". If the PINs do not pass, the window still closes and the empty result
// reads like a cancel.
void WindowSIM::ConfirmAction(bool byKeyboard)
{
    m_confirm->SetBackdrop(Confirm_O());
    // A key press comes without the pointer over the button, so events are run for a moment to let
    // the highlighted picture be painted before the window goes. The PINs are tested after this,
    // on the text as it is then.
    if (byKeyboard)
        platform::RunEvents(100);
    WindowSimResult.clear();
    if (PinsValid())
        WindowSimResult = QStringLiteral("at#pin=") + m_current->text() + QLatin1Char(',') + m_new->text()
            + (m_lock->isChecked() ? QStringLiteral(",1") : QStringLiteral(",0"));
    m_confirmed = true;
    CloseWindow();
}

// m_confirmed stays false on this path, so Event_Close would empty the result too.
void WindowSIM::CancelAction(bool byKeyboard)
{
    m_cancel->SetBackdrop(FileCancel_O());
    if (byKeyboard)
        platform::RunEvents(100);
    WindowSimResult.clear();
    CloseWindow();
}

void WindowSIM::Event_Close()
{
    // Every end but a confirm is a cancel: the window manager's close too.
    if (!m_confirmed)
        WindowSimResult.clear();
}

QString ShowSimPinDialog()
{
    WindowSIM dialog(WindowTerminalInstance());
    // Must be set before exec(), which otherwise makes the dialog modal for the whole application.
    // Window modality blocks just the console window and its parents.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
    // The dialog is on the stack and does not delete itself on closing, so its member can still be
    // read here.
    return dialog.WindowSimResult;
}
