#pragma once

class QIODevice;

namespace platform {

// Lets the program's events run for ms milliseconds (timers, sockets, clicks
// and repaints are handled meanwhile), then returns.
void RunEvents(int ms);

// The same, but returns as soon as device has new input or reports an error.
void RunEventsUntilInput(QIODevice &device, int ms);

// Whether the program is ending: it has been told to quit, so its event
// loops no longer run and the waits above return at once without handling
// anything (no timer fires, no input arrives), or a termination signal has
// arrived (see EndOnTerminationSignals). A wait for the device gives up then
// instead of waiting for what can no longer come.
bool ProgramEnding();
void SetProgramEnding(bool ending);

} // namespace platform
