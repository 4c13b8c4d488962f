/*
 * Collects a SIM PIN, or a PUK with a new PIN, and turns it into a command text for the caller to
 * send. Event_Open reads PinPukRequest and PinPukMessage to choose the fields and the window
 * height, so both must be set before the dialog opens. Each text change re-applies the confirm
 * rule, and keyboard and mouse both end in Confirm or Cancel. The result goes into the shared
 * PinPukCommand and not into a member, because the dialog object is deleted when it closes.
 */
#include "perrow/WindowPINPUK.h"

#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/DialogPlacement.h"
#include "platform/ImageCanvas.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;
namespace S = ConsoleDialogSupport;

namespace {

const QString kCommand = QStringLiteral("at#cpin=");

} // namespace

WindowPINPUK::WindowPINPUK(QWidget *parent) : ConsoleDialog(parent, 320, 140, false)
{
    setObjectName(QStringLiteral("WindowPINPUK"));
    platform::PlaceOverOwnerWhenShown(this);
    m_pin = new DialogTextField(this, QStringLiteral("SimTFPIN"), true, 4);
    m_puk = new DialogTextField(this, QStringLiteral("SimTFPUK"), true, 8);
    m_puk->setEnabled(false);
    m_prompt = S::Label(this, QStringLiteral("LabelSimPrompt"), QStringLiteral("Prompt"), 12, 0x333333, Qt::AlignCenter);
    m_buttons[0] = S::ImageButton(this, QStringLiteral("CanvasPINPUK0"), 0, FileCancel_N(), 265, 59);
    m_buttons[1] = S::ImageButton(this, QStringLiteral("CanvasPINPUK1"), 1, Confirm_N(), 210, 59);
    m_lblPin = S::Label(this, QStringLiteral("LblPIN"), QString(), 11, 0x9F9F9F, Qt::AlignRight | Qt::AlignVCenter);
    m_lblPuk = S::Label(this, QStringLiteral("LblPUK"), QStringLiteral("PUK"), 11, 0x9F9F9F, Qt::AlignRight | Qt::AlignVCenter);
    m_message = S::Label(this, QStringLiteral("LblMessage"), QStringLiteral("Message"), 11, 0x9F9F9F, Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->hide();
    setTabOrder(m_puk, m_pin);
    // Gives the controls a first position for the full height of 140; Event_Open places them again
    // once it knows whether there is a message.
    PlaceControls(0);

    for (DialogTextField *field : {m_pin, m_puk}) {
        // This also catches changes made by code, such as setText in the menu's Cut, so the
        // confirm button follows the text however it was changed.
        connect(field, &QLineEdit::textChanged, this, [this, field] { SimTF_TextChange(field); });
        field->KeyDown = [this, field](const QString &key) { return SimTF_KeyDown(field, key); };
        field->MouseEnter = [this, field] { SimTF_MouseEnter(field); };
        field->MouseExit = [this, field] { SimTF_MouseExit(field); };
        field->ConstructContextualMenu = [this, field](QMenu *menu) { return SimTF_ConstructContextualMenu(field, menu); };
        field->ContextualMenuAction = [this, field](const QString &tag) { SimTF_ContextualMenuAction(field, tag); };
    }
    for (platform::ImageCanvas *button : m_buttons) {
        connect(button, &platform::ImageCanvas::MouseEnter, this, &WindowPINPUK::CanvasPINPUK_MouseEnter);
        connect(button, &platform::ImageCanvas::MouseExit, this, &WindowPINPUK::CanvasPINPUK_MouseExit);
        connect(button, &platform::ImageCanvas::MouseDown, this,
                [this](int index, int x, int y) { m_pressed[index] = CanvasPINPUK_MouseDown(index, x, y); });
        connect(button, &platform::ImageCanvas::MouseUp, this, [this](int index, int x, int y) {
            if (m_pressed[index])
                CanvasPINPUK_MouseUp(index, x, y);
            m_pressed[index] = false;
        });
    }
    LabelSimPrompt_Open();
}

// Every control keeps its distance to the window's bottom edge; shift is how
// much shorter than 140 the window is.
void WindowPINPUK::PlaceControls(int shift)
{
    // With a shift of 45 the PUK row moves from 55 to 10, the PIN row from 83 to 38 and the prompt
    // from 115 to 70, which ends at 90 inside the 95 high window. The message lands at -35,
    // outside the window, which is fine because it is hidden then.
    m_message->setGeometry(10, 10 - shift, 300, 32);
    m_lblPuk->setGeometry(10, 55 - shift, 65, 22);
    m_puk->setGeometry(80, 55 - shift, 100, 22);
    m_buttons[1]->move(210, 59 - shift);
    m_buttons[0]->move(265, 59 - shift);
    m_lblPin->setGeometry(10, 83 - shift, 65, 22);
    m_pin->setGeometry(80, 83 - shift, 100, 22);
    m_prompt->setGeometry(10, 115 - shift, 295, 20);
}

void WindowPINPUK::Event_Open()
{
    // No code from an earlier window is left to be sent: only a confirm in
    // this one writes the command.
    PinPukCommand.clear();
    m_confirmed = false;
    setWindowTitle(AppTitle);
    if (!PinPukMessage.isEmpty()) {
        m_message->setText(S::DisplayText(PinPukMessage));
        m_message->show();
        setFixedSize(320, 140);
        PlaceControls(0);
    } else {
        m_message->hide();
        setFixedSize(320, 95);
        PlaceControls(45);
    }
    // The enabled state of the PUK field set here is what the rest of the class goes by:
    // FocusEntry, ApplyConfirmRule and Confirm ask the field and not PinPukRequest. Hiding the
    // field without disabling it would keep confirm waiting for a PUK nobody can type.
    const bool puk = PinPukRequest == QLatin1String("2");
    if (PinPukRequest == QLatin1String("1")) {
        m_lblPin->setText(QStringLiteral("PIN"));
        m_puk->setEnabled(false);
        m_lblPuk->hide();
        m_puk->hide();
    } else if (puk) {
        m_lblPin->setText(K::K_NewPIN(Language));
        m_puk->setEnabled(true);
        m_lblPuk->show();
        m_puk->show();
    }
    // Nothing typed yet: the entry is not complete, so the keyboard cannot
    // confirm an empty command before the first change.
    ApplyConfirmRule();
    FocusEntry();
}

void WindowPINPUK::changeEvent(QEvent *event)
{
    ConsoleDialog::changeEvent(event);
    // The event arrives both on gaining and on losing activation; the second test lets only the
    // gain move the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void WindowPINPUK::Event_Activate() { FocusEntry(); }

void WindowPINPUK::FocusEntry() { (m_puk->isEnabled() ? m_puk : m_pin)->setFocus(); }

// The PUK counts only while its field is enabled. With PIN "1234" and PUK "1234567" the button
// stays disabled, and the eighth PUK digit enables it; when only the PIN is asked, "1234" is
// enough.
void WindowPINPUK::ApplyConfirmRule()
{
    bool valid = IsCompleteCode(m_pin->text(), 4);
    if (valid && m_puk->isEnabled())
        valid = IsCompleteCode(m_puk->text(), 8);
    m_buttons[1]->setEnabled(valid);
}

void WindowPINPUK::SimTF_TextChange(DialogTextField *) { ApplyConfirmRule(); }

// Returns true for a key the field is to refuse. Codes 13 and 3 confirm, but only if the entry is
// complete, and 27 cancels; these return false, as do the listed control codes and the digits. A
// letter or an empty key (code 0) returns true.
bool WindowPINPUK::SimTF_KeyDown(DialogTextField *, const QString &key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    switch (code) {
    case 13:
    case 3:
        if (m_buttons[1]->isEnabled())
            Confirm();
        return false;
    case 27:
        Cancel();
        return false;
    case 22: case 24: case 8: case 28: case 29: case 127: case 1: case 4: case 9:
        return false;
    default:
        return !(code >= '0' && code <= '9');
    }
}

void WindowPINPUK::SimTF_MouseEnter(DialogTextField *) {}

void WindowPINPUK::SimTF_MouseExit(DialogTextField *) { m_prompt->clear(); }

// Each entry carries a fixed tag as its data, because the visible text changes with Language;
// SimTF_ContextualMenuAction compares the tag. Cut and Copy need a selection, Paste needs text on
// the clipboard.
bool WindowPINPUK::SimTF_ConstructContextualMenu(DialogTextField *field, QMenu *menu)
{
    const auto add = [menu](const QString &text, const QString &tag) { menu->addAction(text)->setData(tag); };
    if (field->hasSelectedText()) {
        add(K::K_PopupMenuCut(Language), QStringLiteral("Cut"));
        add(K::K_PopupMenuCopy(Language), QStringLiteral("Copy"));
    }
    if (!QGuiApplication::clipboard()->text().isEmpty())
        add(K::K_PopupMenuPaste(Language), QStringLiteral("Paste"));
    return true;
}

bool WindowPINPUK::SimTF_ContextualMenuAction(DialogTextField *field, const QString &tag)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Text and selection are read before anything changes, since setText drops the selection.
    // Without a selection start is -1, and the length test below keeps it from being used.
    const QString text = field->text();
    const int start = field->selectionStart();
    const int length = int(field->selectedText().size());
    // Cutting two characters at position 1 of "1234" joins "1" and "4" to "14" and leaves the
    // insertion point at 1. The setText call fires textChanged, so the confirm button goes off at
    // once.
    const auto replace = [field, &text](int at, int count, const QString &with) {
        field->setText(text.left(at) + with + text.mid(at + count));
        field->setCursorPosition(at + int(with.size()));
    };
    if (tag == QLatin1String("Cut") || tag == QLatin1String("Copy")) {
        if (length > 0) {
            clipboard->setText(field->selectedText());
            if (tag == QLatin1String("Cut"))
                replace(start, length, QString());
        }
    } else if (tag == QLatin1String("Paste")) {
        // In place of the selection or at the insertion point, leaving the
        // insertion point behind it; refused whole beyond the field's limit.
        const QString pasted = clipboard->text();
        if (!pasted.isEmpty())
            field->PasteText(pasted);
    }
    return true;
}

void WindowPINPUK::LabelSimPrompt_Open() { m_prompt->clear(); }

bool WindowPINPUK::CanvasPINPUK_MouseDown(int, int, int) { return true; }

void WindowPINPUK::CanvasPINPUK_MouseEnter(int index)
{
    if (index == 0) {
        m_prompt->setText(K::K_TooltipCancel(Language));
        m_buttons[0]->setCursor(Qt::PointingHandCursor);
        m_buttons[0]->SetBackdrop(FileCancel_O());
        return;
    }
    m_prompt->setText(K::K_TooltipConfirm(Language));
    // The rule is applied afresh before the highlight, so the hand cursor and the highlighted
    // picture appear only on a button that would act; the tooltip shows in both cases.
    ApplyConfirmRule();
    if (m_buttons[1]->isEnabled()) {
        m_buttons[1]->setCursor(Qt::PointingHandCursor);
        m_buttons[1]->SetBackdrop(Confirm_O());
    }
}

void WindowPINPUK::CanvasPINPUK_MouseExit(int index)
{
    m_prompt->clear();
    m_buttons[index]->unsetCursor();
    m_buttons[index]->SetBackdrop(index == 0 ? FileCancel_N() : Confirm_N());
}

// The press handler accepts a press in every state, so the check for an enabled confirm button has
// to be made here, on release.
void WindowPINPUK::CanvasPINPUK_MouseUp(int index, int, int)
{
    if (index == 0)
        Cancel();
    else if (m_buttons[1]->isEnabled())
        Confirm();
}

// Builds "at#cpin=4321" for a PIN alone and "at#cpin=12345678,4321" for a PUK with a new PIN. It
// does not check the codes itself: both callers test the confirm button's enabled state first.
// m_confirmed is set before closing, or Event_Close would empty the command.
void WindowPINPUK::Confirm()
{
    m_buttons[1]->SetBackdrop(Confirm_O());
    QString command = kCommand;
    if (m_puk->isEnabled())
        command += m_puk->text() + QLatin1Char(',');
    PinPukCommand = command + m_pin->text();
    m_confirmed = true;
    CloseWindow();
}

void WindowPINPUK::Cancel()
{
    m_buttons[0]->SetBackdrop(FileCancel_O());
    PinPukCommand.clear();
    CloseWindow();
}

void WindowPINPUK::Event_Close()
{
    // Every end but a confirm is a cancel: the window manager's close too.
    if (!m_confirmed)
        PinPukCommand.clear();
}

// The QPointer turns null when the dialog is deleted, so the next call builds a fresh one with
// empty fields. HasWindowTerminal is asked first because WindowTerminalInstance would otherwise
// create the console window just to serve as a parent.
WindowPINPUK *WindowPINPUKInstance()
{
    static QPointer<WindowPINPUK> dialog;
    if (!dialog) {
        dialog = new WindowPINPUK(HasWindowTerminal() ? WindowTerminalInstance() : nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    return dialog;
}

void ShowPinPukDialog()
{
    // exec() deletes a dialog that has WA_DeleteOnClose set before it returns, so nothing may be
    // read from the dialog afterwards; the outcome is in PinPukCommand.
    WindowPINPUKInstance()->exec();
}
