#include "corvane/shell/App.h"
#include "platform/PictureCache.h"
#include "tests/support/Headless.h"

#include <QTest>

QObject *MakeRemoteToolbarTest();

int main(int argc, char *argv[])
{
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    // The faces of the buttons are told apart by their pictures.
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    std::unique_ptr<QObject> test(MakeRemoteToolbarTest());
    return QTest::qExec(test.get(), argc, argv) == 0 ? 0 : 1;
}
