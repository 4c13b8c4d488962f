#include "corvane/shell/App.h"
#include "platform/PictureCache.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualScreen.h"
#include "tests/windows/WindowsTests.h"

#include <QTest>

QList<std::function<QObject *()>> &WindowsTestFactories()
{
    static QList<std::function<QObject *()>> factories;
    return factories;
}

int main(int argc, char *argv[])
{
    // Windows are placed against a screen of known bounds.
    testsupport::UseVirtualScreen();
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    // The buttons' faces are told apart by their pictures.
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    int failures = 0;
    for (const auto &make : WindowsTestFactories()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
