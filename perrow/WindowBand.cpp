/*
 * Reads the device's current band setting, shows it as one of eight radio buttons and writes the
 * chosen one back on confirmation. A timer started in the constructor sends the query, the release
 * of the confirm button sends the new setting and closes the window, and closing sends a final
 * command. CommandBusy tells whether an exchange is running; the query, the confirmation and a
 * close request made meanwhile go through WhenIdle so that they do not overlap it.
 */
#include "perrow/WindowBand.h"

#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;
namespace S = ConsoleDialogSupport;

namespace {

const QString kOkCr = QStringLiteral("OK\r");

} // namespace

RadioButtonBands::RadioButtonBands(QWidget *parent, int index) : QRadioButton(parent), m_index(index) {}

// The position in this table is also the digit exchanged with the device, so the order must not
// change. Index 5 shows "DUAL 900 / 1800 MHz" and is sent as "at+wmbs=5,0". Other indexes give an
// empty string.
QString WindowBand::BandCaption(int index)
{
    static const char *const captions[] = {"MONO 850 MHz",        "MONO 900 MHz",        "MONO 1800 MHz",
                                           "MONO 1900 MHz",       "DUAL 850 / 1900 MHz", "DUAL 900 / 1800 MHz",
                                           "DUAL 900 / 1900 MHz", "QUAD BAND"};
    return index >= 0 && index < 8 ? QString::fromLatin1(captions[index]) : QString();
}

WindowBand::WindowBand(QWidget *parent) : ConsoleDialog(parent, 240, 350, true)
{
    setObjectName(QStringLiteral("WindowBand"));
    platform::PlaceOverOwnerWhenShown(this);
    setWindowTitle(QStringLiteral("Band Selection"));
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        m_bands[i] = new RadioButtonBands(this, i);
        m_bands[i]->setObjectName(QStringLiteral("RadioButtonBands%1").arg(i));
        m_bands[i]->setText(BandCaption(i));
        m_bands[i]->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
        m_bands[i]->setGeometry(20, 20 + 25 * i, 200, 21);
        group->addButton(m_bands[i], i);
        if (i > 0)
            setTabOrder(m_bands[i - 1], m_bands[i]);
        connect(m_bands[i], &QRadioButton::clicked, this, [this, i] { RadioButtonBands_Action(i); });
    }
    m_label = S::Label(this, QStringLiteral("LabelBand"), QString(), 12, 0x333333, Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    m_label->setGeometry(20, 230, 200, 49);
    m_confirm = S::ImageButton(this, QStringLiteral("CanvasBand"), -1, Confirm_N(), 97, 291);
    connect(m_confirm, &platform::ImageCanvas::MouseEnter, this, &WindowBand::CanvasBand_MouseEnter);
    connect(m_confirm, &platform::ImageCanvas::MouseExit, this, &WindowBand::CanvasBand_MouseExit);
    // The result of the press is kept, so a release acts only after a press on this button was
    // accepted.
    connect(m_confirm, &platform::ImageCanvas::MouseDown, this,
            [this](int, int x, int y) { m_pressed = CanvasBand_MouseDown(x, y); });
    connect(m_confirm, &platform::ImageCanvas::MouseUp, this, [this](int, int x, int y) {
        if (m_pressed)
            CanvasBand_MouseUp(x, y);
        m_pressed = false;
    });
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerBand"));
    // One query per window, due 300 ms after construction rather than after the window is shown.
    m_timer->setSingleShot(true);
    m_timer->setInterval(300);
    connect(m_timer, &QTimer::timeout, this, &WindowBand::TimerBand_Action);
    m_timer->start();
    LabelBand_Open();
}

// Gives -1 while nothing is checked, as happens when the query brought no usable band and the user
// chose none.
int WindowBand::SelectedBand() const
{
    for (int i = 0; i < 8; ++i) {
        if (m_bands[i]->isChecked())
            return i;
    }
    return -1;
}

void WindowBand::WhenIdle(const std::function<void()> &action)
{
    // One exchange at a time: the engine lets this window's events run while
    // it waits, so a later step waits for the one under way.
    if (CommandBusy) {
        // The action is copied into the retry, which repeats every 50 ms until the engine is free.
        // Passing this window as context drops the retry if the window is destroyed first. Waiting
        // actions have no fixed order among themselves.
        QTimer::singleShot(50, this, [this, action] { WhenIdle(action); });
        return;
    }
    // When nothing is running the action is called directly, before WhenIdle returns.
    action();
}

void WindowBand::Event_Open()
{
    WindowTerminalInstance()->TerminalIsOpen = false;
    setWindowTitle(K::K_TooltipTerminalBand(Language));
    TraceOff(false);
}

void WindowBand::LabelBand_Open() { m_label->setText(K::K_BandWarning(Language)); }

void WindowBand::RadioButtonBands_Action(int) {}

void WindowBand::TimerBand_Action()
{
    WhenIdle([this] {
        if (!S::PortReady())
            return;
        // Anything but 0 from the send ends the query and leaves the buttons as they are.
        if (WindowTerminalInstance()->SendTerminalToDevice(QStringLiteral("at+wmbs?") + LineEnd, kOkCr, 1500, 1, false, true)
            != 0)
            return;
        if (!LastReply.startsWith(QLatin1String("+WMBS:"), Qt::CaseInsensitive))
            return;
        // Skips the six characters of "+WMBS:" and the blanks after them. A reply of "+WMBS: 7,0"
        // leaves "7,0", whose first character selects button 7. The range test keeps the array
        // index within 0 to 7.
        const QString band = LastReply.mid(6).trimmed();
        if (!band.isEmpty() && band.at(0) >= QLatin1Char('0') && band.at(0) <= QLatin1Char('7'))
            m_bands[band.at(0).unicode() - '0']->setChecked(true);
    });
}

bool WindowBand::CanvasBand_MouseDown(int, int) { return true; }

void WindowBand::CanvasBand_MouseUp(int, int)
{
    // The window closes whether or not a command was sent, and the result of the send is not
    // looked at. Without a ready port or a checked band, confirming only closes.
    WhenIdle([this] {
        if (S::PortReady()) {
            const int band = SelectedBand();
            if (band >= 0)
                WindowTerminalInstance()->SendTerminalToDevice(
                    QStringLiteral("at+wmbs=") + QString::number(band) + QStringLiteral(",0") + LineEnd, kOkCr, 1500, 1,
                    true, true);
        }
        CloseWindow();
    });
}

void WindowBand::CanvasBand_MouseEnter()
{
    m_confirm->SetBackdrop(Confirm_O());
    m_confirm->setCursor(Qt::PointingHandCursor);
}

void WindowBand::CanvasBand_MouseExit()
{
    m_confirm->SetBackdrop(Confirm_N());
    m_confirm->unsetCursor();
}

// Returning true holds the window open for now. The close is asked for again through WhenIdle, so
// the user does not have to repeat it.
bool WindowBand::Event_CancelClose(bool)
{
    if (!CommandBusy)
        return false;
    // The close box while a command is outstanding closes once it has ended.
    WhenIdle([this] { CloseWindow(); });
    return true;
}

void WindowBand::Event_Close()
{
    // A query that has not started yet must not fire while the closing command below is under way.
    m_timer->stop();
    TraceOff(false);
    WindowTerminal *window = WindowTerminalInstance();
    window->SendTerminalToDevice(QStringLiteral("at#kend") + LineEnd, LineEnd, 1500, 1, false, false);
    // Cleared after the closing command whatever that send returned.
    ConsoleAccessOpen = false;
    window->TerminalIsOpen = true;
}

WindowBand *WindowBandInstance()
{
    // Becomes null when the closed dialog is deleted, so a later call creates a new window, whose
    // constructor starts a new query.
    static QPointer<WindowBand> dialog;
    if (!dialog) {
        dialog = new WindowBand(WindowTerminalInstance());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    return dialog;
}

void ShowBandDialog()
{
    WindowBand *dialog = WindowBandInstance();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
}
