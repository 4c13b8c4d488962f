#pragma once

namespace platform {

// Whether a network connection exists at this moment. Asked afresh at every
// call: the system's network information where a backend is present;
// without one a connection is assumed.
bool NetworkConnectionExists();

// Tests fix the answer: 1 a connection exists, 0 none, -1 ask the system
// again.
void SetNetworkAnswerForTests(int answer);

} // namespace platform
