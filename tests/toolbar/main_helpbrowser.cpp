/*
 * Runs the help browser window tests, then the tools toolbar tests.
 */
#include "tests/toolbar/ToolbarFixture.h"
#include "tests/toolbar/tst_helpbrowser.h"

int main(int argc, char *argv[])
{
    return RunToolbarTests(argc, argv, [] { return QList<QObject *>{new TestWindowBrowser, new TestToolsToolbar}; });
}
