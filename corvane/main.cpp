/*
 * Builds the application object, prepares the platform around it, opens the application and
 * attaches the menu bar to the main window, then runs the event loop until it returns.
 */
#include "corvane/device/DeviceCommand.h"
#include "corvane/shell/App.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/Translations.h"
#include "platform/HtmlView.h"
#include "platform/Startup.h"

int main(int argc, char *argv[])
{
    platform::PrepareHtmlView();
    App app(argc, argv);
    platform::PrepareProgram(app);
    platform::KeepClosedWindowsAtQuit(app);
    RegisterTranslationTables();
    MenuBar1 *menuBar = GetMenuBar1();
    app.Event_Open();
    menuBar->AttachTo(WindowMainInstance());
    MainModule::EndOnTerminationSignals();
    platform::QuitAfterDelayForSmokeTest("CORVANE_QUIT_AFTER_MS");
    const int code = app.exec();
    // Event_Close runs after the loop but before EndProgram receives the loop's exit code.
    app.Event_Close();
    return platform::EndProgram(code);
}
