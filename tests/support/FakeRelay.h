#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

// A stand-in for the legacy relay on loopback, listening on two ports. It
// reads LF-ended lines: a login "WebID,password,checksum" (answered with
// the device's model line, its record lines separated by CR and EOT; DLE
// for an unknown Web ID, NAK for a wrong password or checksum), "$" with a
// whole configuration (EOT) and "!" with a command (ACK). Faults on demand.
class FakeRelay : public QObject {
public:
    enum class Fault {
        None,
        LoginEM,       // the login is answered EM (on the ports chosen below)
        LoginSilent,   // the login is not answered
        CommandCAN,    // commands are answered CAN
        CommandOther,  // commands are answered with another byte
        CommandSilent, // commands are not answered
        UploadOther,   // uploads are answered with another byte
        ErrorReply,    // the login is answered with "ERROR:<text>" and EOT
        AnswerSplit,   // uploads and commands are answered "QUEUED" and their byte,
                       // in two segments 150 ms apart
        CommandLate,   // uploads and commands are answered after 2.5 s, beyond the client's wait
    };

    FakeRelay();
    ~FakeRelay() override;

    quint16 port(int index) const;

    // reply: model line and record lines separated by CR, without EOT. A
    // device already known by the Web ID is replaced.
    void addDevice(const QString &webId, const QString &password, const QByteArray &reply);
    // The fault for the ports whose bit is set in portMask (1 first, 2 second).
    void setFault(Fault fault, int portMask = 3, const QByteArray &errorText = {});
    // The login reply is sent in this many pieces.
    void setReplyPieces(int pieces) { m_pieces = pieces; }
    // From now on the control byte that ends each answer (login reply,
    // refusal, upload and command answers) comes alone, this many ms after
    // the rest; 0 sends it with the rest.
    void setEndByteDelay(int ms) { m_endByteDelayMs = ms; }
    // Closes every open connection, as a relay that drops its clients.
    void dropConnections();

    QList<QByteArray> loginLines;
    QList<QByteArray> uploads;  // without "$" and LF
    QList<QByteArray> commands; // without "!" and LF
    QList<quint16> loginPorts;
    // How many late answers (CommandLate) have gone out.
    int lateAnswersSent = 0;

private:
    void serve(QTcpSocket *socket, int portIndex);
    void handleLine(QTcpSocket *socket, int portIndex, const QByteArray &line);
    // Writes an answer to an upload or a command as the fault wants it.
    void answerLine(QTcpSocket *socket, Fault fault, char byte);
    // Writes the control byte that ends an answer, alone after the delay
    // when one is set.
    void writeEndByte(QTcpSocket *socket, char byte);
    Fault faultOn(int portIndex) const;

    QTcpServer *m_servers[2];
    QList<QTcpSocket *> m_clients;
    QList<QByteArray> m_buffers;
    struct Device {
        QString webId, password;
        QByteArray reply;
    };
    QList<Device> m_devices;
    Fault m_fault = Fault::None;
    int m_faultMask = 3;
    QByteArray m_errorText;
    int m_pieces = 1;
    int m_endByteDelayMs = 0;
};

} // namespace testsupport
