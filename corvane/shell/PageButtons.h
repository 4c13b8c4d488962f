#pragma once

// Lays the main window out for the pages whose page button is enabled: the
// buttons of the SM users, ME users and Recipients pages show when they are
// enabled, the other seven when they are enabled and the program runs in the
// advanced start mode. With no page enabled the page area is hidden and the
// editing flags are cleared.
void ArrangePageButtons();
