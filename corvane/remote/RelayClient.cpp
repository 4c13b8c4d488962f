/*
 * Talks to the relay over the main window's single socket and runs events while it waits, so that
 * the socket can make progress. RelayLogin tries the configured ports in ascending order and
 * leaves the socket connected on success. RelayUpload needs that open connection; it drops stale
 * input, writes one line and reads the reply through RelayAnswer. Because the calls share the
 * socket, a new login or RelayClose ends whatever session was open.
 */
#include "corvane/remote/RelayClient.h"

#include "corvane/remote/RelayRules.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RemoteSettings.h"
#include "corvane/remote/WebAnswers.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <algorithm>

namespace K = ModuleDynamicConstant;

namespace {

constexpr char EOT = 4, DLE = 16, NAK = 21, EM = 25;
// In ticks of a sixtieth of a second: 1 s to connect, 1.2 s for the login reply, 2 s for the
// answer to an upload.
constexpr int ConnectTicks = 60, LoginTicks = 72, AnswerTicks = 120;

// The platform's tick clock: 60 ticks a second.
qint64 ticks(const QElapsedTimer &clock) { return clock.elapsed() * 60 / 1000; }

// Whether a wait that has lasted so long is over: its time is up, or the
// program is ending (its waits then return at once, and nothing more can
// arrive).
bool waitOver(const QElapsedTimer &clock, int ticksToWait)
{
    return ticks(clock) > ticksToWait || platform::ProgramEnding();
}

// Closing here keeps the rule that a text beginning "ERROR:" means no open connection. It holds
// even for arguments refused before any port is tried: a session open from earlier ends too.
QString failLogin(const QString &error)
{
    RelayClose();
    return error;
}

} // namespace

void RelayClose()
{
    if (!HasWindowMain())
        return;
    QTcpSocket *socket = WindowMainInstance()->TCPSocketV500();
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close();
    // Whatever is buffered in either direction goes with it.
    socket->abort();
}

QString RelayLogin(const QString &webId, const QString &password)
{
    // With commas, control characters and codes above 255 refused here, the login line splits into
    // exactly three fields and toLatin1 loses nothing.
    if (webId.size() < 3 || webId.size() > 29 || password.isEmpty() || !IsRelayLoginField(webId)
        || !IsRelayLoginField(password))
        return failLogin(QStringLiteral("ERROR:100 BAD ARGUMENTS"));

    const RemoteServiceSettings settings = ReadRemoteServiceSettings();
    QList<quint16> ports = settings.relayPorts;
    std::sort(ports.begin(), ports.end());
    QTcpSocket *socket = WindowMainInstance()->TCPSocketV500();
    const QByteArray loginLine = (webId + QLatin1Char(',') + password + QLatin1Char(',')
                                  + RelayChecksum(webId + password) + QLatin1Char('\n'))
                                     .toLatin1();

    for (const quint16 port : ports) {
        if (platform::ProgramEnding())
            break;
        RelayClose();
        socket->connectToHost(settings.relayHost, port);
        QElapsedTimer clock;
        clock.start();
        // connectToHost leaves the unconnected state when it starts, so finding that state here
        // means the attempt has failed, and the next port is tried without using up the time.
        while (socket->state() != QAbstractSocket::ConnectedState) {
            if (socket->state() == QAbstractSocket::UnconnectedState || waitOver(clock, ConnectTicks))
                break;
            platform::RunEvents(2);
        }
        if (socket->state() != QAbstractSocket::ConnectedState)
            continue;

        socket->write(loginLine);
        clock.restart();
        QByteArray reply;
        bool nextPort = false;
        while (!nextPort) {
            platform::RunEvents(2);
            if (socket->bytesAvailable() > 0) {
                reply += socket->readAll();
                // An oversized reply gives up this port, not the login: the break leaves the
                // waiting loop and the next port is tried.
                if (reply.size() > RelayMaxReplyBytes)
                    break;
                // Only the last byte received so far is tested, so a reply that comes in pieces
                // keeps growing until a piece ends with a control byte.
                switch (reply.back()) {
                case EOT: {
                    const QString text = RelayLoginReplyText(reply);
                    // The relay's own refusal ends the session like the others.
                    if (text.startsWith(QLatin1String("ERROR:")))
                        RelayClose();
                    return text;
                }
                case DLE: return failLogin(QStringLiteral("ERROR:16 DLE"));
                case NAK: return failLogin(QStringLiteral("ERROR:21 NAK"));
                // The continue belongs to the while loop, whose condition then ends it; a break
                // would only leave the switch and go on waiting.
                case EM: nextPort = true; continue;
                default: break;
                }
            }
            platform::RunEvents(20);
            if (waitOver(clock, LoginTicks))
                nextPort = true;
        }
    }
    return failLogin(QStringLiteral("ERROR:103 PORTs NOT AVAILABLE"));
}

void DiscardRelayInput(QTcpSocket *socket)
{
    // What has reached the machine is taken in first, then dropped.
    platform::RunEvents(2);
    socket->readAll();
}

QByteArray RelayAnswer(QTcpSocket *socket, int ticksToWait)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray answer;
    for (;;) {
        platform::RunEvents(2);
        if (socket->bytesAvailable() > 0) {
            answer += socket->readAll();
            if (RelayAnswerEnded(answer))
                return answer;
        } else {
            // The link is checked only when nothing is buffered, so bytes that came in before it
            // dropped are still read.
            if (socket->state() != QAbstractSocket::ConnectedState)
                return answer;
            platform::RunEvents(2);
        }
        if (waitOver(clock, ticksToWait))
            return answer;
    }
}

int RelayUpload()
{
    QTcpSocket *socket = WindowMainInstance()->TCPSocketV500();
    if (socket->state() != QAbstractSocket::ConnectedState) {
        platform::Beep();
        return RelayNotConnected;
    }
    DiscardRelayInput(socket);
    QString text = MainModule::ConfigText;
    // The whole configuration travels as one line: CR becomes VT, and a
    // line feed (which no record holds) is not sent, so that it cannot end
    // the line early.
    text.replace(QChar(13), QChar(11)).remove(QChar(10));
    socket->write(QByteArray("$") + text.toLatin1() + QByteArray("\n"));
    const QByteArray answer = RelayAnswer(socket, AnswerTicks);
    if (answer.isEmpty())
        return RelayNoAnswer;
    // An answer cut short by the time limit is not empty but lacks EOT, so it counts as
    // RelayOtherAnswer, not as RelayNoAnswer.
    return answer.endsWith(char(EOT)) ? RelayOk : RelayOtherAnswer;
}

QString RelayLoginFailureText(const QString &reply)
{
    const QString language = MainModule::Language;
    QString words;
    switch (RelayLoginFailureOf(reply, &words)) {
    case RelayLoginFailure::None: return QString();
    case RelayLoginFailure::NoAnswer: return K::KErrorComTimeout(language);
    case RelayLoginFailure::UnknownDevice: return K::KErrorDeviceUnknown(language);
    case RelayLoginFailure::BadPassword: return K::KWebErrorBadPassword(language);
    case RelayLoginFailure::RelayWords: return words;
    }
    return K::KErrorDeviceUnknown(language);
}
