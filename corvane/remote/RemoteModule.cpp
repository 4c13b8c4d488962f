/*
 * Defines the web request state as globals that start out idle.
 */
#include "corvane/remote/RemoteModule.h"

namespace RemoteModule {

QString PendingRequest;
int RequestRetries = 0;

void resetForTests()
{
    PendingRequest.clear();
    RequestRetries = 0;
}

} // namespace RemoteModule
