/*
 * Runs the three shell test classes one after another under a single App on a virtual screen and
 * adds up their failure counts, so one failed test in whichever class makes the exit status 1.
 */
#include "corvane/shell/App.h"
#include "tests/shell/tst_close.h"
#include "tests/shell/tst_files.h"
#include "tests/shell/tst_window.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualScreen.h"

#include <QTest>

int main(int argc, char *argv[])
{
    testsupport::UseVirtualScreen();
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
