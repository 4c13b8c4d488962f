#include "corvane/remote/RelayClient.h"

#include "corvane/shell/WindowMain.h"

#include <QTcpSocket>

void RelayClose()
{
    if (!HasWindowMain())
        return;
    QTcpSocket *socket = WindowMainInstance()->TCPSocketV500();
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close();
    // Whatever was received and not read goes with it.
    if (socket->isOpen())
        socket->readAll();
    else
        socket->abort();
}
