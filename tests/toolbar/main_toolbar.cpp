/*
 * Runs TestMainToolbar and then TestLocalMode in one process with one exit status.
 */
#include "tests/toolbar/ToolbarFixture.h"
#include "tests/toolbar/tst_localmode.h"
#include "tests/toolbar/tst_maintoolbar.h"

int main(int argc, char *argv[])
{
    return RunToolbarTests(argc, argv, [] { return QList<QObject *>{new TestMainToolbar, new TestLocalMode}; });
}
