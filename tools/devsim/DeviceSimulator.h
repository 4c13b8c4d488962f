#pragma once

#include "tools/devsim/Configuration.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace devsim {

// A fault the simulated device shows on demand. It applies to the next
// `times` command lines that begin with `command` (compared without regard
// to case; empty: any command line); -1 applies it for good. A fault naming
// DeviceSimulator::BulkData applies to the answer that closes a bulk text.
struct Fault {
    enum Kind {
        Silence,   // no answer at all; the command is not carried out
        Busy,      // "+CME ERROR: <code>" instead of the answer
        ErrorLine, // `text` as the only answer line
        Reply,     // `text` sent as it stands (line ends included) instead of the answer
        Garbage,   // `text` (or a little noise) sent before the answer
        LfOnly,    // the answer with LF alone as line end
        Split,     // the answer (or `text`, when given) in pieces of `pieceSize` bytes, `pieceDelayMs` apart
        HangUp,    // the first half of the answer, then the line goes dead
    };
    Kind kind = Silence;
    QString command;
    int times = 1;
    QByteArray text;
    int code = 515;
    int pieceSize = 1;
    int pieceDelayMs = 40;
};

// A device on a pseudo-terminal that answers the AT command set the
// configuration program and the console program speak. It runs on the event
// loop of the thread that made it (a socket notifier on the terminal's master
// side), so a program waiting with processEvents drives it in-process.
class DeviceSimulator : public QObject {
    Q_OBJECT
public:
    enum class SimState { Ready, PinWanted, PukWanted };

    // The pseudo-command a fault names to act on the end of a bulk text.
    static QString BulkData();

    explicit DeviceSimulator(QObject *parent = nullptr);
    ~DeviceSimulator() override;

    // Opens the pseudo-terminal; portPath() then names its device file.
    bool start(QString *error = nullptr);
    // Closes the terminal; the port path stops existing.
    void stop();
    // The line goes dead as when the cable is pulled (same as stop()).
    void hangUp();
    bool isRunning() const { return m_master >= 0; }
    QString portPath() const { return m_portPath; }

    // The device model ("Orvel", "Fenna", "Quenda", "Ilvar"); each model
    // keeps a configuration of its own, the current one is served.
    QString model() const { return m_model; }
    void setModel(const QString &model) { m_model = model; }
    Configuration &configuration() { return configuration(m_model); }
    Configuration &configuration(const QString &model);

    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }

    // Console: locked until opened with the console password.
    void setConsolePassword(const QString &password) { m_consolePassword = password; }
    void setConsoleOpen(bool open) { m_consoleOpen = open; }
    bool consoleOpen() const { return m_consoleOpen; }
    bool consolePermanentlyLocked() const { return m_permanentlyLocked; }
    int wrongPasswordCount() const { return m_wrongPasswords; }
    // Wrong passwords in a row after which the console locks for good.
    void setWrongPasswordLimit(int limit) { m_wrongPasswordLimit = limit; }
    // The answer line to a wrong console password.
    void setWrongPasswordReply(const QByteArray &line) { m_wrongPasswordReply = line; }

    bool traceOn() const { return m_traceOn; }
    void setTraceOn(bool on) { m_traceOn = on; }
    bool poweredOff() const { return m_poweredOff; }
    void setPoweredOff(bool off) { m_poweredOff = off; }
    bool pushMode() const { return m_pushMode; }
    QString reportedToolVersion() const { return m_toolVersion; }

    // SIM: its state and codes, and the size of its phone book.
    SimState simState() const { return m_simState; }
    void setSimState(SimState state) { m_simState = state; }
    void setSimCodes(const QString &pin, const QString &puk)
    {
        m_simPin = pin;
        m_simPuk = puk;
    }
    QString simPin() const { return m_simPin; }
    void setPhonebookCapacity(int capacity) { m_phonebookCapacity = capacity; }

    // Bulk write: records the device refuses (not stored, not echoed), and
    // echoes that differ from the line sent.
    void setRefusedRecords(const QStringList &ids);
    void setEchoOverride(const QString &id, const QString &echo);
    void clearEchoOverrides() { m_echoOverrides.clear(); }

    // Pause before each progress item ("." of a page clear, "#READ=" line).
    void setProgressDelay(int ms) { m_progressDelayMs = ms; }
    // How many "." a page clear sends.
    void setPageClearDots(int dots) { m_pageClearDots = dots; }
    // Whether command lines are echoed back as a modem in echo mode does.
    void setEchoCommands(bool on) { m_echoCommands = on; }

    // Further commands answered outside this class: an extension returns
    // true and the answer's lines (without line ends) for a command it owns.
    using CommandExtension = std::function<bool(const QString &command, QList<QByteArray> *lines)>;
    void addCommandExtension(CommandExtension extension) { m_extensions.append(std::move(extension)); }

    void addFault(const Fault &fault) { m_faults.append(fault); }
    void clearFaults() { m_faults.clear(); }
    int pendingFaults() const { return m_faults.size(); }

    // Every command line received, without its CR; a bulk text as one
    // entry, its Ctrl-Z included.
    QStringList receivedCommands() const { return m_received; }
    // How many received lines begin with prefix (without regard to case).
    int receivedCount(const QString &prefix) const;
    void clearReceived() { m_received.clear(); }

signals:
    void commandReceived(const QString &command);
    void lineDropped();

private:
    struct Piece {
        QByteArray bytes;
        int delayMs = 0;
        bool hangUp = false;
    };
    using Answer = QList<Piece>;

    void onReadable();
    void onWritable();
    void feed(char byte);
    void commandComplete(const QString &command);
    void bulkLineComplete(const QString &line);
    void bulkComplete();
    // Takes the first fault that applies to command, using up one of its times.
    bool takeFault(const QString &command, Fault *taken);
    void answerWithFault(const Fault &fault, const std::function<Answer()> &normal);
    Answer execute(const QString &command);
    Answer readPage(const QString &argument);
    Answer write(const QString &argument);
    Answer openConsole(const QString &argument);
    Answer enterSimCode(const QString &argument);
    static Answer shaped(const Fault &fault, const Answer &answer);
    static Piece line(const QByteArray &text, int delayMs = 0);
    static Piece line(const QString &text, int delayMs = 0);
    void enqueue(const Answer &answer);
    void pump();
    void flushPending();
    void closeTerminal();

    int m_master = -1;
    int m_slaveKeeper = -1;
    QString m_portPath;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QTimer *m_sendTimer = nullptr;
    QList<Piece> m_queue;
    QByteArray m_pendingWrite;

    QByteArray m_line;
    bool m_bulk = false;
    QByteArray m_bulkLine;
    QByteArray m_bulkRaw;

    QString m_model = QStringLiteral("Orvel");
    QMap<QString, Configuration> m_configurations;
    QString m_firmwareVersion = QStringLiteral("05.12");
    QString m_consolePassword = QStringLiteral("1234");
    bool m_consoleOpen = false;
    bool m_permanentlyLocked = false;
    int m_wrongPasswords = 0;
    int m_wrongPasswordLimit = 20;
    QByteArray m_wrongPasswordReply = "109: Wrong pin";
    bool m_traceOn = true;
    bool m_poweredOff = false;
    bool m_pushMode = false;
    QString m_toolVersion;
    SimState m_simState = SimState::Ready;
    QString m_simPin = QStringLiteral("0000");
    QString m_simPuk = QStringLiteral("12345678");
    int m_phonebookCapacity = 250;
    QSet<QString> m_refused;
    QMap<QString, QString> m_echoOverrides;
    int m_progressDelayMs = 0;
    int m_pageClearDots = 5;
    bool m_echoCommands = false;

    QList<Fault> m_faults;
    QStringList m_received;
    QList<CommandExtension> m_extensions;
};

} // namespace devsim
