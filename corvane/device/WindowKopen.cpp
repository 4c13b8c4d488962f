/*
 * Asks for a password in a window-modal dialog and hands the outcome over through Finish, where an
 * empty string stands for a cancel. The constructor builds the label, field and buttons and wires
 * their events; Enter and the confirm button both lead to Confirm, Escape and the cancel button to
 * Cancel. The confirm button is switched by the field's text, so it has to be bound before the
 * text handler first runs. WindowKopenInstance creates the window on demand, and ShowWindowKopen
 * runs it until it closes.
 */
#include "corvane/device/WindowKopen.h"

#include "corvane/device/LocalTransferRules.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/DialogPlacement.h"
#include "platform/EventPump.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PasteLimit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace MainModule;
namespace K = ModuleDynamicConstant;

namespace {

// Paste, cut, Backspace, Delete, the left and right arrows, Home, End, Tab,
// digits and the Latin letters reach the field; every other key is
// swallowed.
bool KeyPasses(ushort code)
{
    // Code 3 has no case here because TextFieldKOpen_KeyDown takes it as a confirm before it asks
    // this function.
    switch (code) {
    case 22: case 24: case 8: case 127: case 28: case 29: case 1: case 4: case 9: return true;
    default:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    }
}

} // namespace

CanvasKopen::CanvasKopen(QWidget *window, int index) : TransferButton(window, index) {}

// WindowKopenInstance() runs before the base class is built, so making this button creates the
// window when none is open.
CanvasKopen::CanvasKopen() : TransferButton(WindowKopenInstance(), 0)
{
    setObjectName(QStringLiteral("CanvasKopen"));
    move(245, 10);
    WindowKopenInstance()->BindCanvasKopen(this);
    show();
}

WindowKopen::WindowKopen(QWidget *parent) : CodeWindow(parent, ConsolePassword)
{
    setWindowModality(Qt::WindowModal);
    const QFont font = platform::NamedFont(QStringLiteral("Verdana"), 12);

    // Inside this class the plain name CanvasKopen means the member function; the leading ::
    // reaches the button class.
    auto *cancel = new ::CanvasKopen(this, 0);
    cancel->setObjectName(QStringLiteral("CanvasKopen"));
    cancel->move(245, 10);
    BindCanvasKopen(cancel);

    m_LblKOpenPrompt = new QLabel(this);
    m_LblKOpenPrompt->setGeometry(10, 67, 280, 20);
    m_LblKOpenPrompt->setFont(font);
    m_LblKOpenPrompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_LblKOpenPrompt->setAttribute(Qt::WA_TranslucentBackground);
    m_LblKOpenPrompt->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette prompt = m_LblKOpenPrompt->palette();
    prompt.setColor(QPalette::WindowText, QColor(51, 51, 51));
    m_LblKOpenPrompt->setPalette(prompt);

    auto *confirm = new ::CanvasKopen(this, 1);
    confirm->setObjectName(QStringLiteral("CanvasKopen"));
    confirm->move(188, 10);
    BindCanvasKopen(confirm);

    m_TextFieldKOpen = new QLineEdit(this);
    m_TextFieldKOpen->setGeometry(10, 21, 120, 22);
    m_TextFieldKOpen->setFont(font);
    m_TextFieldKOpen->setMaxLength(10);
    platform::LimitPastes(m_TextFieldKOpen);
    m_TextFieldKOpen->setEchoMode(QLineEdit::Password);
    m_TextFieldKOpen->setFrame(true);
    // Set before the events are wired, so no handler sees this change. A text longer than the 10
    // characters allowed above would be cut to fit.
    m_TextFieldKOpen->setText(FactoryDevicePassword());

    m_events.MouseEnter(m_TextFieldKOpen, [this] { TextFieldKOpen_MouseEnter(); });
    m_events.MouseExit(m_TextFieldKOpen, [this] { TextFieldKOpen_MouseExit(); });
    m_events.KeyDown(m_TextFieldKOpen, [this](const QString &key) { return TextFieldKOpen_KeyDown(key); });
    m_events.TextChange(m_TextFieldKOpen, [this] { TextFieldKOpen_TextChange(); });
    m_events.Open([this] { LblKOpenPrompt_Open(); });
    // Called by hand to give the confirm button its state for the text filled in above. It uses
    // CanvasKopen(1), so the button must be bound by now.
    TextFieldKOpen_TextChange();
}

::CanvasKopen *WindowKopen::CanvasKopen(int index) const { return ButtonAt(index); }

void WindowKopen::BindCanvasKopen(::CanvasKopen *button)
{
    BindButton(button, &WindowKopen::CanvasKopen_MouseDown, &WindowKopen::CanvasKopen_MouseEnter,
               &WindowKopen::CanvasKopen_MouseExit, &WindowKopen::CanvasKopen_MouseUp);
}

void WindowKopen::FirstShown()
{
    Event_Open();
    m_TextFieldKOpen->setFocus();
}

void WindowKopen::Event_Open()
{
    setWindowTitle(AppTitle);
    // The constructor allows a null parent; the window then stays where the platform puts it.
    if (parentWidget())
        platform::PlaceOver(this, parentWidget());
}

void WindowKopen::LblKOpenPrompt_Open() { m_LblKOpenPrompt->setText(K::KTooltipKOpen(Language)); }

void WindowKopen::TextFieldKOpen_MouseEnter()
{
    if (m_TextFieldKOpen->isEnabled())
        m_LblKOpenPrompt->setText(K::KTooltipKOpen(Language));
}

void WindowKopen::TextFieldKOpen_MouseExit()
{
    m_LblKOpenPrompt->setText(K::KTooltipKOpen(Language));
    m_TextFieldKOpen->unsetCursor();
}

// Returns true to swallow the key and false to let it go on. For example, "a" (97) gives false and
// "-" (45) gives true; an empty or longer key text is swallowed too.
bool WindowKopen::TextFieldKOpen_KeyDown(const QString &key)
{
    if (key.size() != 1)
        return true;
    const ushort code = key.at(0).unicode();
    if (code == 13 || code == 3) {
        Confirm(false);
        return false;
    }
    if (code == 27) {
        Cancel();
        return false;
    }
    return !KeyPasses(code);
}

// Only emptiness is judged while typing. The stricter password rule waits until Confirm, so the
// button can be enabled for an entry that is then refused.
void WindowKopen::TextFieldKOpen_TextChange() { CanvasKopen(1)->setEnabled(!m_TextFieldKOpen->text().isEmpty()); }

// Answers true for a disabled button as well; Confirm makes the enabled test itself.
bool WindowKopen::CanvasKopen_MouseDown(int index, int, int) { return CanvasKopen(index) != nullptr; }

void WindowKopen::CanvasKopen_MouseEnter(int index)
{
    ::CanvasKopen *button = CanvasKopen(index);
    if (!button)
        return;
    m_LblKOpenPrompt->setText(index == 0 ? K::KTooltipCancel(Language) : K::KTooltipConfirm(Language));
    button->PointerEntered();
}

void WindowKopen::CanvasKopen_MouseExit(int index)
{
    ::CanvasKopen *button = CanvasKopen(index);
    if (!button)
        return;
    m_LblKOpenPrompt->setText(K::KTooltipKOpen(Language));
    button->PointerLeft(true);
}

void WindowKopen::CanvasKopen_MouseUp(int index, int, int)
{
    if (index == 0)
        Cancel();
    else if (index == 1)
        Confirm(true);
}

void WindowKopen::Confirm(bool fromMouse)
{
    ::CanvasKopen *button = CanvasKopen(1);
    // Enter comes here without passing through the button, so its enabled state has to be tested
    // for both routes.
    if (!button->isEnabled())
        return;
    button->ShowOver();
    const QString text = m_TextFieldKOpen->text();
    // Finish takes an empty string as a cancel, so an empty entry must not get that far.
    if (text.isEmpty())
        return;
    // The same rule as the local transfer window's password: the password
    // goes between double quotes on the device's command line.
    if (!LocalTransfer::IsAcceptedDevicePassword(text)) {
        // A refused entry leaves the window open with the whole text selected, so the next
        // character typed replaces it.
        platform::Beep();
        m_TextFieldKOpen->setFocus();
        m_TextFieldKOpen->selectAll();
        return;
    }
    // The text was read before events are run, so typing during the pause does not change what is
    // handed over. The two moves cancel out: a window at y 200 goes to 199 and back to 200.
    if (fromMouse) {
        platform::RunEvents(20);
        move(x(), y() - 1);
        move(x(), y() + 1);
    }
    Finish(text);
}

void WindowKopen::Cancel()
{
    CanvasKopen(0)->ShowOver();
    Finish(QString());
}

WindowKopen *WindowKopenInstance()
{
    // The pointer from new is not kept, so OpenWindow() must know the window by the time its
    // constructor returns.
    if (!HasWindowKopen())
        new WindowKopen(WindowMainInstance());
    return WindowKopen::OpenWindow();
}

bool HasWindowKopen() { return WindowKopen::OpenWindow() != nullptr; }

void ShowWindowKopen()
{
    QPointer<WindowKopen> window = WindowKopenInstance();
    // exec() runs its own event loop, so other events are handled while the caller waits here.
    window->exec();
}
