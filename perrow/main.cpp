/*
 * Starts the program, shows its window, runs the event loop and returns the loop's exit code.
 */
#include "perrow/App.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt needs the application object before any widget exists, so this precedes the window's
    // creation.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Perrow"));
    platform::PrepareProgram(app);
    ModuleDynamicConstants::RegisterTranslations();
    App_Event_Open();
    WindowTerminal *window = WindowTerminalInstance();
    window->show();
    EndConsoleOnTerminationSignals();
    platform::QuitAfterDelayForSmokeTest("PERROW_QUIT_AFTER_MS");
    const int code = app.exec();
    App_Event_Close();
    return code;
}
