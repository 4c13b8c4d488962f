#include "corvane/shell/App.h"
#include "tests/remote/RemoteTests.h"
#include "tests/support/Headless.h"

#include <QTest>

int main(int argc, char *argv[])
{
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    int failures = 0;
    for (const auto &make : RemoteTestFactories()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
