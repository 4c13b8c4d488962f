/*
 * Gathers a serial port and a device password for a transfer, and switches the dialog between an
 * entry state and a run state. The progress bar doubles as the run flag: while it is not hidden,
 * closing is refused and a press on cancel only requests an abort. A change of port or password
 * leads to EnableConfirm, which decides whether the confirm button is available. One guarded
 * static pointer holds the open window; the constructor sets it, and CloseWindow or the destructor
 * clears it. Ports and password are filled in when the window is first shown, not when it is
 * built.
 */
#include "corvane/device/WindowLocal.h"

#include "corvane/device/DeviceWindows.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/device/SerialPortList.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PasteLimit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>

using namespace MainModule;

namespace {

// The one place that records the open window. A QPointer turns null by itself when its object is
// destroyed, so callers can test it at any time.
QPointer<WindowLocal> &openWindow()
{
    static QPointer<WindowLocal> window;
    return window;
}

const QColor ValidFieldColour(0xFF, 0xFF, 0xFF);
const QColor InvalidFieldColour(0xEE, 0xCC, 0x66);

// Sets the Window role only. A line edit paints its inside with the Base role, which EnableConfirm
// sets separately.
void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The character codes that reach the password field: Home, End, Tab,
// Backspace, the left and right arrows, Delete, Ctrl-C (also Enter), Ctrl-V,
// Ctrl-X, digits and the Latin letters.
bool PasswordKeyPasses(ushort code)
{
    // Return (13) and Escape (27) have no case and fall outside the ranges below, so the field
    // gets neither of them.
    switch (code) {
    case 1: case 4: case 9: case 8: case 28: case 29: case 127: case 3: case 22: case 24: return true;
    default:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    }
}

} // namespace

CanvasLocal::CanvasLocal(QWidget *window, int index) : TransferButton(window, index) {}

// Binding puts this button in the window's slot 0, so CanvasLocal(0) returns it from then on
// instead of the cancel button made by the window's constructor.
CanvasLocal::CanvasLocal() : TransferButton(WindowLocalInstance(), 0)
{
    move(340, 10);
    WindowLocalInstance()->BindCanvasLocal(this);
    show();
}

WindowLocal::WindowLocal(QWidget *parent)
    : QDialog(parent ? parent : WindowMainInstance(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Registered here because WindowLocalInstance drops the pointer it gets from new and reads
    // this one instead.
    openWindow() = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    platform::PlaceOverOwnerWhenShown(this);
    setFixedSize(395, 95);
    setMinimumHeight(95);
    setWindowTitle(ModuleDynamicConstant::KTooltipMainLocal(Language));

    const QFont font = platform::NamedFont(QStringLiteral("Verdana"), 12);
    m_ComboCOM = new QComboBox(this);
    m_ComboCOM->setGeometry(10, 20, 120, 24);
    m_ComboCOM->setFont(font);

    m_TextFieldKOpen = new QLineEdit(this);
    m_TextFieldKOpen->setGeometry(145, 20, 120, 22);
    m_TextFieldKOpen->setFont(font);
    m_TextFieldKOpen->setEchoMode(QLineEdit::Password);
    m_TextFieldKOpen->setMaxLength(10);
    platform::LimitPastes(m_TextFieldKOpen);
    SetBackground(m_TextFieldKOpen, ValidFieldColour);

    // Inside this class CanvasLocal alone is the member function, hence the leading ::. Binding
    // also stores each button in m_CanvasLocal, which the next statement after the loop relies on.
    for (int index : {1, 0}) {
        auto *button = new ::CanvasLocal(this, index);
        button->move(index == 1 ? 280 : 340, 10);
        BindCanvasLocal(button);
    }
    // Confirm stays off until Event_Open has filled in the port and the password and EnableConfirm
    // has judged them.
    m_CanvasLocal[1]->setEnabled(false);

    m_LabelLocalPrompt = new QLabel(QStringLiteral("Prompt"), this);
    m_LabelLocalPrompt->setGeometry(10, 65, 375, 20);
    m_LabelLocalPrompt->setFont(font);
    m_LabelLocalPrompt->setAlignment(Qt::AlignCenter);
    m_LabelLocalPrompt->setAttribute(Qt::WA_TranslucentBackground);
    QPalette prompt = m_LabelLocalPrompt->palette();
    prompt.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    m_LabelLocalPrompt->setPalette(prompt);

    m_ProgressBarLocal = new QProgressBar(this);
    m_ProgressBarLocal->setGeometry(10, 54, 375, 20);
    m_ProgressBarLocal->setRange(0, 100);
    m_ProgressBarLocal->setValue(0);
    m_ProgressBarLocal->setTextVisible(false);
    // Without this the bar would appear together with the dialog, and IsRunning(), which reads its
    // hidden state, would report a run that never began.
    m_ProgressBarLocal->hide();
    m_refusalNote = std::make_unique<RefusalNote>(m_LabelLocalPrompt, m_ProgressBarLocal);

    setTabOrder(m_ComboCOM, m_TextFieldKOpen);

    m_events.MouseEnter(m_ProgressBarLocal, [this] { ProgressBarLocal_MouseEnter(); });
    m_events.MouseExit(m_ProgressBarLocal, [this] { ProgressBarLocal_MouseExit(); });
    m_events.MouseEnter(m_ComboCOM, [this] { ComboCOM_MouseEnter(); });
    m_events.MouseExit(m_ComboCOM, [this] { ComboCOM_MouseExit(); });
    m_events.Change(m_ComboCOM, [this] { ComboCOM_Change(); });
    m_events.MouseEnter(m_TextFieldKOpen, [this] { TextFieldKOpen_MouseEnter(); });
    m_events.MouseExit(m_TextFieldKOpen, [this] { TextFieldKOpen_MouseExit(); });
    m_events.TextChange(m_TextFieldKOpen, [this] { TextFieldKOpen_TextChange(); });
    m_events.KeyDown(m_TextFieldKOpen, [this](const QString &key) { return TextFieldKOpen_KeyDown(key); });
    // These two run from showEvent ahead of Event_Open: the first clears the placeholder text, the
    // second lines the bar up with the prompt.
    m_events.Open([this] { LabelLocalPrompt_Open(); });
    m_events.Open([this] { ProgressBarLocal_Open(); });

    // The command exchange steps this window's progress bar during a bulk
    // write.
    DeviceWindows().progressBarLocal = [] {
        // The window is looked up at each call and not captured, so the function can outlive this
        // window and then returns null.
        return openWindow() ? openWindow()->ProgressBarLocal() : nullptr;
    };
}

WindowLocal::~WindowLocal()
{
    // CloseWindow may have cleared the pointer already and a new window may have taken it before
    // this one is deleted; that newer entry must stay.
    if (openWindow() == this)
        openWindow() = nullptr;
}

::CanvasLocal *WindowLocal::CanvasLocal(int index) const
{
    // Any other index gives null, which the mouse handlers test for before they use the button.
    return index == 0 || index == 1 ? m_CanvasLocal[index] : nullptr;
}

void WindowLocal::BindCanvasLocal(::CanvasLocal *button)
{
    const int index = button->Index();
    if (index == 0 || index == 1)
        m_CanvasLocal[index] = button;
    // The handlers get an index and look the button up again. With two buttons of the same index,
    // events from either act on the one bound last.
    m_events.MouseDown(button, [this, button](int x, int y) { return CanvasLocal_MouseDown(button->Index(), x, y); });
    m_events.MouseEnter(button, [this, button] { CanvasLocal_MouseEnter(button->Index()); });
    m_events.MouseExit(button, [this, button] { CanvasLocal_MouseExit(button->Index()); });
    m_events.MouseUp(button, [this, button](int x, int y) { CanvasLocal_MouseUp(button->Index(), x, y); });
}

// isHidden() tells the bar's own state, so the answer stays true during a run even if the dialog
// as a whole is not visible.
bool WindowLocal::IsRunning() const { return !m_ProgressBarLocal->isHidden(); }

void WindowLocal::SetPrompt(const QString &text) { m_LabelLocalPrompt->setText(text); }

void WindowLocal::SayDeviceStillAnswering(const QString &text) { m_refusalNote->Say(text); }

void WindowLocal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once. Running the opening steps again would append the ports
    // a second time and overwrite the password typed so far.
    if (m_opened)
        return;
    m_opened = true;
    m_events.RunOpenEvents();
    Event_Open();
}

void WindowLocal::keyPressEvent(QKeyEvent *event)
{
    // QDialog closes on Escape and presses a default button on Return, so these keys must be
    // stopped before the base class sees them.
    if (Event_KeyDown(pages::KeyText(event)))
        return;
    QDialog::keyPressEvent(event);
}

void WindowLocal::closeEvent(QCloseEvent *event)
{
    // A run goes on inside this window; it closes the window itself. The
    // refusal is said here, as the main window's refused close is; the
    // window may be closed again once the run has ended.
    if (IsRunning() && !m_closing) {
        event->ignore();
        platform::Beep();
        SayDeviceStillAnswering(ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(MainModule::Language));
        return;
    }
    QDialog::closeEvent(event);
}

void WindowLocal::CloseWindow()
{
    // Lets closeEvent accept the close although the progress bar may still be showing.
    m_closing = true;
    // Cleared before done(), since Qt may delete the window later. Until then HasWindowLocal()
    // already says no, and WindowLocalInstance() makes a new window.
    if (openWindow() == this)
        openWindow() = nullptr;
    done(QDialog::Accepted);
}

void WindowLocal::Event_Open()
{
    setWindowTitle(ModuleDynamicConstant::KTooltipMainLocal(Language));
    SetBackground(this, TransferDialogBackground());
    // The row selected in here can raise ComboCOM_Change, and with it EnableConfirm, before the
    // password is filled in. The call at the end gives the final state.
    FillSerialPortList(m_ComboCOM);
    // A first row chosen as the popup fills raises no change of its own.
    CurrentSerialIndex = m_ComboCOM->currentIndex();
    const QString factory = FactoryDevicePassword();
    // Only a write starts with the remembered password, and only if there is one; a read starts
    // with the factory password.
    if (LocalTransfer::IsLocalRequest("Write") && !DevicePassword.isEmpty())
        m_TextFieldKOpen->setText(DevicePassword);
    else
        m_TextFieldKOpen->setText(factory);
    // Needed even though text changes call it too: setText raises no change when the new text
    // equals the old.
    EnableConfirm();
}

bool WindowLocal::Event_KeyDown(const QString &key)
{
    // Return, Enter and Escape neither confirm nor cancel.
    if (key.size() != 1)
        return false;
    // Returns true to stop the key: 13, 3 and 27 are the codes of Return, Enter and Escape.
    const ushort code = key.at(0).unicode();
    return code == 13 || code == 3 || code == 27;
}

void WindowLocal::LabelLocalPrompt_Open() { SetPrompt(QString()); }

void WindowLocal::ProgressBarLocal_Open()
{
    // The bar was built at y 54 and the prompt at y 65; this puts the bar exactly where the prompt
    // stood, so the two can be swapped.
    m_ProgressBarLocal->move(m_ProgressBarLocal->x(), m_LabelLocalPrompt->y());
}

void WindowLocal::ProgressBarLocal_MouseEnter() { m_ProgressBarLocal->setCursor(Qt::WaitCursor); }

void WindowLocal::ProgressBarLocal_MouseExit() { m_ProgressBarLocal->unsetCursor(); }

void WindowLocal::EnableConfirm()
{
    const int selected = m_ComboCOM->currentIndex();
    // The last row is "None" and does not count as a port. With the rows COM1, COM2 and None,
    // indexes 0 and 1 are accepted, 2 is not, and neither is -1, an empty selection.
    const bool portChosen = selected >= 0 && selected < m_ComboCOM->count() - 1;
    const bool passwordValid = LocalTransfer::IsAcceptedDevicePassword(m_TextFieldKOpen->text());
    SetBackground(m_TextFieldKOpen, passwordValid ? ValidFieldColour : InvalidFieldColour);
    // The tint is the entry state's: during a run the field shows the
    // platform's disabled look, not a white that reads as still open.
    QPalette palette = m_TextFieldKOpen->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, passwordValid ? ValidFieldColour : InvalidFieldColour);
        // The text colour is fixed along with the tint, as a dark theme's light text would be hard
        // to read on either background.
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    m_TextFieldKOpen->setPalette(palette);
    m_CanvasLocal[1]->setEnabled(portChosen && passwordValid);
}

void WindowLocal::ComboCOM_Change()
{
    EnableConfirm();
    CurrentSerialIndex = m_ComboCOM->currentIndex();
}

void WindowLocal::ComboCOM_MouseEnter()
{
    // During a run the field is disabled and the prompt is hidden, so the hint is for the entry
    // state only.
    if (m_ComboCOM->isEnabled())
        SetPrompt(ModuleDynamicConstant::KTooltipComPort(Language));
    // Leaving the popup drops its wait cursor, so during a run it has to be set again on each
    // return.
    if (IsRunning())
        m_ComboCOM->setCursor(Qt::WaitCursor);
}

void WindowLocal::ComboCOM_MouseExit()
{
    SetPrompt(QString());
    m_ComboCOM->unsetCursor();
}

void WindowLocal::TextFieldKOpen_MouseEnter()
{
    if (m_TextFieldKOpen->isEnabled())
        SetPrompt(ModuleDynamicConstant::KTooltipKOpen(Language));
    // Set again for the same reason as on the port popup: the exit handler has removed it.
    if (IsRunning())
        m_TextFieldKOpen->setCursor(Qt::WaitCursor);
}

void WindowLocal::TextFieldKOpen_MouseExit()
{
    SetPrompt(QString());
    m_TextFieldKOpen->unsetCursor();
}

void WindowLocal::TextFieldKOpen_TextChange() { EnableConfirm(); }

bool WindowLocal::TextFieldKOpen_KeyDown(const QString &key)
{
    // true swallows the key.
    return key.size() != 1 || !PasswordKeyPasses(key.at(0).unicode());
}

bool WindowLocal::CanvasLocal_MouseDown(int index, int, int)
{
    ::CanvasLocal *button = CanvasLocal(index);
    // WindowLocalEnable(false) disables confirm, so during a run this test already stops a press
    // on it.
    if (!button || !button->isEnabled())
        return false;
    if (IsRunning()) {
        // During a run the cancel button only asks for an abort, which the
        // command exchange takes up while it waits for the device.
        if (index == 0)
            TransferAbort = true;
        return false;
    }
    return true;
}

void WindowLocal::CanvasLocal_MouseEnter(int index)
{
    ::CanvasLocal *button = CanvasLocal(index);
    if (!button)
        return;
    SetPrompt(index == 0 ? ModuleDynamicConstant::KTooltipCancel(Language)
                         : ModuleDynamicConstant::KTooltipConfirm(Language));
    button->PointerEntered();
}

void WindowLocal::CanvasLocal_MouseExit(int index)
{
    ::CanvasLocal *button = CanvasLocal(index);
    if (!button)
        return;
    SetPrompt(QString());
    button->PointerLeft();
}

// Swaps the two states. Showing the bar is what makes IsRunning() true and hiding it ends the run
// for closeEvent and the mouse handlers, so a run has to be framed by a call with false and a
// later one with true.
void WindowLocal::WindowLocalEnable(bool enable)
{
    m_ComboCOM->setEnabled(enable);
    m_TextFieldKOpen->setEnabled(enable);
    // Follows the argument alone, without asking EnableConfirm. A caller that has changed the port
    // or the password in the meantime has to have them judged again.
    m_CanvasLocal[1]->setEnabled(enable);
    m_LabelLocalPrompt->setVisible(enable);
    m_ProgressBarLocal->setVisible(!enable);
    if (!enable) {
        setCursor(Qt::WaitCursor);
        m_ComboCOM->setCursor(Qt::WaitCursor);
        m_TextFieldKOpen->setCursor(Qt::WaitCursor);
        m_CanvasLocal[1]->setCursor(Qt::WaitCursor);
        // Cancel shows the wait cursor during a write only; during a read it keeps its normal one.
        if (LocalTransfer::IsLocalRequest("Write"))
            m_CanvasLocal[0]->setCursor(Qt::WaitCursor);
    } else {
        // A refused close was said for the run that has ended.
        m_refusalNote->End();
        unsetCursor();
        m_ComboCOM->unsetCursor();
        m_TextFieldKOpen->unsetCursor();
        m_CanvasLocal[0]->unsetCursor();
        m_CanvasLocal[1]->unsetCursor();
    }
}

WindowLocal *WindowLocalInstance()
{
    // The constructor registers the window, so the pointer is set again by the time it is
    // returned.
    if (!openWindow())
        new WindowLocal(WindowMainInstance());
    return openWindow();
}

bool HasWindowLocal() { return !openWindow().isNull(); }

// The order matters: the window may be asked only once it is known to exist.
bool LocalRunUnderWay() { return HasWindowLocal() && openWindow()->IsRunning(); }
