#pragma once

// What a test leaves open when it fails half-way (a failed check returns at
// once): the windows it showed and the modal loops it runs. Put back after
// each test, so that the next one starts as if the failing one had ended
// well, and a failing test ends rather than hangs.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace testsupport {

// Closes every popup menu and every shown top-level window but those kept,
// as a user would: a window that refuses the close while busy() holds (a
// device exchange under way) is given up to waitMs for busy() to end and
// for the close it put off to be done; one still open then is ended by
// force (a dialog as by its done(), any other window hidden). Windows that
// go on their close are deleted before this returns. Returns what it had to
// close, one line a window, empty when nothing was open.
QStringList CloseWindowsLeftOpen(const QList<const QWidget *> &kept, const std::function<bool()> &busy = {},
                                 int waitMs = 10000);

// Watches, for the whole test program, the popup menu or modal window that
// stands open: one that stays up for ModalWaitLimitMs() without a break is
// waiting for a scripted answer that never came (an exec() whose test failed
// before it pressed anything). The test that runs then fails, naming the
// window, and the window is ended so that its exec() returns and the
// program goes on with the next test. Every test program has the watch from
// its start (TestProgramFolder.cpp).
void WatchModalWaits();

// The watch's limit, 30 s: a scripted answer comes within moments, and the
// windows that wait on the simulated device stand a few seconds. A test
// whose window waits longer by design (through the device's time-outs)
// widens it for itself, with RestoreOnExit (StateGuards.h).
int &ModalWaitLimitMs();

} // namespace testsupport
