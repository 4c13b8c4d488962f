#pragma once

// Closes the connection to the legacy relay when it is open and drops what
// it still holds; harmless when nothing is open.
void RelayClose();
