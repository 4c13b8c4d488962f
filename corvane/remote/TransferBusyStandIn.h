#pragma once

// The busy display of a transfer and the closing of the web sockets, as the
// group list gives them; declared here until that lands, with the same
// signatures.
#include "corvane/shell/TransferBusy.h"

// True: the progress bar takes the place of the prompt line and the model
// label; false: the labels come back.
void SetTransferBusy(bool busy);
// Flushes, then purges, then closes the three web-service sockets.
void CloseConnections();
