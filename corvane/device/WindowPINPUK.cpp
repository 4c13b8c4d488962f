/*
 * Takes a PIN, or a PUK together with a PIN, and finishes with a complete at#cpin= command, or
 * with an empty string on cancel. PinPukRequest selects the form when the window opens: "1" for
 * the PIN alone, "2" for both codes. From then on the enabled state of the PUK field is the mode,
 * and focus, the confirm rule and the command text all go by it. Text changes in either field run
 * ApplyConfirmRule, and the button state it leaves behind decides whether a click builds the
 * command. Both fields share the key filter and the context menu helpers.
 */
#include "corvane/device/WindowPINPUK.h"

#include "corvane/device/WindowLocal.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"
#include "platform/PasteLimit.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

using namespace MainModule;
namespace K = ModuleDynamicConstant;

namespace {

// Demands the exact length and the plain digits 0 to 9; QChar's own digit test would also accept
// digits of other scripts. With length 4, "1234" passes, while "123" and "12a4" do not.
bool IsDigits(const QString &text, int length)
{
    if (text.size() != length)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Ctrl-C, Ctrl-V, Ctrl-X, Backspace, Delete, the left and right arrows,
// Home, End, Tab and the digits reach the field; every other key is
// swallowed.
bool KeySwallowed(const QString &key)
{
    if (key.size() != 1)
        return true;
    // Return (13) and Escape (27) fall to the default and are swallowed, so they neither confirm
    // nor cancel. For example, "7" gives false and "a" gives true.
    switch (key.at(0).unicode()) {
    case 3: case 22: case 24: case 8: case 127: case 28: case 29: case 1: case 4: case 9: return false;
    default: return key.at(0) < QLatin1Char('0') || key.at(0) > QLatin1Char('9');
    }
}

void BuildMenu(QLineEdit *field, QMenu *menu)
{
    // The items carry a fixed tag as their data, so ActOnMenu can tell them apart whatever
    // language the captions are in.
    if (!field->selectedText().isEmpty()) {
        menu->addAction(K::KPopupMenuCut(Language))->setData(QStringLiteral("Cut"));
        menu->addAction(K::KPopupMenuCopy(Language))->setData(QStringLiteral("Copy"));
    }
    // Offered for any text on the clipboard, digits or not.
    if (!QGuiApplication::clipboard()->text().isEmpty())
        menu->addAction(K::KPopupMenuPaste(Language))->setData(QStringLiteral("Paste"));
}

void ActOnMenu(QLineEdit *field, const QAction *item)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // No item gives an empty tag, which matches no branch, so nothing happens.
    const QString tag = item ? item->data().toString() : QString();
    const QString selection = field->selectedText();
    if (tag == QLatin1String("Cut")) {
        if (!selection.isEmpty()) {
            // QLineEdit's own copy puts nothing on the clipboard in Password echo mode, so the
            // text is placed there directly.
            clipboard->setText(selection);
            // With a selection present, del() removes the selected text and not the character
            // after the cursor.
            field->del();
        }
    } else if (tag == QLatin1String("Copy")) {
        if (!selection.isEmpty())
            clipboard->setText(selection);
    } else if (tag == QLatin1String("Paste")) {
        // Inserted as it stands within the field's length; the confirm rule
        // judges the result. A drop brings its own text.
        platform::PasteWithinLimit(field, TextFieldMenu::PastedText());
    }
}

QLineEdit *NewCodeField(QWidget *parent, const QRect &geometry, int length)
{
    auto *field = new QLineEdit(parent);
    field->setGeometry(geometry);
    field->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    field->setEchoMode(QLineEdit::Password);
    // Has to agree with the lengths ApplyConfirmRule asks for; a smaller limit would make it
    // impossible to complete the code.
    field->setMaxLength(length);
    platform::LimitPastes(field);
    field->setContextMenuPolicy(Qt::DefaultContextMenu);
    return field;
}

QLabel *NewCodeLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(platform::NamedFont(QStringLiteral("Verdana"), 11));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x9F, 0x9F, 0x9F));
    label->setPalette(palette);
    return label;
}

} // namespace

CanvasPINPUK::CanvasPINPUK(QWidget *window, int index) : TransferButton(window, index) {}

// The window is created first if none is open; the button then takes the same place as the
// window's own cancel button.
CanvasPINPUK::CanvasPINPUK() : TransferButton(WindowPINPUKInstance(), 0)
{
    move(245, 14);
    WindowPINPUKInstance()->BindCanvasPINPUK(this);
    show();
}

WindowPINPUK::WindowPINPUK(QWidget *parent) : CodeWindow(parent, PinPukRequest)
{
    setModal(true);
    platform::PlaceOverOwnerWhenShown(this);

    m_LblPUK = NewCodeLabel(this, QStringLiteral("PUK"), QRect(20, 10, 35, 22));
    m_SimTFPUK = NewCodeField(this, QRect(60, 10, 100, 22), 8);
    // PIN mode is the starting point. If PinPukRequest is neither "1" nor "2", Event_Open changes
    // nothing here, and the PUK field stays visible but disabled.
    m_SimTFPUK->setEnabled(false);
    m_LblPIN = NewCodeLabel(this, QStringLiteral("PIN"), QRect(20, 38, 35, 22));
    m_SimTFPIN = NewCodeField(this, QRect(60, 38, 100, 22), 4);
    setTabOrder(m_SimTFPUK, m_SimTFPIN);

    m_LabelSimPrompt = new QLabel(this);
    m_LabelSimPrompt->setGeometry(10, 70, 275, 20);
    m_LabelSimPrompt->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_LabelSimPrompt->setAlignment(Qt::AlignCenter);
    m_LabelSimPrompt->setAttribute(Qt::WA_TranslucentBackground);
    QPalette prompt = m_LabelSimPrompt->palette();
    prompt.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    m_LabelSimPrompt->setPalette(prompt);

    // Here too the leading :: is needed, because CanvasPINPUK inside the class is the lookup
    // function. Index 0, cancel, stands to the right of index 1, confirm.
    for (int index : {0, 1}) {
        auto *button = new ::CanvasPINPUK(this, index);
        button->move(index == 0 ? 245 : 190, 14);
        BindCanvasPINPUK(button);
    }

    m_events.TextChange(m_SimTFPIN, [this] { SimTFPIN_TextChange(); });
    m_events.MouseEnter(m_SimTFPIN, [this] { SimTFPIN_MouseEnter(); });
    m_events.MouseExit(m_SimTFPIN, [this] { SimTFPIN_MouseExit(); });
    m_events.KeyDown(m_SimTFPIN, [this](const QString &key) { return SimTFPIN_KeyDown(key); });
    m_events.ConstructContextualMenu(
        m_SimTFPIN, [this](QMenu *menu, int x, int y) { return SimTFPIN_ConstructContextualMenu(menu, x, y); });
    m_events.ContextualMenuAction(m_SimTFPIN, [this](QAction *item) { return SimTFPIN_ContextualMenuAction(item); });
    m_events.TextChange(m_SimTFPUK, [this] { SimTFPUK_TextChange(); });
    m_events.MouseEnter(m_SimTFPUK, [this] { SimTFPUK_MouseEnter(); });
    m_events.MouseExit(m_SimTFPUK, [this] { SimTFPUK_MouseExit(); });
    m_events.KeyDown(m_SimTFPUK, [this](const QString &key) { return SimTFPUK_KeyDown(key); });
    m_events.ConstructContextualMenu(
        m_SimTFPUK, [this](QMenu *menu, int x, int y) { return SimTFPUK_ConstructContextualMenu(menu, x, y); });
    m_events.ContextualMenuAction(m_SimTFPUK, [this](QAction *item) { return SimTFPUK_ContextualMenuAction(item); });
    m_events.Open([this] { LabelSimPrompt_Open(); });
}

::CanvasPINPUK *WindowPINPUK::CanvasPINPUK(int index) const { return ButtonAt(index); }

void WindowPINPUK::BindCanvasPINPUK(::CanvasPINPUK *button)
{
    BindButton(button, &WindowPINPUK::CanvasPINPUK_MouseDown, &WindowPINPUK::CanvasPINPUK_MouseEnter,
               &WindowPINPUK::CanvasPINPUK_MouseExit, &WindowPINPUK::CanvasPINPUK_MouseUp);
}

void WindowPINPUK::FirstShown() { Event_Open(); }

void WindowPINPUK::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void WindowPINPUK::Event_Open()
{
    setWindowTitle(AppTitle);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TransferDialogBackground());
    setPalette(palette);
    setAutoFillBackground(true);
    // Hiding the PUK field is not enough for PIN mode: PukMode() reads the enabled state, so that
    // has to be set as well.
    if (PinPukRequest == QLatin1String("1")) {
        m_SimTFPUK->setEnabled(false);
        m_SimTFPUK->hide();
        m_LblPUK->hide();
    } else if (PinPukRequest == QLatin1String("2")) {
        m_SimTFPUK->setEnabled(true);
        m_SimTFPUK->show();
        m_LblPUK->show();
    }
    // Comes after the mode is set, as PutFocus picks the field by it.
    PutFocus();
}

// Each return to the window puts the focus on the first field of the current mode, even if it was
// in the PIN field during PUK mode.
void WindowPINPUK::Event_Activate() { PutFocus(); }

void WindowPINPUK::PutFocus()
{
    if (m_SimTFPUK->isEnabled())
        m_SimTFPUK->setFocus();
    else
        m_SimTFPIN->setFocus();
}

// Answers from the field itself, so there is no separate flag to keep in step with it.
bool WindowPINPUK::PukMode() const { return m_SimTFPUK->isEnabled(); }

// In PUK mode both codes must be complete: PIN "1234" with PUK "1234567" leaves confirm off, and
// an eighth digit turns it on. In PIN mode the PUK text is not looked at.
void WindowPINPUK::ApplyConfirmRule(bool pukMode)
{
    bool complete = IsDigits(m_SimTFPIN->text(), 4);
    if (pukMode)
        complete = complete && IsDigits(m_SimTFPUK->text(), 8);
    CanvasPINPUK(1)->setEnabled(complete);
}

void WindowPINPUK::SimTFPIN_TextChange() { ApplyConfirmRule(PukMode()); }
void WindowPINPUK::SimTFPIN_MouseEnter() {}
void WindowPINPUK::SimTFPIN_MouseExit() { m_LabelSimPrompt->clear(); }
bool WindowPINPUK::SimTFPIN_KeyDown(const QString &key) { return KeySwallowed(key); }

bool WindowPINPUK::SimTFPIN_ConstructContextualMenu(QMenu *base, int, int)
{
    BuildMenu(m_SimTFPIN, base);
    return true;
}

bool WindowPINPUK::SimTFPIN_ContextualMenuAction(QAction *hitItem)
{
    ActOnMenu(m_SimTFPIN, hitItem);
    return true;
}

// A change in this field is judged by the PUK rule directly, without asking for the mode.
void WindowPINPUK::SimTFPUK_TextChange() { ApplyConfirmRule(true); }
void WindowPINPUK::SimTFPUK_MouseEnter() {}
void WindowPINPUK::SimTFPUK_MouseExit() { m_LabelSimPrompt->clear(); }
bool WindowPINPUK::SimTFPUK_KeyDown(const QString &key) { return KeySwallowed(key); }

bool WindowPINPUK::SimTFPUK_ConstructContextualMenu(QMenu *base, int, int)
{
    BuildMenu(m_SimTFPUK, base);
    return true;
}

bool WindowPINPUK::SimTFPUK_ContextualMenuAction(QAction *hitItem)
{
    ActOnMenu(m_SimTFPUK, hitItem);
    return true;
}

void WindowPINPUK::LabelSimPrompt_Open() { m_LabelSimPrompt->clear(); }

// Answers true for a disabled button too; CanvasPINPUK_MouseUp makes the enabled test.
bool WindowPINPUK::CanvasPINPUK_MouseDown(int index, int, int) { return CanvasPINPUK(index) != nullptr; }

void WindowPINPUK::CanvasPINPUK_MouseEnter(int index)
{
    ::CanvasPINPUK *button = CanvasPINPUK(index);
    if (!button)
        return;
    if (index == 0) {
        m_LabelSimPrompt->setText(K::KTooltipCancel(Language));
    } else {
        m_LabelSimPrompt->setText(K::KTooltipConfirm(Language));
        // In a window just opened no text change has yet set the button's state, so the rule is
        // applied when the pointer arrives, ahead of a click.
        ApplyConfirmRule(PukMode());
    }
    button->PointerEntered();
}

void WindowPINPUK::CanvasPINPUK_MouseExit(int index)
{
    ::CanvasPINPUK *button = CanvasPINPUK(index);
    if (!button)
        return;
    m_LabelSimPrompt->clear();
    button->PointerLeft(true);
}

void WindowPINPUK::CanvasPINPUK_MouseUp(int index, int, int)
{
    ::CanvasPINPUK *button = CanvasPINPUK(index);
    if (!button)
        return;
    if (index == 0) {
        button->ShowOver();
        Finish(QString());
        return;
    }
    // The enabled state stands for the digit rule, and the texts are not checked again below. Code
    // that changes either field must therefore let ApplyConfirmRule run.
    if (!button->isEnabled())
        return;
    button->ShowOver();
    // PIN 1234 alone gives at#cpin=1234; with PUK 12345678 it becomes at#cpin=12345678,1234. The
    // PUK has to come first, and no line end is added here.
    QString command = QStringLiteral("at#cpin=");
    if (PukMode())
        command += m_SimTFPUK->text() + QLatin1Char(',');
    command += m_SimTFPIN->text();
    Finish(command);
}

WindowPINPUK *WindowPINPUKInstance(QWidget *parent)
{
    // A window that is already open is returned as it is, and the parent passed in is then
    // ignored.
    if (!HasWindowPINPUK()) {
        // Without a given parent the prompt belongs to the local transfer window if that is open,
        // else to the main window. The cast gives both branches of the conditional a common
        // pointer type.
        if (!parent)
            parent = HasWindowLocal() ? static_cast<QWidget *>(WindowLocalInstance()) : WindowMainInstance();
        new WindowPINPUK(parent);
    }
    return WindowPINPUK::OpenWindow();
}

bool HasWindowPINPUK() { return WindowPINPUK::OpenWindow() != nullptr; }

void ShowWindowPINPUK(QWidget *parent)
{
    QPointer<WindowPINPUK> window = WindowPINPUKInstance(parent);
    // Returns only after the window has finished, so the caller can go on with the outcome
    // directly.
    window->exec();
    // exec() gives the window up when it closes.
}
