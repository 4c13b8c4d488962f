// The console program's command exchange with the device, and console
// access and trace control on top of it.
#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"
#include "perrow/WindowTerminal.h"

#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTimer>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;

namespace {

const QChar kCr(13);
const QChar kLf(10);
// With kCtsPauseMs this makes a wait of about 200 x 10 ms, or two seconds, for Clear-To-Send.
const int kCtsPauses = 200;
const int kCtsPauseMs = 10;
const int kReceiveSliceMs = 20;
const int kSendAgainPauseMs = 300;

void dropLeadingLineEnds(QString &text)
{
    int n = 0;
    while (n < text.size() && (text.at(n) == kCr || text.at(n) == kLf))
        ++n;
    text.remove(0, n);
}

void warn(const QString &text)
{
    platform::Beep();
    platform::MessageBox::Show(text, platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning,
                               HasWindowTerminal() ? WindowTerminalInstance() : nullptr);
}

// The text of the device encoding: one byte, one character.
QByteArray deviceBytes(const QString &text) { return text.toLatin1(); }

} // namespace

bool WindowTerminal::OpenPortNamed(const QString &name)
{
    // A port that is no longer offered has gone: it counts as one that does
    // not open, even while the serial port still holds it.
    if (name.isEmpty() || !platform::SerialPortNames().contains(name))
        return false;
    // The name is kept as a property of the serial object and set only after a successful open, so
    // an open port with the same name can be used on without opening it again.
    if (m_serial->isOpen() && m_serial->property("boundName").toString() == name)
        return true;
    if (!platform::OpenDevicePort(*m_serial, name))
        return false;
    m_serial->setProperty("boundName", name);
    return true;
}

bool WindowTerminal::OpenChosenPort() { return OpenPortNamed(CurrentComPort); }

// Only raises a flag. The receive loop of SendTerminalToDevice looks at it after running events,
// so the exchange ends at a point of its own choosing.
void WindowTerminal::TimerCOMTerminal_Action() { IsComTerminalTimeout = true; }

// Sends one command and waits until the reply ends with tail. Returns 0 when the tail came, 1 on a
// time-out, 2 on an error line, and -1 when there is no usable port, the user gave up or the
// program is ending. LastReply then holds the reply with its tail (0) or the error line (2), and
// is empty for 1 and -1. Events run while it waits, so other code of the program can run in
// between.
int WindowTerminal::SendTerminalToDevice(const QString &command, const QString &tail, int timeout, int retries,
                                         bool showTimeout, bool echo)
{
    int result = -1;
    LastReply.clear();
    CommandBusy = true;
    // Common way out for each result: CommandBusy must be down before OperationEnded is called,
    // and that call is left out while an enclosing operation still counts in m_busyDepth.
    auto finish = [&](int value) {
        dropLeadingLineEnds(LastReply);
        CommandBusy = false;
        if (m_busyDepth == 0)
            OperationEnded();
        return value;
    };
    // TransferAbort stays set after the return, which also makes TraceOff and TraceOn do nothing.
    // The early exit for an empty port name goes through finish alone and leaves the flag as it
    // was.
    auto failureEnd = [&] {
        TransferAbort = true;
        m_timerCom->stop();
        IsComTerminalTimeout = false;
        return finish(-1);
    };

    if (CurrentComPort.isEmpty())
        return finish(-1);
    // A program that is ending no longer waits for anything.
    if (platform::ProgramEnding())
        return failureEnd();

    if (!m_serial->isOpen() && !OpenChosenPort()) {
        // The two trace commands fail without a message when the port does not open, as does a
        // quiet exchange; the result is -1 all the same.
        const bool trace = command.startsWith(QLatin1String("at#troff"), Qt::CaseInsensitive)
            || command.startsWith(QLatin1String("at#tron"), Qt::CaseInsensitive);
        if (!trace && !m_quietExchange)
            warn(K::K_ErrorCantOpenComPort(Language));
        return failureEnd();
    }
    // No time limit means the timer is never started, so no time-out could use up a retry.
    if (timeout <= 0)
        retries = 0;

    QString reply;
    QString line;
    for (;;) {
        // Sending point: Clear-To-Send, a clean input, the command.
        bool clear = false;
        for (int pause = 1; pause <= kCtsPauses; ++pause) {
            // Events run before each test, so the window stays alive during the wait.
            platform::RunEvents(kCtsPauseMs);
            if (pause < kCtsPauses && platform::IsClearToSend(*m_serial)) {
                clear = true;
                break;
            }
        }
        if (!clear) {
            if (platform::ProgramEnding())
                return failureEnd();
            if (!m_quietExchange)
                warn(K::K_ErrorCantOpenComPort(Language));
            return failureEnd();
        }
        // Leftovers of an earlier answer are thrown away here, since they could otherwise be taken
        // for the answer to this command. Each new sending passes this point again and starts with
        // empty texts.
        m_serial->flush();
        if (m_serial->bytesAvailable() > 0)
            m_serial->readAll();
        m_serial->clear(QSerialPort::Input);
        reply.clear();
        line.clear();
        LastReply.clear();
        if (echo)
            Display(command, Green);
        m_serial->write(deviceBytes(command));
        m_serial->flush();
        // Waits at most 100 rounds of 10 ms for the bytes to leave. The reply timer starts only
        // afterwards, so this time is not taken from the time-out.
        for (int waited = 0; m_serial->isOpen() && m_serial->bytesToWrite() > 0 && waited < 1000; waited += kCtsPauseMs)
            platform::RunEvents(kCtsPauseMs);

        m_timerCom->stop();
        // A flag left from the attempt before would end this one at once.
        IsComTerminalTimeout = false;
        if (timeout > 0) {
            m_timerCom->setSingleShot(true);
            m_timerCom->start(timeout);
        }

        // Receive loop
        enum { Waiting, SendAgain, Resend } next = Waiting;
        auto askAbort = [&]() -> bool { // true: the user gave up
            // The timer stands still while the question is open. After a "no" it starts again with
            // the full time-out, not with what was left of it.
            m_timerCom->stop();
            platform::Beep();
            const auto answer = platform::MessageBox::Show(K::K_AreYouSure(Language), platform::MessageBox::YesNo,
                                                           AppTitle, platform::MessageBox::Question, this);
            if (answer == platform::MessageBox::Yes)
                return true;
            TransferAbort = false;
            if (timeout > 0)
                m_timerCom->start(timeout);
            return false;
        };
        while (next == Waiting) {
            if (platform::ProgramEnding())
                return failureEnd();
            if (TransferAbort && askAbort())
                return failureEnd();
            // The wait is cut into short slices so that an abort or the program's end is noticed
            // even when the device is silent.
            platform::RunEventsUntilInput(*m_serial, kReceiveSliceMs);
            if (TransferAbort && askAbort())
                return failureEnd();
            char byte = 0;
            // The port is tested again before each byte, because showing a character or asking the
            // user can let other code close it.
            while (next == Waiting && m_serial->isOpen() && m_serial->bytesAvailable() > 0 && m_serial->getChar(&byte)) {
                const QChar c = QChar::fromLatin1(byte);
                // LF is not shown and CR becomes the line break, so CR LF gives one new line in
                // the display.
                if (echo && c != kLf)
                    Display(c == kCr ? QStringLiteral("\n") : QString(c), Yellow);
                if (TransferAbort && askAbort())
                    return failureEnd();
                // Errors are judged before the tail is tested. With a tail of a single CR, "ERROR"
                // and its CR would otherwise pass as a complete reply and give 0 instead of 2.
                if (c == kCr) {
                    line = ReplyText::TrimLineEnds(line);
                    switch (ReplyText::JudgeLine(line)) {
                    case ReplyText::LineVerdict::Error:
                        LastReply = line;
                        // The bare at#kopen gets no message on an error line, because
                        // OpenConsoleAccess goes on from there to the password.
                        if (!(command == QLatin1String("at#kopen") + LineEnd) && !OperationRunning && !m_quietExchange)
                            warn(K::K_ErrorComPort(Language) + (line.isEmpty() ? QString() : LineEnd + line));
                        return finish(2);
                    case ReplyText::LineVerdict::SendAgain:
                        // The continue ends the byte loop, as its condition no longer holds.
                        // Sending again for this reason does not use up a retry; only a time-out
                        // does.
                        next = SendAgain;
                        continue;
                    case ReplyText::LineVerdict::None:
                        break;
                    }
                } else {
                    line.append(c);
                }
                reply.append(c);
                // Keeps a line end ahead of the answer from matching the tail. For CR, LF, "OK",
                // CR and the tail CR, the first CR is dropped at once and the reply is complete
                // only after "OK".
                dropLeadingLineEnds(reply);
                if (reply.size() >= tail.size() && reply.endsWith(tail, Qt::CaseSensitive)) {
                    LastReply = reply;
                    result = 0;
                    return finish(result);
                }
            }
            if (next != Waiting)
                break;
            // Nothing is waiting now: the time-out is tested after every
            // batch, so a device that keeps talking without the tail still
            // times out.
            if (TransferAbort && askAbort())
                return failureEnd();
            // Gives the timer a chance to fire before its flag is read.
            platform::RunEvents(1);
            if (IsComTerminalTimeout) {
                if (retries <= 0) {
                    if (showTimeout)
                        warn(K::K_ErrorComTimeout(Language));
                    return finish(1);
                }
                // Two retries thus mean up to three sendings, each with the full time-out.
                --retries;
                next = Resend;
            }
        }
        platform::RunEvents(kSendAgainPauseMs);
    }
}

namespace ConsoleModule {

namespace {

// The device's numbered answers are told apart by their first four characters, three digits and
// the colon.
bool answerIs(const char *code) { return LastReply.left(4).compare(QLatin1String(code), Qt::CaseInsensitive) == 0; }

QString kopen(const QString &password)
{
    return QStringLiteral("at#kopen=\"") + password + QStringLiteral("\"") + LineEnd;
}

void showPortErrorWithReply()
{
    warn(K::K_ErrorComPort(Language) + (LastReply.isEmpty() ? QString() : QStringLiteral("\n") + LastReply));
}

} // namespace

namespace {

// The steps of opening console access; true only when the device has said
// that its console is open ("Console access unlocked" or "103:").
bool OpenConsoleAccess()
{
    WindowTerminal *window = WindowTerminalInstance();
    window->TerminalIsOpen = false;
    // Asks without a password first, as the console may already be open. An error line (2) is no
    // reason to stop here, only an abort, a port failure or a time-out is.
    int result = window->SendTerminalToDevice(QStringLiteral("at#kopen") + LineEnd, LineEnd, 2000, 0, true, false);
    if (result == -1 || result == 1)
        return false;
    if (ReplyText::Contains(LastReply, QStringLiteral("Console access unlocked")))
        return true;

    if (!ConsolePassword.isEmpty()) {
        ConsoleAccessOpen = true; // a device that took the password may have opened
        // The tail is a single CR, so the first line that is not empty completes the answer.
        result = window->SendTerminalToDevice(kopen(ConsolePassword), QString(kCr), 1500, 0, true, false);
        if (result == -1 || result == 1)
            return false;
        if (ReplyText::Contains(LastReply, QStringLiteral("Console permanently locked"))) {
            warn(K::K_ErrorPermanentlyLocked(Language));
            return false;
        }
        if (ReplyText::Contains(LastReply, QStringLiteral("Wrong pin"))) {
            warn(K::K_ErrorWrongPin(Language));
            return false;
        }
        if (ReplyText::Contains(LastReply, QStringLiteral("Console access unlocked")))
            return true;
    }

    platform::Beep();
    const QString typed = DeviceDialogs().consolePassword();
    if (typed.isEmpty())
        return false;

    // Number of times a "102:" answer is met by sending the password again. Each round waits 50 x
    // 20 ms, about one second, so the device gets about half a minute before the error is shown.
    int busy = 30;
    for (;;) {
        // Sending the typed password
        ConsoleAccessOpen = true;
        result = window->SendTerminalToDevice(kopen(typed), QString(kCr), 1500, 0, true, false);
        if (result == 1)
            return false;
        // These texts are looked for before the general test of the result, because an error line
        // (2) is also kept in LastReply and may carry them; they then get their own message.
        if (ReplyText::Contains(LastReply, QStringLiteral("Console permanently locked"))) {
            warn(K::K_ErrorPermanentlyLocked(Language));
            return false;
        }
        if (ReplyText::Contains(LastReply, QStringLiteral("Wrong pin"))) {
            warn(K::K_ErrorWrongPin(Language));
            return false;
        }
        // A confirmed abort or a port failure (-1) and an error line (2,
        // already shown by the exchange) leave the console locked.
        if (result != 0)
            return false;
        if (answerIs("102:")) {
            if (busy > 0) {
                --busy;
                for (int slice = 0; slice < 50; ++slice)
                    platform::RunEvents(20);
                continue;
            }
            showPortErrorWithReply();
            return false;
        }
        if (answerIs("003:")) {
            warn(K::K_ErrorSimMissing(Language));
            return false;
        }
        if (answerIs("103:")) {
            // The password is remembered only after this answer, so that the next opening can send
            // it without asking.
            ConsolePassword = typed;
            return true;
        }
        if (ReplyText::Contains(LastReply, QStringLiteral("Console access unlocked")))
            return true;
        // Records which of the two codes was asked for before the dialog below opens.
        if (answerIs("001:")) {
            PinPukRequest = QStringLiteral("1");
        } else if (answerIs("002:")) {
            PinPukRequest = QStringLiteral("2");
        } else {
            // An answer that does not say the console is open.
            showPortErrorWithReply();
            return false;
        }

        // PIN/PUK entry, until the device takes it or asks again
        bool passwordAgain = false;
        // Each turn shows the dialog once and sends what it left in PinPukCommand. "OK" leads back
        // to sending the typed password, "001:" or "002:" opens the dialog again with the new
        // request, and any other answer gives up.
        while (!passwordAgain) {
            PinPukMessage.clear();
            platform::Beep();
            DeviceDialogs().pinPuk();
            if (PinPukCommand.isEmpty())
                return false; // cancelled: the console stays locked
            result = window->SendTerminalToDevice(PinPukCommand + kCr, QString(kCr), 2500, 0, true, false);
            PinPukCommand.clear(); // sent once; never again without the user's confirming
            if (result != 0)
                return false;
            if (ReplyText::BeginsWith(LastReply, QStringLiteral("OK"))) {
                platform::RunEvents(1000);
                // The device gets the full number of "102:" rounds again after it has taken the
                // code.
                busy = 30;
                passwordAgain = true;
            } else if (answerIs("001:")) {
                PinPukRequest = QStringLiteral("1");
            } else if (answerIs("002:")) {
                PinPukRequest = QStringLiteral("2");
            } else {
                showPortErrorWithReply();
                return false;
            }
        }
    }
}

} // namespace

// A false result does not clear ConsoleAccessOpen: it is set as soon as a password is about to be
// sent and may stay set although the opening failed.
bool UnlockConsole()
{
    if (OpenConsoleAccess()) {
        ConsoleAccessOpen = true;
        return true;
    }
    return false;
}

// TraceOutputOn changes only when the exchange returns 0, so it keeps its value when the device
// did not confirm. TerminalIsOpen is down just for the exchange and gets its former value back
// whatever the result.
void TraceOff(bool echo)
{
    if (!TraceOutputOn || CurrentComPort.isEmpty() || TransferAbort)
        return;
    WindowTerminal *window = WindowTerminalInstance();
    const bool wasOpen = window->TerminalIsOpen;
    window->TerminalIsOpen = false;
    if (window->SendTerminalToDevice(QStringLiteral("at#troff") + LineEnd, QString(kCr), 1000, 0, false, echo) == 0)
        TraceOutputOn = false;
    window->TerminalIsOpen = wasOpen;
}

// Counterpart of TraceOff; it leaves TerminalIsOpen alone.
void TraceOn(bool echo)
{
    if (TraceOutputOn || TransferAbort || CurrentComPort.isEmpty())
        return;
    if (WindowTerminalInstance()->SendTerminalToDevice(QStringLiteral("at#tron") + LineEnd, QString(kCr), 1000, 0, false,
                                                       echo)
        == 0)
        TraceOutputOn = true;
}

QString GetDeviceCode()
{
    const int result =
        WindowTerminalInstance()->SendTerminalToDevice(QStringLiteral("at#dvc") + LineEnd, LineEnd, 2000, 0, true, false);
    // The prefix is five characters long, so mid(5) starts right after the colon. An empty text
    // stands both for a failed exchange and for a reply without a code.
    if (result == 0 && ReplyText::BeginsWith(LastReply, QStringLiteral("#DVC:")))
        return ReplyText::Trimmed(LastReply.mid(5));
    return QString();
}

// Returns 0 when the answer passes, 1 on a time-out, -1 on an abort or failed exchange, and 3 when
// the port does not open or no attempt gave an accepted answer.
int CheckDeviceGenuine()
{
    WindowTerminal *window = WindowTerminalInstance();
    int result = 3;
    // The upper bound is excluded, so both numbers lie from 100 to 999 and the challenge is always
    // six digits: 123 and 456 give "123456".
    const int first = int(QRandomGenerator::global()->bounded(100, 1000));
    const int second = int(QRandomGenerator::global()->bounded(100, 1000));
    const QString challenge = QString::number(first) + QString::number(second);
    if (CurrentComPort.isEmpty() || !window->OpenChosenPort()) {
        warn(K::K_ErrorCantOpenComPort(Language));
    } else {
        window->TerminalIsOpen = false;
        // The same challenge is sent up to three times. A wrong answer or an error line leads to
        // the next attempt after a pause, while a time-out or -1 ends the check at once.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const int sent = window->SendTerminalToDevice(QStringLiteral("at#hark=") + challenge + LineEnd, LineEnd,
                                                          1500, 0, false, false);
            if (sent == 1 || sent == -1) {
                result = sent;
                break;
            }
            if (sent == 0 && ReplyText::GenuineAnswerAccepted(DeviceCheckSetting, first, second, LastReply)) {
                result = 0;
                break;
            }
            if (attempt == 3)
                result = 3;
            else
                platform::RunEvents(300);
        }
    }
    // Reached on each path, because the loop is left by break and not by return; an early return
    // would skip it.
    window->ComboCOM()->setEnabled(true);
    return result;
}

int GetSimLockState()
{
    // Keeps the exchange from showing a message for an error line; the flag is still set on
    // return.
    OperationRunning = true;
    // The tail is the closing "OK", so the reply is complete with all its lines before the "SC"
    // entry is looked for.
    const int result = WindowTerminalInstance()->SendTerminalToDevice(QStringLiteral("at+clck?") + LineEnd,
                                                                      QStringLiteral("OK") + LineEnd, 1500, 0, false, false);
    if (result != 0)
        return result;
    if (ReplyText::Contains(LastReply, QStringLiteral("(\"SC\",0)"))) {
        SimPinLockOn = false;
        return 0;
    }
    if (ReplyText::Contains(LastReply, QStringLiteral("(\"SC\",1)"))) {
        SimPinLockOn = true;
        return 0;
    }
    // The reply holds neither state: SimPinLockOn keeps its old value, and the caller sees the
    // same result as for an error line.
    return 2;
}

} // namespace ConsoleModule
