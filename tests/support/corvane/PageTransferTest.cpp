/*
 * Starts the simulated device once, resets it before each case and takes it down at the end, with
 * the derived class's hooks called in between.
 */
#include "tests/support/corvane/PageTransferTest.h"

#include "corvane/shell/WindowMain.h"
#include "platform/Network.h"
#include "tests/support/LocalDevice.h"

#include <QSerialPort>
#include <QtTest>

namespace testsupport {

// A failed QVERIFY returns from this function only; the calling case runs on.
void PageTransferTest::goLocal() { QVERIFY(UseInLocalMode(*device)); }

QStringList PageTransferTest::run(const std::function<void()> &operation, int yeses)
{
    return RunAnsweringYes(*device, operation, yeses);
}

void PageTransferTest::initTestCase()
{
    device = StartOfferedDevice();
    QVERIFY(device);
    openPage();
}

void PageTransferTest::cleanupTestCase()
{
    // The page goes first, then the port, and the device at its other end last.
    closePage();
    WindowMainInstance()->SerialMain()->close();
    device.reset();
    qunsetenv("EXTRA_SERIAL_PORTS");
    platform::SetNetworkAnswerForTests(-1);
}

void PageTransferTest::init()
{
    device->clearFaults();
    device->configuration().clear();
    device->setConsoleOpen(true);
    resetPage();
}

} // namespace testsupport
