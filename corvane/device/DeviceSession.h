#pragma once

class QWidget;

namespace MainModule {

// Ends a Local session with a device that stays on: trace on ("at#tron"),
// console closed ("at#kend"), whatever the device answers; then
// SimPhonebookCapacity 0, TransferAbort false and FirmwareVersion "5.00".
// window shows the wait cursor meanwhile and gets its own cursor back.
void EndLocalSession(QWidget *window);

// Switches the device's trace output on or off. Returns 1 when the answer
// confirms trace on ("105"), 0 when it confirms trace off ("106"), -1
// otherwise.
int SetRemoteTracing(bool on);

} // namespace MainModule
