#pragma once

#include "tools/devsim/DeviceSimulator.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace testsupport {

// The frame of a page's transfer tests: the main window on the page, and the
// simulated device on a pseudo-terminal of its own, offered in the serial
// port list, that Local mode reaches. A test class derives from it, opens and
// resets its page in the hooks and writes its cases as private slots of its
// own; the frame's initTestCase, cleanupTestCase and init run around them.
class PageTransferTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<devsim::DeviceSimulator> device;

    // Once, after the device has started: the window shown on the page.
    virtual void openPage() = 0;
    // Before each case, after the device has been cleared: the page's
    // configuration and rows as a new test finds them.
    virtual void resetPage() = 0;
    // Once at the end, before the window's serial port is closed.
    virtual void closePage() {}

    // Local mode on the device's port.
    void goLocal();
    // Answers Yes as often as asked, runs the operation and gives what the
    // device received meanwhile.
    QStringList run(const std::function<void()> &operation, int yeses = 1);

private slots:
    void initTestCase();
    void cleanupTestCase();
    // The device without faults, with an empty configuration and its console
    // open; then the page's reset.
    void init();
};

} // namespace testsupport
