#pragma once

#include "corvane/remote/RelayRules.h"

#include <QByteArray>
#include <QString>

class QTcpSocket;

// The client of the legacy relay: one TCP connection (the main window's
// TCPSocketV500) that logs in with a Web ID and a password, carries whole
// configurations and single commands. Every exchange is synchronous and
// lets the program's events run while it waits. Lines go out ended by LF;
// the relay ends each answer with one control byte.

// Result codes of RelayUpload and RelayCommand.
enum RelayResultCode : int {
    RelayOk = 0,
    RelayNotConnected = -1, // upload: no connection; command: login cancelled or failed
    RelayNoAnswer = -2,
    RelayNoNetwork = -3,
    RelayOtherAnswer = -21,
    RelayQueueBusy = -24,
};

// Closes the connection to the relay when it is open and drops what it still
// holds; harmless when nothing is open.
void RelayClose();

// Opens a fresh connection and logs in. Returns the relay's reply (model
// line first, record lines separated by CR, without the control bytes and
// trailing CRs; the connection then stays open) or a text beginning
// "ERROR:" (the connection is then closed):
//   "ERROR:100 BAD ARGUMENTS"       Web ID not 3 to 29 characters, empty
//                                   password, or either holds a character
//                                   that would break the login line
//   "ERROR:16 DLE"                  the relay does not know the device
//   "ERROR:21 NAK"                  wrong password
//   "ERROR:103 PORTs NOT AVAILABLE" no port answered in time
QString RelayLogin(const QString &webId, const QString &password);

// Sends ConfigText as a whole configuration over the open connection; does
// not log in, shows no message and leaves the connection open. 0 accepted,
// -1 no connection (beeps), -2 no answer within 2 s, -21 any other answer.
int RelayUpload();

// Drops whatever the relay sent that nobody waited for (a late answer to an
// earlier line), so that it is not taken for the answer to the next one.
// Called before every upload and command is written.
void DiscardRelayInput(QTcpSocket *socket);

// The relay's answer to the line just written: what arrives up to and
// including the control byte that ends it (EOT, ACK, DLE, NAK, CAN or EM),
// however many pieces it comes in. Stops early when ticksToWait ticks have
// passed or the link has dropped; then what came so far (maybe nothing) is
// returned, without its end.
QByteArray RelayAnswer(QTcpSocket *socket, int ticksToWait);

// The message for a RelayLogin result that cannot open a configuration, or
// an empty text for a reply that begins with a model word and CR.
QString RelayLoginFailureText(const QString &reply);
