#pragma once

// What a test leaves open when it fails half-way (a failed check returns at
// once): the windows it showed and the modal loops it runs. Put back after
// each test, so that the next one starts as if the failing one had ended
// well, and a failing test ends rather than hangs.

#include <QList>
#include <QString>
#include <QTimer>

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

// Ends the popup menu or the modal window that stands open (a dialog by
// its done(), so that its exec() returns); what it ended, empty for none.
QString EndModalWindow();

// A bound on the time one test may run: once limitMs have passed, the test
// is failed, naming the window it waits in, and every popup menu and modal
// window that stands open then or later is ended, so that an exec() whose
// scripted answer never came returns. Made in init() and gone in cleanup().
class CaseTimeLimit {
public:
    explicit CaseTimeLimit(int limitMs);
    CaseTimeLimit(const CaseTimeLimit &) = delete;
    CaseTimeLimit &operator=(const CaseTimeLimit &) = delete;

private:
    void overrun();

    QTimer m_timer;
    int m_limitMs;
    bool m_overrun = false;
};

} // namespace testsupport
