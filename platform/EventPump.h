#pragma once

class QIODevice;

namespace platform {

// Lets the program's events run for ms milliseconds (timers, sockets, clicks
// and repaints are handled meanwhile), then returns.
void RunEvents(int ms);

// The same, but returns as soon as device has new input or reports an error.
void RunEventsUntilInput(QIODevice &device, int ms);

} // namespace platform
