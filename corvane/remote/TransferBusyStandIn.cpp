// Stand-in for the group list's busy display; remove this file once that
// provides SetTransferBusy and CloseConnections.
#include "corvane/remote/TransferBusyStandIn.h"

#include "corvane/shell/WindowMain.h"

#include <QLabel>
#include <QProgressBar>

void SetTransferBusy(bool busy)
{
    WindowMain *window = WindowMainInstance();
    window->LabelMainPrompt()->setVisible(!busy);
    window->LabelMainDeviceType()->setVisible(!busy);
    window->ProgressBarGroups()->setVisible(busy);
    // repaint() draws the bar at once instead of waiting for the event loop, so it shows even if
    // the caller goes straight on with other work.
    window->ProgressBarGroups()->repaint();
}

void CloseConnections()
{
    WindowMain *window = WindowMainInstance();
    HttpSocket *const sockets[] = {window->DataSocketGET_CFG(), window->DataSocketGET_CMD(),
                                   window->DataSocketPOST_PUT()};
    // Each stage is finished on all three sockets before the next begins; one shared loop would
    // close GET_CFG before the others had been flushed.
    for (HttpSocket *socket : sockets)
        socket->Flush();
    for (HttpSocket *socket : sockets)
        socket->Purge();
    for (HttpSocket *socket : sockets)
        socket->Close();
}
