/*
 * Runs a simulated device on the master side of a pseudo-terminal, driven by socket notifiers and
 * one timer. Received bytes are gathered into command lines or, after "at#config", into a bulk
 * text that ends with Ctrl-Z. A finished command is logged, checked against the pending faults and
 * carried out by an extension or a built-in handler. The answer is a list of pieces that joins one
 * queue, and the queue is sent in order, pausing for a piece's delay or while the terminal is
 * full. Closing the terminal drops whatever is still queued or half received.
 */
#include "tools/devsim/DeviceSimulator.h"

#include "tools/devsim/PseudoTerminal.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace devsim {

namespace {

const char kLineEnd[] = "\r\n";
const char kCtrlZ = 26;

bool startsWithCi(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The text between the first and the last double quote, or the text after
// the "=" when it holds no pair of quotes.
QString quotedArgument(const QString &argument)
{
    const int first = argument.indexOf(QLatin1Char('"'));
    const int last = argument.lastIndexOf(QLatin1Char('"'));
    // A single quote mark makes both positions equal, so the argument comes back whole. Since the
    // last mark is the closing one, marks inside the text survive: "S001,a"b" gives S001,a"b.
    if (first < 0 || last <= first)
        return argument;
    return argument.mid(first + 1, last - first - 1);
}

} // namespace

QString DeviceSimulator::BulkData() { return QStringLiteral("<bulk data>"); }

DeviceSimulator::DeviceSimulator(QObject *parent) : QObject(parent)
{
    m_sendTimer = new QTimer(this);
    m_sendTimer->setSingleShot(true);
    // The timeout re-enters pump, which then sends the piece whose delay has just run out.
    connect(m_sendTimer, &QTimer::timeout, this, &DeviceSimulator::pump);
}

// Runs while the notifiers still exist, so they are gone before their descriptor is closed; left
// to QObject's own child cleanup, they would outlive it.
DeviceSimulator::~DeviceSimulator() { closeTerminal(); }

bool DeviceSimulator::start(QString *error)
{
    // A second call keeps the open terminal and its path, so a program already connected is not
    // disturbed.
    if (isRunning())
        return true;
    PseudoTerminal terminal;
    if (!OpenPseudoTerminal(&terminal, error)) {
        closeTerminal();
        return false;
    }
    // Both descriptors belong to this object from here on and are closed in closeTerminal.
    m_master = terminal.master;
    m_slaveKeeper = terminal.slaveKeeper;
    m_portPath = terminal.slavePath;

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &DeviceSimulator::onReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // A terminal can take bytes nearly all the time, so an enabled write notifier would fire
    // without pause. flushPending turns it on just while bytes are left over.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &DeviceSimulator::onWritable);
    return true;
}

void DeviceSimulator::stop() { closeTerminal(); }

void DeviceSimulator::hangUp()
{
    // Noted before closing, because closeTerminal resets the descriptor that isRunning looks at.
    // The signal therefore comes once per open terminal, and stop() does not send it.
    const bool wasRunning = isRunning();
    closeTerminal();
    if (wasRunning)
        emit lineDropped();
}

// Can be called repeatedly: null pointers and -1 mark what is already gone. It resets the state of
// the line, so a later start() begins in command mode with empty buffers, while records, console
// and SIM state, faults and the log of received commands are kept.
void DeviceSimulator::closeTerminal()
{
    // The notifiers go before the descriptors, since a notifier must not watch a number that is
    // closed or already reused for another file.
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_sendTimer)
        m_sendTimer->stop();
    m_queue.clear();
    m_pendingWrite.clear();
    m_line.clear();
    m_bulk = false;
    m_bulkLine.clear();
    m_bulkRaw.clear();
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    m_slaveKeeper = -1;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

// The lower-case key lets "Orvel" and "orvel" share one configuration; a model named for the first
// time gets an empty one.
Configuration &DeviceSimulator::configuration(const QString &model) { return m_configurations[model.toLower()]; }

void DeviceSimulator::setRefusedRecords(const QStringList &ids)
{
    // The new list replaces the old one. IDs are kept in upper case because RecordIdOf returns
    // them that way.
    m_refused.clear();
    for (const QString &id : ids)
        m_refused.insert(id.toUpper());
}

void DeviceSimulator::setEchoOverride(const QString &id, const QString &echo) { m_echoOverrides.insert(id.toUpper(), echo); }

int DeviceSimulator::receivedCount(const QString &prefix) const
{
    int count = 0;
    for (const QString &command : m_received) {
        if (command.startsWith(prefix, Qt::CaseInsensitive))
            ++count;
    }
    return count;
}

// Reads until nothing is left, so the master descriptor must be non-blocking; otherwise the last
// read would hold up the whole event loop.
void DeviceSimulator::onReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i) {
                feed(buffer[i]);
                // A byte can complete a command whose fault, or a slot on commandReceived, closes
                // the terminal. The rest of the buffer belongs to the dead line and is dropped.
                if (!isRunning())
                    return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return; // EAGAIN, or nothing more to read
    }
}

// Sorts one byte into the command line or the bulk text. Lines end at CR and LF is skipped, so CR
// and CR LF work alike. The mode is checked for each byte, so text that arrives in the same read
// as "at#config" and its CR already counts as bulk text.
void DeviceSimulator::feed(char byte)
{
    if (m_bulk) {
        m_bulkRaw.append(byte);
        if (byte == kCtrlZ) {
            // A last record without CR is still stored, and before bulkComplete, so its echo
            // precedes "#CONFIG=OK".
            if (!m_bulkLine.isEmpty())
                bulkLineComplete(QString::fromLatin1(m_bulkLine));
            m_bulkLine.clear();
            bulkComplete();
        } else if (byte == '\r') {
            bulkLineComplete(QString::fromLatin1(m_bulkLine));
            m_bulkLine.clear();
        } else if (byte != '\n') {
            m_bulkLine.append(byte);
        }
        return;
    }
    if (byte == '\r') {
        const QString command = QString::fromLatin1(m_line).trimmed();
        // Emptied before the command is carried out, so the next line starts from nothing.
        m_line.clear();
        if (!command.isEmpty())
            commandComplete(command);
    } else if (byte != '\n') {
        m_line.append(byte);
    }
}

void DeviceSimulator::commandComplete(const QString &command)
{
    // Logging and echo come before the fault check, so a command that a fault leaves unanswered
    // still counts as received and is still echoed.
    m_received.append(command);
    emit commandReceived(command);
    if (m_echoCommands)
        enqueue({line(command)});
    Fault fault;
    if (takeFault(command, &fault)) {
        // Execution is passed as a function so that a fault can leave the command undone instead
        // of merely hiding its answer.
        answerWithFault(fault, [&] { return execute(command); });
        return;
    }
    enqueue(execute(command));
}

bool DeviceSimulator::takeFault(const QString &command, Fault *taken)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        Fault &fault = m_faults[i];
        // A fault without a command matches any command line but not the end of a bulk text, which
        // has to be named.
        const bool matches = fault.command.isEmpty() ? command != BulkData()
                                                     : command.startsWith(fault.command, Qt::CaseInsensitive);
        if (!matches)
            continue;
        *taken = fault;
        // A count of 2 becomes 1 and the fault stays; 1 becomes 0 and it is removed. Zero or below
        // is not counted down and lasts until clearFaults. The copy was taken first because
        // removeAt ends the life of the referenced entry.
        if (fault.times > 0 && --fault.times == 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

void DeviceSimulator::answerWithFault(const Fault &fault, const std::function<Answer()> &normal)
{
    switch (fault.kind) {
    case Fault::Silence:
        return;
    case Fault::Busy:
        enqueue({line(QStringLiteral("+CME ERROR: %1").arg(fault.code))});
        return;
    case Fault::ErrorLine:
        enqueue({line(fault.text)});
        return;
    case Fault::Reply:
        enqueue({Piece{fault.text}});
        return;
    default:
        // The remaining kinds do carry out the command and change only how its answer is sent.
        // That includes Split with a text of its own, where the real answer is built and then
        // replaced.
        enqueue(shaped(fault, normal()));
        return;
    }
}

DeviceSimulator::Answer DeviceSimulator::shaped(const Fault &fault, const Answer &answer)
{
    Answer out;
    switch (fault.kind) {
    case Fault::Garbage:
        out.append(Piece{fault.text.isEmpty() ? QByteArray("~\xff\x80#?*\r\n") : fault.text});
        out += answer;
        return out;
    case Fault::LfOnly:
        for (Piece piece : answer) {
            // The pair has to go first: "OK\r\n" becomes "OK\n", while replacing single CRs first
            // would give "OK\n\n".
            piece.bytes.replace("\r\n", "\n");
            piece.bytes.replace('\r', '\n');
            out.append(piece);
        }
        return out;
    case Fault::Split: {
        // At least 1, since a step of 0 would never get past the first byte.
        const int size = qMax(1, fault.pieceSize);
        const Answer whole = fault.text.isEmpty() ? answer : Answer{Piece{fault.text}};
        for (const Piece &piece : whole) {
            // With a size of 3, "OK\r\n" goes out as "OK\r" and "\n". The first part of a piece
            // keeps that piece's own delay if it has one; the others wait pieceDelayMs.
            for (int at = 0; at < piece.bytes.size(); at += size)
                out.append(Piece{piece.bytes.mid(at, size), at == 0 && piece.delayMs > 0 ? piece.delayMs : fault.pieceDelayMs});
        }
        return out;
    }
    case Fault::HangUp: {
        // Joined first, so that the half is taken of the whole answer: "OK\r\n" is cut to "OK".
        // The delays of the single pieces are lost, and the line drops pieceDelayMs later.
        QByteArray all;
        for (const Piece &piece : answer)
            all += piece.bytes;
        out.append(Piece{all.left(all.size() / 2)});
        out.append(Piece{QByteArray(), fault.pieceDelayMs, true});
        return out;
    }
    default:
        return answer;
    }
}

DeviceSimulator::Piece DeviceSimulator::line(const QByteArray &text, int delayMs)
{
    return Piece{text + kLineEnd, delayMs};
}

DeviceSimulator::Piece DeviceSimulator::line(const QString &text, int delayMs) { return line(text.toLatin1(), delayMs); }

DeviceSimulator::Answer DeviceSimulator::execute(const QString &command)
{
    const Piece ok = line(QByteArray("OK"));
    const QString lower = command.toLower();
    const int equals = command.indexOf(QLatin1Char('='));
    const QString argument = equals >= 0 ? command.mid(equals + 1) : QString();

    // Extensions are asked in the order they were added and before the built-in commands, so they
    // can replace one. The first to return true ends the search, and an empty list then means no
    // answer at all.
    for (const CommandExtension &extension : m_extensions) {
        QList<QByteArray> lines;
        if (extension(command, &lines)) {
            Answer out;
            for (const QByteArray &text : lines)
                out.append(line(text));
            return out;
        }
    }
    if (lower == QLatin1String("at#troff")) {
        m_traceOn = false;
        return {line(QByteArray("106: TRACE OFF"))};
    }
    if (lower == QLatin1String("at#tron")) {
        m_traceOn = true;
        return {line(QByteArray("105: TRACE ON"))};
    }
    if (lower == QLatin1String("at#dvc?"))
        return {line(QStringLiteral("#DVC: %1").arg(m_model))};
    if (startsWithCi(command, "at#kopen="))
        return openConsole(argument);
    if (lower == QLatin1String("at#kend")) {
        m_consoleOpen = false;
        return {ok};
    }
    if (startsWithCi(command, "at#cpin="))
        return enterSimCode(argument);
    if (lower == QLatin1String("at#ver?"))
        return {line(QStringLiteral("Software Version: %1").arg(m_firmwareVersion))};
    if (lower == QLatin1String("at+cfun?"))
        return {line(QByteArray(m_poweredOff ? "+CFUN: 0" : "+CFUN: 1")), ok};
    if (startsWithCi(command, "at#tool=")) {
        m_toolVersion = argument;
        return {ok};
    }
    if (startsWithCi(command, "at+cpbs=")) {
        // The phone book's used count is the number of records on page S of the current model.
        const int used = configuration().page(QLatin1Char('S')).size();
        return {line(QStringLiteral("+CPBS: \"SM\",%1,%2").arg(used).arg(m_phonebookCapacity)), ok};
    }
    if (startsWithCi(command, "at#tcpush=")) {
        m_pushMode = argument.trimmed() == QLatin1String("1");
        return {ok};
    }
    if (startsWithCi(command, "at+cala="))
        return {ok};
    if (lower == QLatin1String("at+cpof")) {
        // Only a flag that "at+cfun?" reports: the device goes on answering commands afterwards.
        m_poweredOff = true;
        return {ok};
    }

    // Just these commands touch the records and need an open console; the ones handled above also
    // work while it is locked.
    const bool needsConsole = startsWithCi(command, "at#read=") || startsWithCi(command, "at#write=")
        || lower == QLatin1String("at#config");
    if (needsConsole && !m_consoleOpen)
        return {line(QByteArray("ERROR 110: CONSOLE LOCKED"))};
    if (startsWithCi(command, "at#read="))
        return readPage(argument);
    if (startsWithCi(command, "at#write="))
        return write(argument);
    if (lower == QLatin1String("at#config")) {
        // From the next byte on, feed collects bulk text. A fault that keeps this command from
        // being carried out leaves the mode off, and the text that follows is then read as
        // commands.
        m_bulk = true;
        m_bulkLine.clear();
        m_bulkRaw.clear();
        return {line(QByteArray("CONNECT"))};
    }
    return {line(QByteArray("ERROR"))};
}

DeviceSimulator::Answer DeviceSimulator::readPage(const QString &argument)
{
    const QString letter = quotedArgument(argument).trimmed().toUpper();
    // The size test is needed because contains() is true for an empty string. A valid page without
    // records answers with "OK" alone.
    if (letter.size() != 1 || !Configuration::PageOrder().contains(letter))
        return {line(QByteArray("ERROR"))};
    Answer out;
    for (const QString &record : configuration().page(letter.at(0)))
        out.append(line(QStringLiteral("#READ=\"%1\"").arg(record), m_progressDelayMs));
    out.append(line(QByteArray("OK")));
    return out;
}

DeviceSimulator::Answer DeviceSimulator::write(const QString &argument)
{
    // The content decides the action: a page letter clears the page, a bare record ID removes that
    // record, and a record ID with fields is stored.
    const QString content = quotedArgument(argument);
    const QString upper = content.toUpper();
    if (content.size() == 1 && Configuration::PageOrder().contains(upper)) {
        configuration().clearPage(upper.at(0));
        Answer out;
        // With 5 dots the program receives "....." and a line end, then "OK"; each dot waits for
        // the progress delay.
        for (int i = 0; i < m_pageClearDots; ++i)
            out.append(Piece{QByteArray("."), m_progressDelayMs});
        out.append(Piece{QByteArray(kLineEnd)});
        out.append(line(QByteArray("OK")));
        return out;
    }
    // Tested before setRecord, which would otherwise be handed the bare ID as a record line.
    // Removing a record that does not exist gets the same answer.
    if (Configuration::IsRecordId(content)) {
        configuration().removeRecord(content);
        return {line(QStringLiteral("#WRITE=\"%1\"").arg(content)), line(QByteArray("OK"))};
    }
    if (!configuration().setRecord(content))
        return {line(QByteArray("ERROR"))};
    return {line(QStringLiteral("#WRITE=\"%1\"").arg(content)), line(QByteArray("OK"))};
}

DeviceSimulator::Answer DeviceSimulator::openConsole(const QString &argument)
{
    if (m_permanentlyLocked)
        return {line(QByteArray("ERROR: Console permanently locked"))};
    if (quotedArgument(argument) != m_consolePassword) {
        ++m_wrongPasswords;
        // With a limit of 20, the first 19 wrong passwords in a row get the ordinary reply and the
        // 20th locks the console. After that even the right password is refused. Below the limit,
        // a wrong password does not close a console that is already open.
        if (m_wrongPasswords >= m_wrongPasswordLimit) {
            m_permanentlyLocked = true;
            m_consoleOpen = false;
            return {line(QByteArray("ERROR: Console permanently locked"))};
        }
        return {line(m_wrongPasswordReply)};
    }
    m_wrongPasswords = 0;
    m_consoleOpen = true;
    // The console is open in all three cases; a SIM that still wants a code just changes the line
    // that says so.
    switch (m_simState) {
    case SimState::PinWanted: return {line(QByteArray("001: SIM PIN"))};
    case SimState::PukWanted: return {line(QByteArray("002: SIM PUK"))};
    case SimState::Ready: break;
    }
    return {line(QByteArray("103: CONSOLE OPEN"))};
}

DeviceSimulator::Answer DeviceSimulator::enterSimCode(const QString &argument)
{
    const QString code = quotedArgument(argument);
    switch (m_simState) {
    case SimState::Ready:
        return {line(QByteArray("OK"))};
    case SimState::PinWanted:
        if (code == m_simPin) {
            m_simState = SimState::Ready;
            return {line(QByteArray("OK"))};
        }
        return {line(QByteArray("001: SIM PIN"))};
    case SimState::PukWanted: {
        // Expects the PUK and a new PIN, as in "12345678,4321", and makes the new PIN the valid
        // one. Wrong codes are not counted here, so the SIM stays in its state however many are
        // sent.
        const QStringList parts = code.split(QLatin1Char(','));
        if (parts.size() == 2 && parts.at(0) == m_simPuk && !parts.at(1).isEmpty()) {
            m_simPin = parts.at(1);
            m_simState = SimState::Ready;
            return {line(QByteArray("OK"))};
        }
        return {line(QByteArray("002: SIM PUK"))};
    }
    }
    return {line(QByteArray("ERROR"))};
}

void DeviceSimulator::bulkLineComplete(const QString &text)
{
    const QString record = text.trimmed();
    if (record.isEmpty())
        return;
    const QString id = Configuration::RecordIdOf(record);
    // A refused record gets no error line; the sender can tell by the missing echo.
    if (id.isEmpty() || m_refused.contains(id))
        return;
    configuration().setRecord(record);
    // An override changes the echo alone: the record is stored as it was sent.
    enqueue({line(QStringLiteral("#WRITE=\"%1\"").arg(m_echoOverrides.value(id, record)))});
}

void DeviceSimulator::bulkComplete()
{
    // Command mode is back before the signal and the answer go out, so whatever follows Ctrl-Z is
    // read as a command.
    m_bulk = false;
    const QString raw = QString::fromLatin1(m_bulkRaw);
    m_bulkRaw.clear();
    m_received.append(raw);
    emit commandReceived(raw);
    const Answer normal{line(QByteArray("#CONFIG=OK"))};
    Fault fault;
    // The records were stored line by line as they arrived, so a fault at this point affects the
    // closing answer and not the data.
    if (takeFault(BulkData(), &fault)) {
        answerWithFault(fault, [&] { return normal; });
        return;
    }
    enqueue(normal);
}

void DeviceSimulator::enqueue(const Answer &answer)
{
    m_queue += answer;
    pump();
}

// Sends queued pieces in order until one has to wait. It stops while the timer runs or bytes are
// still unwritten, so an answer queued meanwhile cannot overtake an earlier one; the timer or
// onWritable calls it again.
void DeviceSimulator::pump()
{
    while (isRunning() && !m_sendTimer->isActive() && m_pendingWrite.isEmpty() && !m_queue.isEmpty()) {
        Piece &head = m_queue.first();
        if (head.delayMs > 0) {
            m_sendTimer->start(head.delayMs);
            // Cleared so that the call after the timeout sends the piece instead of waiting for it
            // once more.
            head.delayMs = 0;
            return;
        }
        // Taken out by value, because hangUp clears the queue.
        const Piece piece = m_queue.takeFirst();
        if (piece.hangUp) {
            hangUp();
            return;
        }
        m_pendingWrite += piece.bytes;
        flushPending();
    }
}

void DeviceSimulator::flushPending()
{
    while (!m_pendingWrite.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_pendingWrite.constData(), size_t(m_pendingWrite.size()));
        if (n > 0) {
            // A write may take part of the bytes; the rest moves to the front for the next try.
            m_pendingWrite.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // the terminal is full: wait until it can take more
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pendingWrite.isEmpty());
}

void DeviceSimulator::onWritable()
{
    flushPending();
    // The queue moves on once the held-back piece is fully written.
    if (m_pendingWrite.isEmpty())
        pump();
}

} // namespace devsim
