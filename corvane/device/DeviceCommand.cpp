/*
 * Carries one command to the device over the main window's serial port and turns the answer into a
 * result code. SendDeviceCommand admits one exchange at a time and runs an Exchange, a state loop
 * that opens the port, writes once the line is clear to send, reads the reply and closes. Finished
 * lines are judged at once and can lead back to a resend or to the console password. The wait lets
 * events run, so it polls the shared flags TransferAbort and ComTimeout between reads. The reply
 * text is left in LastReply.
 */
#include "corvane/device/DeviceCommand.h"

#include "corvane/device/DeviceWindows.h"
#include "corvane/device/InputChecks.h"
#include "corvane/device/ReplyLines.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/device/WindowKopen.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "platform/Startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSerialPort>
#include <QTimer>

namespace MainModule {

namespace {

const QChar kCR(13);
const QChar kLF(10);

// Pauses of the exchange, in milliseconds.
const int kCtsTries = 300;
// With kCtsTries this gives the device about 300 x 10 ms = 3 s to become clear to send.
const int kCtsWaitMs = 10;
const int kWaitSliceMs = 20;
const int kBusyPauseMs = 300;
const int kProgressTimeoutMs = 3000;
const int kToolReportPauseMs = 600;
const int kRetryPauseMs = 100;
const int kTransmitLimitMs = 30000;
// A device that answers "busy" for good would be asked for ever; after this
// many resends (about ten seconds) the exchange ends as a time-out.
const int kMaxBusyResends = 30;

void SetNormalCursor()
{
    // Override cursors form a stack, so one restore would uncover an older one; the loop empties
    // it.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void SetWaitCursor()
{
    // Emptying the stack first keeps repeated calls from piling up wait cursors.
    SetNormalCursor();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ShowWarning(const QString &text)
{
    platform::MessageBox::Show(text, platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning,
                               WindowMainInstance());
}

// The arguments that decide one command's exchange.
struct Request {
    QString command;
    QString expected;
    int timeoutMs = 0;
    int retries = 0;
    bool report = false;
};

// One call of SendDeviceCommand.
class Exchange {
public:
    explicit Exchange(const Request &caller)
        : m_caller(caller), m_current(caller), m_window(WindowMainInstance()), m_port(*m_window->SerialMain()),
          m_timer(*m_window->TimerCOM())
    {
    }

    int run();

private:
    // Each handler returns the state to enter next. From handleCharacter and handleLine, Wait
    // means that nothing is decided yet and reading goes on. Abandon passes through Finish, which
    // closes the port; going straight to End leaves it open.
    enum class Step { Start, Send, Wait, Abandon, Finish, End };

    Step startExchange();
    Step send();
    Step wait();
    Step handleCharacter(QChar c);
    Step handleLine(const QString &rawLine);
    Step expectedArrived();
    Step error(const QString &line);
    Step askConsolePassword(const QString &line);
    Step busy();
    Step timedOut();
    Step lastTimeOut();
    Step portLost();
    bool abandonAsked();
    void recordEcho(const QString &line);
    void abandon();
    void finish();
    int end();

    bool writeText(const QString &text);
    void flushPort()
    {
        if (m_port.isOpen())
            m_port.flush();
    }
    bool portFailed() const { return platform::HasPortFailed(m_port); }
    void restartTimeout();
    void stepGroupsProgress();
    bool isPageClear() const;
    bool isPageRead() const;

    const Request m_caller;
    // The command being sent now: the caller's, or the console password in its place. Its retries
    // are counted down here, while m_caller stays untouched for the repeat after the password.
    Request m_current;
    WindowMain *m_window;
    QSerialPort &m_port;
    QTimer &m_timer;
    ReplyAssembly m_reply;
    int m_result = 0;
    int m_busyResends = 0;
};

int Exchange::run()
{
    // A filled ConsolePassword marks the command in progress as the password command, so a
    // leftover one would make expectedArrived misread the first answer.
    ConsolePassword.clear();
    Step step = Step::Start;
    if (!IsDeviceText(m_caller.command)) {
        LastReply.clear();
        platform::Beep();
        ShowWarning(UnsendableCharactersMessage(m_caller.command));
        step = Step::Abandon;
    }
    for (;;) {
        switch (step) {
        case Step::Start: step = startExchange(); break;
        case Step::Send: step = send(); break;
        case Step::Wait: step = wait(); break;
        case Step::Abandon:
            abandon();
            step = Step::Finish;
            break;
        case Step::Finish:
            finish();
            step = Step::End;
            break;
        case Step::End: return end();
        }
    }
}

// Also entered again for the password command and for the repeated command after it; a port that
// is still open is then used as it is.
Exchange::Step Exchange::startExchange()
{
    m_reply.Clear();
    LastReply.clear();
    // A program that is ending no longer waits for anything.
    if (platform::ProgramEnding())
        return Step::Abandon;
    if (CurrentComPort.isEmpty()) {
        ShowWarning(ModuleDynamicConstant::KErrorCantOpenComPort(Language));
        return Step::Abandon;
    }
    if (!m_port.isOpen()) {
        // The port names are read anew, because a device unplugged since the choice can leave the
        // index past the end of the list.
        const QStringList ports = platform::SerialPortNames();
        if (CurrentSerialIndex < 0 || CurrentSerialIndex >= ports.size()
            || !platform::OpenDevicePort(m_port, ports.at(CurrentSerialIndex))) {
            platform::Beep();
            ShowWarning(ModuleDynamicConstant::KErrorCantOpenComPort(Language));
            return Step::Abandon;
        }
    }
    return Step::Send;
}

Exchange::Step Exchange::send()
{
    bool clear = false;
    for (int wait = 1; wait <= kCtsTries && !clear; ++wait) {
        // Events run before each test, so the program may be ending or the port gone by the time
        // this returns; both are checked before the line is asked.
        platform::RunEvents(kCtsWaitMs);
        if (platform::ProgramEnding())
            return Step::Abandon;
        if (portFailed())
            return portLost();
        if (wait < kCtsTries)
            clear = platform::IsClearToSend(m_port);
    }
    if (!clear) {
        platform::Beep();
        ShowWarning(ModuleDynamicConstant::KErrorCantOpenComPort(Language));
        return Step::Abandon;
    }

    // The answer is what arrives after this write.
    m_port.flush();
    // Bytes left from an earlier answer must go: a stale CR could otherwise complete a command
    // that expects just a CR.
    if (m_port.bytesAvailable() > 0)
        m_port.readAll();
    m_port.clear(QSerialPort::Input);
    m_reply.Clear();
    if (!writeText(m_current.command))
        return portLost();

    m_timer.stop();
    // The flag may still stand from the try before and would end the new wait on its first turn.
    ComTimeout = false;
    // Without a time-out no timer runs, so no retry could ever be triggered.
    if (m_current.timeoutMs < 1) {
        m_current.retries = 0;
    } else {
        m_timer.setSingleShot(true);
        m_timer.start(m_current.timeoutMs);
    }
    return Step::Wait;
}

Exchange::Step Exchange::wait()
{
    // Each turn looks for an abort request, waits up to 20 ms for input, then reads all that has
    // arrived. Port failure and time-out come last, so an answer already received wins over both.
    for (;;) {
        if (platform::ProgramEnding())
            return Step::Abandon;
        bool toTimeoutTest = false;
        if (TransferAbort) {
            if (abandonAsked())
                return Step::Abandon;
            // After a No the turn skips the reading and goes on to the time-out test; input is
            // read again on the next turn.
            toTimeoutTest = true;
        }
        if (!toTimeoutTest) {
            platform::RunEventsUntilInput(m_port, kWaitSliceMs);
            if (TransferAbort) {
                if (abandonAsked())
                    return Step::Abandon;
                toTimeoutTest = true;
            }
        }
        while (!toTimeoutTest && m_port.bytesAvailable() > 0) {
            if (TransferAbort) {
                if (abandonAsked())
                    return Step::Abandon;
                break;
            }
            char byte = 0;
            if (!m_port.getChar(&byte))
                break;
            // char may be signed; through uchar the byte 0xE9 becomes U+00E9 and not a value from
            // a negative number.
            const Step next = handleCharacter(QChar(uchar(byte)));
            if (next != Step::Wait)
                return next;
        }
        if (TransferAbort && abandonAsked())
            return Step::Abandon;
        // A failed port is reported only once its buffer is empty, so that an answer received just
        // before the loss still counts.
        if (m_port.bytesAvailable() == 0 && portFailed())
            return portLost();
        if (ComTimeout)
            return timedOut();
    }
}

Exchange::Step Exchange::handleCharacter(QChar c)
{
    // While a page is being written, a dot counts as a sign of life: it moves the progress bar on
    // and gives the device more time.
    if (c == QLatin1Char('.') && isPageClear()) {
        stepGroupsProgress();
        restartTimeout();
    }
    const ReplyAssembly::Taken taken = m_reply.Take(c);
    if (!taken.counts)
        return Step::Wait;
    // The line is judged before the expected ending is tested. With "\r" expected, an error line
    // closed by a CR would otherwise pass as success.
    if (taken.lineEnded) {
        const Step next = handleLine(taken.line);
        if (next != Step::Wait)
            return next;
    }
    if (m_reply.AnswerEndsWith(m_current.expected))
        return expectedArrived();
    return Step::Wait;
}

Exchange::Step Exchange::handleLine(const QString &rawLine)
{
    const QString line = TrimCrLf(rawLine);
    // The password is asked for only while none is in use and ActivatedInLocalMode is set.
    // askConsolePassword clears that flag once it has a password, so a further refusal does not
    // open the prompt again by itself.
    switch (JudgeReplyLine(line, ConsolePassword.isEmpty() && ActivatedInLocalMode)) {
    case ReplyVerdict::Error: return error(line);
    case ReplyVerdict::ConsolePassword: return askConsolePassword(line);
    case ReplyVerdict::Echo: recordEcho(line); return Step::Wait;
    case ReplyVerdict::Busy: return busy();
    case ReplyVerdict::Connect:
        // The port stays open: the bulk data follows in the next call.
        LastReply = line;
        m_result = 0;
        return Step::End;
    case ReplyVerdict::Other: break;
    }
    // During a page read each line that is not empty extends the wait, so a long page may take
    // longer than the command's own time-out.
    if (!line.isEmpty() && isPageRead()) {
        restartTimeout();
        stepGroupsProgress();
    }
    return Step::Wait;
}

Exchange::Step Exchange::expectedArrived()
{
    if (!ConsolePassword.isEmpty()) {
        // This was the answer to the console password: report our version,
        // then the refused command again, with all its retries.
        m_timer.stop();
        ConsolePassword.clear();
        if (FirmwareAtLeast(5)) {
            // Written outside the state loop, so nobody judges its answer; what arrives during the
            // pause is discarded by send() before the repeated command goes out.
            writeText(QStringLiteral("at#tool=") + QCoreApplication::applicationVersion() + kCR);
            platform::RunEvents(kToolReportPauseMs);
        }
        m_current = m_caller;
        m_busyResends = 0;
        return Step::Start;
    }
    LastReply = m_reply.Answer();
    m_result = 0;
    return Step::Finish;
}

Exchange::Step Exchange::error(const QString &line)
{
    // The lines still waiting for an echo are dropped, since the device has refused the transfer.
    ConfigLines.clear();
    LastReply = line;
    m_result = 2;
    flushPort();
    // Works on LastReply, so it must follow the assignment above.
    LocalizeConsoleLockReply();
    return Step::Finish;
}

Exchange::Step Exchange::askConsolePassword(const QString &line)
{
    // The user may type for longer than the time-out; a running timer would raise ComTimeout
    // behind the prompt.
    m_timer.stop();
    SetNormalCursor();
    platform::Beep();
    if (DeviceWindows().showConsolePasswordPrompt)
        DeviceWindows().showConsolePasswordPrompt();
    else
        ShowWindowKopen();
    SetWaitCursor();
    // The password goes between double quotes on the command line: only a
    // password the password windows accept (at least 4 letters or digits)
    // is sent.
    if (!LocalTransfer::IsAcceptedDevicePassword(ConsolePassword))
        ConsolePassword.clear();
    // Empty after a cancel as well as after a password that was not accepted; both end with -1 and
    // the device's line in LastReply.
    if (ConsolePassword.isEmpty()) {
        ConfigLines.clear();
        LastReply = line;
        m_result = -1;
        flushPort();
        return Step::Finish;
    }
    ActivatedInLocalMode = false;
    // The entry ab12 goes out as at#kopen="ab12" and a CR. It waits 2000 ms for a CR, without
    // retries, and a time-out is reported whatever the caller asked for.
    m_current = Request{QStringLiteral("at#kopen=\"") + ConsolePassword + QStringLiteral("\"") + kCR, QString(kCR),
                        2000, 0, true};
    m_busyResends = 0;
    return Step::Start;
}

Exchange::Step Exchange::busy()
{
    // Busy answers use up this counter and not the retries. Resends 1 to 30 go out 300 ms apart;
    // the 31st busy answer ends the exchange with result 1.
    if (++m_busyResends > kMaxBusyResends)
        return lastTimeOut();
    platform::RunEvents(kBusyPauseMs);
    return Step::Send;
}

Exchange::Step Exchange::timedOut()
{
    // The count excludes the first write: with retries 2 the command is written three times before
    // the exchange gives up.
    if (m_current.retries <= 0)
        return lastTimeOut();
    if (QProgressBar *bar = m_window->ProgressBarGroups())
        bar->setValue(bar->maximum());
    platform::RunEvents(kWaitSliceMs);
    --m_current.retries;
    // Together with the pause above this leaves about 320 ms before the resend, in short slices
    // that keep the program's events running.
    for (int i = 0; i < 3; ++i)
        platform::RunEvents(kRetryPauseMs);
    return Step::Send;
}

Exchange::Step Exchange::lastTimeOut()
{
    if (QProgressBar *bar = m_window->ProgressBarGroups())
        bar->setValue(bar->maximum());
    platform::RunEvents(kWaitSliceMs);
    if (m_current.report) {
        platform::Beep();
        ShowWarning(ModuleDynamicConstant::KErrorComTimeout(Language));
    }
    m_result = 1;
    return Step::Finish;
}

Exchange::Step Exchange::portLost()
{
    // Ending the program closes the port itself, so a failure seen then is no news for the user
    // and gets no warning.
    if (platform::ProgramEnding())
        return Step::Abandon;
    platform::Beep();
    ShowWarning(ModuleDynamicConstant::KErrorCantOpenComPort(Language));
    return Step::Abandon;
}

bool Exchange::abandonAsked()
{
    // Cleared before the question is shown, so that a request made while it is open is noticed as
    // a new one.
    TransferAbort = false;
    m_timer.stop();
    platform::Beep();
    const platform::MessageBox::Answer answer =
        platform::MessageBox::Show(ModuleDynamicConstant::KAreYouSure(Language), platform::MessageBox::YesNo, AppTitle,
                                   platform::MessageBox::Question, m_window);
    if (answer == platform::MessageBox::Yes)
        return true;
    // start() without a value uses the last interval set, so the full period begins again: the
    // command's time-out, or 3000 ms if progress had already restarted the timer.
    if (m_current.timeoutMs > 0)
        m_timer.start();
    return false;
}

void Exchange::recordEcho(const QString &line)
{
    // ConfigLines holds the lines the device has yet to confirm; when it is empty no transfer is
    // being followed.
    if (ConfigLines.isEmpty())
        return;
    const auto &progressBarLocal = DeviceWindows().progressBarLocal;
    if (QProgressBar *bar = progressBarLocal ? progressBarLocal() : nullptr; bar && bar->isVisible()) {
        // A maximum of 0 means the bar has no range yet. The first echo sets it from the lines
        // still open: 40 lines give a maximum of 39.
        if (bar->maximum() == 0)
            bar->setMaximum(int(ConfigLines.size()) - 1);
        bar->setValue(bar->value() + 1);
    }
    // One echo removes at most one line, so a line that stands twice needs two echoes. An echo
    // that matches none still counts as progress and restarts the time-out.
    const int confirmed = FindEchoedLine(EchoedRecord(line), ConfigLines);
    if (confirmed >= 0)
        ConfigLines.removeAt(confirmed);
    restartTimeout();
}

void Exchange::abandon()
{
    flushPort();
    m_timer.stop();
    ComTimeout = false;
    m_result = -1;
}

void Exchange::finish()
{
    flushPort();
    // Gives the last bytes a moment to leave before the port closes.
    platform::RunEvents(kWaitSliceMs);
    m_port.close();
    // An old error must not stay on the port object, which the next exchange uses again.
    m_port.clearError();
}

int Exchange::end()
{
    // Stops the timer on every way out: a normal answer, an error line and CONNECT all get here
    // with it possibly running.
    m_timer.stop();
    LastReply = TrimCrLf(LastReply);
    SetNormalCursor();
    return m_result;
}

bool Exchange::writeText(const QString &text)
{
    // Latin-1 gives one byte per character, which is why run() refuses a command with characters
    // above U+00FF beforehand.
    if (m_port.write(text.toLatin1()) < 0)
        return false;
    m_port.flush();
    // What did not fit into the line's buffer goes out as the line takes it.
    // Forcing it out again while the buffer is full would be taken for a
    // lost port ("resource temporarily unavailable").
    for (int waited = 0; m_port.bytesToWrite() > 0 && waited < kTransmitLimitMs; waited += kCtsWaitMs) {
        platform::RunEvents(kCtsWaitMs);
        if (portFailed())
            return false;
    }
    return !portFailed();
}

// Progress sets the wait to 3000 ms from now, whatever the command began with: a 10000 ms command
// has 3 s left after its first dot.
void Exchange::restartTimeout()
{
    // A wait without limit stays without limit.
    if (m_current.timeoutMs > 0)
        m_timer.start(kProgressTimeoutMs);
}

void Exchange::stepGroupsProgress()
{
    QProgressBar *bar = m_window->ProgressBarGroups();
    if (bar && bar->isVisible())
        bar->setValue(bar->value() + 1);
}

// True when the quote follows exactly two characters after the equals sign, as in at#write=1,"
// where the prefix fills positions 0 to 8 and the quote stands at 11.
bool Exchange::isPageClear() const
{
    return m_current.command.startsWith(QLatin1String("at#write="), Qt::CaseInsensitive)
        && m_current.command.size() > 11 && m_current.command.at(11) == QLatin1Char('"');
}

// The same test for reading; at#read= is one character shorter, so in at#read=1," the quote stands
// at 10.
bool Exchange::isPageRead() const
{
    return m_current.command.startsWith(QLatin1String("at#read="), Qt::CaseInsensitive)
        && m_current.command.size() > 10 && m_current.command.at(10) == QLatin1Char('"');
}

bool exchangeUnderWay = false;

// Marks an exchange as under way for its whole life, and keeps the main
// window open meanwhile: the exchange works on the window's port and timer,
// and closing the window would delete them under it.
class ExchangeUnderWay : public QObject {
public:
    explicit ExchangeUnderWay(WindowMain *window) : m_window(window)
    {
        exchangeUnderWay = true;
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~ExchangeUnderWay() override
    {
        // Lowered before the window is told, so DeviceExchangeUnderWay already answers false
        // inside DeviceExchangeEnded.
        exchangeUnderWay = false;
        if (m_window) {
            m_window->removeEventFilter(this);
            m_window->DeviceExchangeEnded();
        }
    }
    ExchangeUnderWay(const ExchangeUnderWay &) = delete;
    ExchangeUnderWay &operator=(const ExchangeUnderWay &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Close) {
            // The event arrives accepted; ignoring it makes the close fail, and returning true
            // keeps it from the window's own handler.
            event->ignore();
            platform::Beep();
            m_window->SayDeviceStillAnswering();
            return true;
        }
        return false;
    }

private:
    QPointer<WindowMain> m_window;
};

} // namespace

int SendDeviceCommand(const QString &command, const QString &expected, int timeoutMs, int retries, bool reportTimeout)
{
    if (exchangeUnderWay) {
        platform::Beep();
        return -1;
    }
    // Declared before the exchange and so destroyed after it: the window stays guarded as long as
    // the exchange holds references to its port and timer.
    ExchangeUnderWay underWay(WindowMainInstance());
    Exchange exchange(Request{command, expected, timeoutMs, retries, reportTimeout});
    return exchange.run();
}

bool DeviceExchangeUnderWay() { return exchangeUnderWay; }

void EndOnTerminationSignals()
{
    platform::EndOnTerminationSignals([] {
        if (HasWindowMain())
            WindowMainInstance()->SerialMain()->close();
    });
}

// Only raises the flag; wait() acts on it after reading what has arrived.
void TimerCOM_Action() { ComTimeout = true; }

void LocalizeConsoleLockReply()
{
    if (LastReply.contains(QLatin1String("Console permanently locked"), Qt::CaseInsensitive))
        LastReply = ModuleDynamicConstant::KErrorPermanentlyLocked(Language);
    else if (LastReply.contains(QLatin1String("Wrong pin"), Qt::CaseInsensitive))
        LastReply = ModuleDynamicConstant::KErrorWrongPIN(Language);
}

void ConfigureSerialControls(QSerialPort &port, QTimer &timer)
{
    port.setBaudRate(QSerialPort::Baud115200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::HardwareControl);
    timer.stop();
    // Only a starting value: send() and restartTimeout() pass their own interval when they start
    // the timer.
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, &timer, &TimerCOM_Action);
}

bool IsDeviceText(const QString &text)
{
    for (QChar c : text) {
        // The letter é (U+00E9) passes, the euro sign (U+20AC) does not. An empty text passes.
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

QString UnsendableCharactersMessage(const QString &text)
{
    QString shown;
    for (QChar c : text) {
        // The text a€bΩ€ gives €Ω: the second euro sign is already in the list.
        if (c.unicode() > 0xFF && !shown.contains(c))
            shown += c;
    }
    return ModuleDynamicConstant::KErrorUnsendableCharacter(Language).arg(shown);
}

} // namespace MainModule
