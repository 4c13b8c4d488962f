/*
 * Runs the serial console window: a port chooser, a toolbar and a text area that sends typed keys
 * to the device and shows what it answers. Choosing a port opens it, waits for the device's
 * clear-to-send line and checks the device before the toolbar is enabled; the last row of the
 * chooser closes the port. TerminalIsOpen decides who reads incoming bytes: while it is true they
 * are displayed here, while it is false they are left for a command exchange. A timer watches the
 * line and falls back to the closed state when it is lost.
 */
#include "perrow/WindowTerminal.h"

#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"

#include "platform/DialogPlacement.h"
#include "platform/EventPump.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "platform/Startup.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocumentFragment>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSerialPort>
#include <QTextBlock>
#include <QTimer>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;

namespace {

// The single console window. The constructor fills it in, and the QPointer returns to null by
// itself when the window is destroyed.
QPointer<WindowTerminal> g_window;

const int kWidth = 770;
const int kHeight = 400;

// Left edge of each toolbar button, by index.
const int kButtonLeft[12] = {716, 10, 60, 110, 160, 210, 260, 310, 360, 410, 460, 510};

void setColour(QWidget *widget, QPalette::ColorRole role, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
}

} // namespace

// The new object is not stored here because the constructor has already put it into g_window.
// Opening the window runs a good deal of code, and a call to this function from there must find
// the window and not create a second one.
WindowTerminal *WindowTerminalInstance()
{
    if (!g_window)
        new WindowTerminal; // registers itself before it opens
    return g_window;
}

bool HasWindowTerminal() { return !g_window.isNull(); }

CanvasTerminal::CanvasTerminal(QWidget *parent, int index) : platform::ImageCanvas(parent, index)
{
    SetBackdrop(FileCancel_N());
    setFocusPolicy(Qt::NoFocus);
}

TerminalTextArea::TerminalTextArea(WindowTerminal *window, QWidget *parent) : QTextEdit(parent), m_window(window) {}

// Keys with text go to the device through TextAreaTerminal_KeyDown first, and then into the text
// as a local echo unless that returned true. Return and Enter are both sent as code 13 but echoed
// as a plain line break. Keys without text, such as the arrows, are left to the editor and never
// sent; Backspace is the exception and takes the device path even if its text is empty.
void TerminalTextArea::keyPressEvent(QKeyEvent *event)
{
    QString key = event->text();
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        key = QString(QChar(13));
    if (key.isEmpty() && event->key() != Qt::Key_Backspace) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (m_window->TextAreaTerminal_KeyDown(key))
        return;
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        insertPlainText(QStringLiteral("\n"));
    else
        QTextEdit::keyPressEvent(event);
}

void TerminalTextArea::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    if (!m_window->TextAreaTerminal_ConstructContextualMenu(&menu))
        return;
    // A menu dismissed without a choice returns null and nothing happens.
    if (QAction *chosen = menu.exec(event->globalPos()))
        m_window->TextAreaTerminal_ContextualMenuAction(chosen->data().toString());
}

void TerminalTextArea::enterEvent(QEnterEvent *event)
{
    m_window->TextAreaTerminal_MouseEnter();
    QTextEdit::enterEvent(event);
}

WindowTerminal::WindowTerminal()
{
    g_window = this;
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout: the window's own properties.
    setWindowTitle(QStringLiteral("Terminal"));
    // CustomizeWindowHint turns the default title bar buttons off and no close button is listed,
    // so the title bar offers only minimise and maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::CustomizeWindowHint);
    m_content = new QWidget(this);
    m_content->setMinimumSize(kWidth, kHeight / 2);
    m_content->setMaximumSize(32000, 32000);
    m_content->setAutoFillBackground(true);
    setColour(m_content, QPalette::Window, 0xF0F0F0);
    setCentralWidget(m_content);
    InstallMenuBar(this);
    CreateControls();
    m_content->installEventFilter(this);
    // A menu bar inside the window takes its height from the content, so it is added here: a bar
    // 22 high gives a window 422 high. A native menu bar lies outside the window and adds nothing.
    resize(kWidth, kHeight + (menuBar() && menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height()));
    m_content->resize(kWidth, kHeight);
    PlaceControls();
    // Centred over its parent, the screen: the program has no other window.
    platform::PlaceOver(this, nullptr);
    // The controls' own open handlers, then the window's.
    LabelTerminalPrompt()->clear();
    LblScanCOM()->setText(K::K_ScanComPort(Language));
    Event_Open();
}

WindowTerminal::~WindowTerminal() = default;

void WindowTerminal::CreateControls()
{
    m_serial = new QSerialPort(this);
    connect(m_serial, &QSerialPort::readyRead, this, &WindowTerminal::SerialTerminal_DataAvailable);

    m_timerCom = new QTimer(this);
    m_timerCom->setInterval(1000);
    connect(m_timerCom, &QTimer::timeout, this, &WindowTerminal::TimerCOMTerminal_Action);

    // The index is the button's identity throughout the class: it picks the left edge from
    // kButtonLeft, the slot in m_canvas and the number handed to the mouse handlers. The buttons
    // are made out of numerical order, but each index from 0 to 11 is made once, so the loops over
    // m_canvas find no null entry.
    auto makeButton = [this](int index, const QPixmap *face) {
        auto *button = new CanvasTerminal(m_content, index);
        button->setObjectName(QStringLiteral("CanvasTerminal%1").arg(index));
        button->SetBackdrop(face);
        button->setGeometry(kButtonLeft[index], 10, 45, 45);
        connect(button, &platform::ImageCanvas::MouseEnter, this, &WindowTerminal::CanvasTerminal_MouseEnter);
        connect(button, &platform::ImageCanvas::MouseExit, this, &WindowTerminal::CanvasTerminal_MouseExit);
        connect(button, &platform::ImageCanvas::MouseUp, this, [this](int i, int, int) { CanvasTerminal_MouseUp(i); });
        m_canvas[index] = button;
    };

    makeButton(0, FileCancel_N());

    m_prompt = new QLabel(QStringLiteral("Prompt"), m_content);
    m_prompt->setObjectName(QStringLiteral("LabelTerminalPrompt"));
    m_prompt->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_prompt->setAlignment(Qt::AlignCenter);
    setColour(m_prompt, QPalette::WindowText, 0x333333);

    m_rectangle = new QFrame(m_content);
    m_rectangle->setObjectName(QStringLiteral("RectangleTerminal"));
    m_rectangle->setFrameShape(QFrame::NoFrame);
    m_rectangle->setAutoFillBackground(true);
    setColour(m_rectangle, QPalette::Window, 0x909090);

    m_textArea = new TerminalTextArea(this, m_content);
    m_textArea->setObjectName(QStringLiteral("TextAreaTerminal"));
    m_textArea->setFont(platform::NamedFont(QStringLiteral("Verdana"), 13));
    m_textArea->setFrameShape(QFrame::NoFrame);
    m_textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textArea->setTabChangesFocus(false);
    m_textArea->setAcceptRichText(false);
    m_textArea->setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette palette = m_textArea->palette();
    palette.setColor(QPalette::Base, QColor(0x090909));
    palette.setColor(QPalette::Text, QColor(Green));
    m_textArea->setPalette(palette);
    m_textArea->setTextColor(QColor(Green));
    m_textArea->setPlainText(QStringLiteral("Terminal"));

    makeButton(1, Band_N());
    makeButton(2, Tone_N());
    makeButton(3, Clock_N());
    makeButton(4, Info_N());
    makeButton(5, Log_N());
    makeButton(6, Status_N());
    makeButton(7, LastCalls_N());
    makeButton(8, Power_N());

    m_combo = new QComboBox(m_content);
    m_combo->setObjectName(QStringLiteral("ComboCOM"));
    m_combo->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_combo->installEventFilter(this);
    // Fires for changes made by code as well as by the user. SelectComboRow relies on this:
    // selecting the last row runs the whole close sequence.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { ComboCOM_Change(); });

    makeButton(10, Speech_N());

    m_timerHttp = new QTimer(this);
    m_timerHttp->setInterval(1000);

    m_progress = new QProgressBar(m_content);
    m_progress->setObjectName(QStringLiteral("ProgressBarTerminal"));
    // Equal limits make Qt show a moving busy bar instead of a percentage.
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    m_progress->hide();

    makeButton(9, way_N());

    m_scan = new QLabel(K::K_ScanComPort(QString()), m_content);
    m_scan->setObjectName(QStringLiteral("LblScanCOM"));
    m_scan->setAlignment(Qt::AlignCenter);
    setColour(m_scan, QPalette::WindowText, 0x808080);
    m_scan->installEventFilter(this);

    m_timerBackground = new QTimer(this);
    m_timerBackground->setInterval(500);
    connect(m_timerBackground, &QTimer::timeout, this, &WindowTerminal::TimerBackground_Action);

    makeButton(11, Sim_N());
}

void WindowTerminal::PlaceControls()
{
    // dx and dy are how much larger the content is than its design size of 770 by 400. At 870 by
    // 500 both are 100: the close button moves from 716 to 816 and the text area grows from 747 by
    // 296 to 847 by 396. Buttons 1 to 11 keep their places at the left.
    const int dx = m_content->width() - kWidth;
    const int dy = m_content->height() - kHeight;
    m_canvas[0]->move(716 + dx, 10);
    m_scan->setGeometry(565 + dx, 14, 141, 16);
    m_combo->setGeometry(565 + dx, 31, 141, 24);
    m_rectangle->setGeometry(10, 65, 751 + dx, 300 + dy);
    m_textArea->setGeometry(14, 67, 747 + dx, 296 + dy);
    m_prompt->setGeometry(10, 370 + dy, 751 + dx, 20);
    // Until Event_Open sets "placedTop" the bar sits at 417, below the 400 high content.
    // Afterwards it shares the prompt line's top at 370.
    m_progress->setGeometry(10, m_progress->property("placedTop").isValid()
                                    ? m_progress->property("placedTop").toInt() + dy
                                    : 417 + dy,
                            751 + dx, 20);
}

// Stands in for handlers the plain Qt widgets lack, above all a click on the label. The events are
// only observed: they go on to the base class and reach the widget as usual.
bool WindowTerminal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        PlaceControls();
    if (watched == m_combo) {
        if (event->type() == QEvent::Enter)
            ComboCOM_MouseEnter();
        else if (event->type() == QEvent::Leave)
            ComboCOM_MouseExit();
    }
    if (watched == m_scan) {
        if (event->type() == QEvent::Enter && m_scan->isEnabled())
            m_scan->setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            m_scan->setCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::MouseButtonPress)
            LblScanCOM_MouseDown();
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowTerminal::Display(const QString &text, QRgb colour)
{
    // A separate cursor at the end of the document does the inserting, so received text neither
    // overwrites the user's selection nor lands in the middle. Making it the visible cursor
    // afterwards drops that selection and scrolls to the new text.
    QTextCursor cursor(m_textArea->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    cursor.insertText(text, format);
    m_textArea->setTextCursor(cursor);
    m_textArea->ensureCursorVisible();
    m_textArea->setFocus();
}

// Button 0, the close button, is left out, so a caller that wants it blocked must do so itself, as
// TimerBackground_Action does. The wait cursor on the text area's viewport is more than
// decoration: TextAreaTerminal_KeyDown reads its shape and refuses typing while it is set.
void WindowTerminal::WindowTerminalEnable(bool enable)
{
    for (int i = 1; i <= 11; ++i) {
        m_canvas[i]->setEnabled(enable);
        if (enable)
            m_canvas[i]->unsetCursor();
        else
            m_canvas[i]->setCursor(Qt::WaitCursor);
    }
    m_combo->setEnabled(enable);
    m_scan->setEnabled(enable);
    QWidget *const waiting[] = {m_rectangle, m_textArea->viewport(), this, m_combo, m_scan};
    for (QWidget *widget : waiting) {
        if (enable)
            widget->unsetCursor();
        else
            widget->setCursor(Qt::WaitCursor);
    }
}

void WindowTerminal::DisablePortButtons() { SetPortButtonsEnabled(false); }

// Button 10 is skipped and keeps its state whether or not a port is open.
void WindowTerminal::SetPortButtonsEnabled(bool enabled)
{
    for (int i = 1; i <= 11; ++i) {
        if (i != 10)
            m_canvas[i]->setEnabled(enabled);
    }
}

void WindowTerminal::SelectComboRow(int row) { m_combo->setCurrentIndex(row); }

void WindowTerminal::Event_Open()
{
    DisablePortButtons();
    ScanComPorts();
    AppTitle = AppTitleForBuild(AppTitle);
    setWindowTitle(AppTitle + QLatin1Char(' ') + ShortVersion());
    m_textArea->clear();
    setColour(m_rectangle, QPalette::Window, 0x090909);
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    Display(QStringLiteral(">>>>> ") + locale.toString(now.date(), QLocale::LongFormat) + QLatin1Char(' ')
                + locale.toString(now.time(), QLocale::LongFormat) + QStringLiteral("\n\n"),
            White);
    m_progress->setProperty("placedTop", 370);
    PlaceControls();
    // Entries 1 to 7 hold Monday to Sunday; 0 and 8 stay empty.
    DayNames = QStringList(9, QString());
    DayNames[1] = K::K_DayMonday(Language);
    DayNames[2] = K::K_DayTuesday(Language);
    DayNames[3] = K::K_DayWednesday(Language);
    DayNames[4] = K::K_DayThursday(Language);
    DayNames[5] = K::K_DayFriday(Language);
    DayNames[6] = K::K_DaySaturday(Language);
    DayNames[7] = K::K_DaySunday(Language);
}

// Marks an operation as under way for as long as the object lives, so early returns end it too. It
// is a count and not a flag because operations nest: a failed open selects the last row, which
// enters ComboCOM_Change again.
WindowTerminal::Busy::Busy(WindowTerminal *window) : m_window(window) { ++m_window->m_busyDepth; }

WindowTerminal::Busy::~Busy()
{
    if (--m_window->m_busyDepth == 0 && !CommandBusy)
        m_window->OperationEnded();
}

bool WindowTerminal::OperationUnderWay() const { return CommandBusy || m_busyDepth > 0; }

void WindowTerminal::OperationEnded()
{
    // The prompt is cleared only if it still shows the notice from closeEvent; a tooltip that has
    // replaced it stays.
    if (m_prompt->text() == K::K_InfoDeviceStillAnswering(Language))
        m_prompt->clear();
}

// A close during an operation is refused with a beep and a notice, since Event_Close would shut
// the port under a running exchange. m_closing goes up before Event_Close, so a further close
// event is accepted without running the farewell to the device a second time.
void WindowTerminal::closeEvent(QCloseEvent *event)
{
    if (!m_closing && OperationUnderWay()) {
        event->ignore();
        platform::Beep();
        m_prompt->setText(K::K_InfoDeviceStillAnswering(Language));
        return;
    }
    if (!m_closing) {
        m_closing = true;
        Event_Close();
    }
    event->accept();
}

void WindowTerminal::Event_Close()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!TransferAbort) {
        // Has to be false before the exchange, or SerialTerminal_DataAvailable would take the
        // device's replies and display them.
        TerminalIsOpen = false;
        if (!CurrentComPort.isEmpty()) {
            TraceOff(false);
            SendTerminalToDevice(QStringLiteral("at#kend") + LineEnd, LineEnd, 1500, 0, false, false);
            ConsoleAccessOpen = false;
        }
    }
    m_serial->close();
    m_timerBackground->stop();
    QApplication::restoreOverrideCursor();
    QCoreApplication::quit();
}

void WindowTerminal::TimerBackground_Action()
{
    // During a command a tick is skipped altogether: it neither counts towards the loss nor resets
    // the count.
    if (CommandBusy)
        return;
    const bool clear = m_serial->isOpen() && platform::IsClearToSend(*m_serial);
    if (clear) {
        LostCtsTicks = 0;
        return;
    }
    // Six ticks in a row without the line are only counted and the seventh acts, so at 500 ms a
    // tick the loss must last about 3.5 seconds. A single good tick in between starts the count at
    // 0 again.
    if (LostCtsTicks < 6) {
        ++LostCtsTicks;
        return;
    }
    // Stopped before the message appears, because timers go on firing while a message box is open
    // and would bring up more of them. The port name is cleared early too: selecting the last row
    // runs ComboCloseSequence, which then sends nothing to the device that is gone.
    m_timerBackground->stop();
    LostCtsTicks = 0;
    CurrentComPort.clear();
    platform::MessageBox::Show(K::K_IllegalOperation(Language), platform::MessageBox::OkOnly, QString(),
                               platform::MessageBox::NoIcon, this);
    SelectComboRow(m_combo->count() - 1);
    m_combo->update();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WindowTerminalEnable(false);
    m_canvas[0]->setEnabled(false);
    m_serial->close();
    ConsolePassword.clear();
    ConsoleAccessOpen = false;
    SelectComboRow(m_combo->count() - 1);
    ScanComPorts();
    WindowTerminalEnable(true);
    m_canvas[0]->setEnabled(true);
    // Must follow WindowTerminalEnable(true), which has just enabled the port buttons along with
    // everything else.
    DisablePortButtons();
    QApplication::restoreOverrideCursor();
}

// Serial port chooser

void WindowTerminal::ComboCOM_Change()
{
    // Index changes while the chooser is disabled are ignored, so code that disables it first can
    // change the row without opening or closing a port. An index of -1 means no row is selected.
    if (!m_combo->isEnabled() || m_combo->currentIndex() < 0)
        return;
    const Busy busy(this);
    if (m_combo->currentIndex() == m_combo->count() - 1)
        ComboCloseSequence();
    else
        ComboOpenSequence(m_combo->currentIndex());
}

void WindowTerminal::SetNormalPicturesOfEnabledButtons()
{
    for (int i = 0; i < 12; ++i) {
        if (m_canvas[i]->isEnabled())
            m_canvas[i]->SetBackdrop(NormalPicture(i));
    }
}

void WindowTerminal::EndConsoleAccessQuietly(bool traceOff)
{
    // The flag covers both exchanges and is taken back right after them, so later exchanges behave
    // normally.
    m_quietExchange = true;
    if (traceOff)
        TraceOff(false);
    SendTerminalToDevice(QStringLiteral("at#kend") + LineEnd, LineEnd, 1500, 0, false, false);
    m_quietExchange = false;
    ConsoleAccessOpen = false;
}

void WindowTerminal::ComboCloseSequence()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Keeps the display from taking the replies to the closing commands; it goes back to true at
    // the end, when the port is closed.
    TerminalIsOpen = false;
    if (!CurrentComPort.isEmpty()) {
        if (!m_closingAfterFailure) {
            TraceOff(false);
            SendTerminalToDevice(QStringLiteral("at#kend") + LineEnd, LineEnd, 1500, 0, false, false);
            ConsoleAccessOpen = false;
        } else if (!TransferAbort) {
            // The failure has had its message; the device still gets its
            // "at#kend" on the port that is still open, without a second one.
            EndConsoleAccessQuietly(true);
        }
    }
    m_serial->close();
    m_timerBackground->stop();
    // Comes before DisablePortButtons because it resets the pictures of enabled buttons only; the
    // other way round a highlighted button would stay highlighted.
    SetNormalPicturesOfEnabledButtons();
    DisablePortButtons();
    CurrentComPort.clear();
    SelectComboRow(m_combo->count() - 1);
    QApplication::restoreOverrideCursor();
    ConsolePassword.clear();
    TerminalIsOpen = true;
}

void WindowTerminal::ComboOpenSequence(int row)
{
    // The chooser's exchanges start afresh: a cancel left from an earlier,
    // abandoned exchange does not ask its question here.
    TransferAbort = false;
    // Moving to another port: console access opened on the device in use is
    // ended first, and the password that device accepted is forgotten, so it
    // is never offered to another device.
    if (!CurrentComPort.isEmpty() && ConsoleAccessOpen) {
        TerminalIsOpen = false;
        EndConsoleAccessQuietly(false);
        TransferAbort = false; // an old port that failed leaves no cancel behind
    }
    m_serial->close();
    m_timerBackground->stop();
    CurrentComPort.clear();
    ConsolePassword.clear();
    ConsoleAccessOpen = false;
    LastReply.clear();
    if (!OpenPortNamed(m_combo->itemText(row))) {
        ComboFailure(true);
        return;
    }
    // Bytes that arrived before this point are thrown away, so the device check does not take them
    // for its answers.
    m_serial->clear(QSerialPort::Input);
    m_serial->readAll();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set before the checks, so that a failure from here on makes the close sequence send
    // "at#kend" to this device, unless the exchange was aborted.
    CurrentComPort = m_combo->itemText(row);
    bool clear = false;
    // Events run 200 times at most and the line is tested after each run but the last, which makes
    // 199 tests. It stops at the first good one, so a ready device costs a single round.
    for (int counter = 200; counter > 0;) {
        platform::RunEvents(10);
        if (--counter == 0)
            break;
        if (platform::IsClearToSend(*m_serial)) {
            clear = true;
            break;
        }
    }
    if (!clear) {
        QApplication::restoreOverrideCursor();
        ComboFailure(true);
        return;
    }
    // 0 means the device passed, 1 that it did not answer in time, and -1 that the check was
    // abandoned; other values are reported as not genuine.
    const int genuine = CheckDeviceGenuine();
    if (genuine != 0) {
        QApplication::restoreOverrideCursor();
        // One message, over this window. An abandoned check (-1) has had the
        // exchange's own. The port stays open until the close sequence has
        // handed "at#kend" to the device.
        if (genuine != -1) {
            platform::Beep();
            ShowWarning(genuine == 1 ? K::K_ErrorComTimeout(Language) : K::K_ErrorNotGenuine(Language));
        }
        m_timerBackground->stop();
        ComboFailure(false);
        return;
    }
    TerminalIsOpen = true;
    m_timerBackground->start(500);
    SetPortButtonsEnabled(true);
    m_textArea->setFocus();
    QApplication::restoreOverrideCursor();
}

// Returns the chooser to its last row, which runs ComboCloseSequence before SelectComboRow
// returns. m_closingAfterFailure is up for just that call, so the sequence picks its quiet branch.
// Closing the port first would leave "at#kend" nowhere to go. The lines after it repeat the
// clean-up for the case where the last row was already selected and no change was signalled.
void WindowTerminal::ComboFailure(bool showCantOpen)
{
    if (showCantOpen) {
        platform::Beep();
        ShowWarning(K::K_ErrorCantOpenComPort(Language));
    }
    ConsolePassword.clear();
    m_closingAfterFailure = true;
    SelectComboRow(m_combo->count() - 1);
    m_closingAfterFailure = false;
    m_serial->close();
    DisablePortButtons();
    CurrentComPort.clear();
}

void WindowTerminal::ShowWarning(const QString &text)
{
    platform::MessageBox::Show(text, platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning, this);
}

void WindowTerminal::ComboCOM_MouseEnter() { m_prompt->setText(K::K_TooltipComPort(Language)); }

void WindowTerminal::ComboCOM_MouseExit()
{
    m_prompt->clear();
    if (m_combo->isEnabled())
        m_combo->unsetCursor();
}

void WindowTerminal::LblScanCOM_MouseDown()
{
    if (!m_scan->isEnabled())
        return;
    // The chooser stays disabled during the scan, so ComboCOM_Change ignores row changes made
    // while the list is rebuilt.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_scan->setCursor(Qt::WaitCursor);
    m_scan->setEnabled(false);
    m_combo->setEnabled(false);
    ScanComPorts();
    QApplication::restoreOverrideCursor();
    m_scan->setEnabled(true);
    m_combo->setEnabled(true);
    m_scan->unsetCursor();
}

// Raw terminal

void WindowTerminal::SerialTerminal_DataAvailable()
{
    // While TerminalIsOpen is false the bytes stay in the port's buffer, where the command
    // exchange can read them.
    if (!TerminalIsOpen || m_serial->bytesAvailable() <= 0)
        return;
    QString text = QString::fromLatin1(m_serial->readAll());
    // Line feeds go first and carriage returns then become line breaks, so "OK" followed by 13 and
    // 10 ends in one break. In the reverse order the new breaks would be removed as well.
    text.remove(QChar(10));
    text.replace(QChar(13), QChar(10));
    Display(text, Yellow);
}

// Returns true to swallow the key, which happens while the window shows the wait cursor. Otherwise
// the insertion point is moved to the end, so the echo cannot land in older text, the key is
// written to the port, and false lets the text area insert it in green.
bool WindowTerminal::TextAreaTerminal_KeyDown(const QString &key)
{
    if (m_textArea->viewport()->cursor().shape() == Qt::WaitCursor)
        return true;
    QTextCursor cursor = m_textArea->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_textArea->setTextCursor(cursor);
    m_textArea->setTextColor(QColor(Green));
    m_textArea->ensureCursorVisible();
    m_serial->write(key.toLatin1());
    m_serial->flush();
    cursor.movePosition(QTextCursor::End);
    m_textArea->setTextCursor(cursor);
    m_textArea->setTextColor(QColor(Green));
    return false;
}

bool WindowTerminal::TextAreaTerminal_ConstructContextualMenu(QMenu *menu)
{
    if (m_textArea->document()->isEmpty())
        return false;
    QAction *copy = m_textArea->textCursor().hasSelection() ? menu->addAction(K::K_TerminalCopy(Language))
                                                            : menu->addAction(K::K_TerminalCopyAll(Language));
    // The tag is fixed while the caption follows Language, so the action handler can compare it in
    // any language.
    copy->setData(m_textArea->textCursor().hasSelection() ? QStringLiteral("Copy") : QStringLiteral("CopyAll"));
    menu->addSeparator();
    menu->addAction(K::K_TerminalClearAll(Language))->setData(QStringLiteral("ClearAll"));
    return true;
}

void WindowTerminal::TextAreaTerminal_ContextualMenuAction(const QString &tag)
{
    if (tag == QLatin1String("ClearAll"))
        m_textArea->clear();
    else if (tag == QLatin1String("Copy"))
        QGuiApplication::clipboard()->setText(m_textArea->textCursor().selection().toPlainText());
    else if (tag == QLatin1String("CopyAll"))
        QGuiApplication::clipboard()->setText(m_textArea->toPlainText());
}

void WindowTerminal::TextAreaTerminal_MouseEnter() { m_prompt->clear(); }

void WindowTerminal::TCPSocket1_PageReceived(int httpStatus, const QString &content)
{
    // Status 200 stores the page and leaves HttpStatus alone; another status empties the page and
    // is recorded. TCPSocket1_Error writes its code to the same HttpStatus but does not touch the
    // page.
    if (httpStatus == 200) {
        HttpPage = content;
    } else {
        HttpPage.clear();
        HttpStatus = httpStatus;
    }
}

void WindowTerminal::TCPSocket1_Error(int code) { HttpStatus = code; }

void EndConsoleOnTerminationSignals()
{
    platform::EndOnTerminationSignals([] {
        // Asked first because WindowTerminalInstance would create a window during shutdown. After
        // that only the timer is stopped and the port closed; no closing commands go to the device
        // on this path.
        if (!HasWindowTerminal())
            return;
        WindowTerminal *window = WindowTerminalInstance();
        window->TimerBackground()->stop();
        window->SerialTerminal()->close();
    });
}
