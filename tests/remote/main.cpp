#include "corvane/shell/App.h"
#include "platform/PictureCache.h"
#include "tests/remote/RemoteTests.h"
#include "tests/support/Headless.h"

#include <QTest>

int main(int argc, char *argv[])
{
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    // The faces of the buttons are told apart by their pictures.
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    int failures = 0;
    for (const auto &make : RemoteTestFactories()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
