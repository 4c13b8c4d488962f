#include "corvane/shell/App.h"
#include "tests/shell/tst_close.h"
#include "tests/shell/tst_files.h"
#include "tests/shell/tst_window.h"
#include "tests/support/Headless.h"

#include <QDir>
#include <QFile>
#include <QTest>

int main(int argc, char *argv[])
{
    // One virtual screen of 1280 by 900 pixels, so the window bounds are
    // known.
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).startsWith(QLatin1String("offscreen"))) {
        const QString config = QDir::temp().filePath(QStringLiteral("tst_shell_screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens":[{"name":"test","x":0,"y":0,"width":1280,"height":900,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    int failures = 0;
    {
        TestShellFiles files;
        failures += QTest::qExec(&files, argc, argv);
    }
    {
        TestShellWindow window;
        failures += QTest::qExec(&window, argc, argv);
    }
    {
        TestShellOpenClose openClose;
        failures += QTest::qExec(&openClose, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
