#pragma once

#include <QString>

// Module-wide state of the remote transfer: the web request in flight.
namespace RemoteModule {

// Tag of the web request in flight: "GET_CFG", "POST_PUT", "GET_CMD", or
// empty when none.
extern QString PendingRequest;
// How many more times the pending GET_CFG request may be sent again after
// a time-out.
extern int RequestRetries;

void resetForTests();

} // namespace RemoteModule
