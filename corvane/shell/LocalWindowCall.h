#pragma once

// Shows the local transfer window modally within the main window for the
// request in LocalRequest ("Read" or "Write") and returns once it has
// closed. After a read, ConnectionMode 2 tells that a configuration was read
// and the device's console stays open.
void ShowWindowLocal();
