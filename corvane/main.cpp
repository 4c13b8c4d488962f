#include "corvane/shell/App.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/Translations.h"
#include "platform/Startup.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    platform::PrepareProgram(app);
    RegisterTranslationTables();
    app.Event_Open();
    MenuBar1 *menuBar = GetMenuBar1();
    WindowMain *window = WindowMainInstance();
    window->setMenuBar(menuBar);
    window->show();
    platform::QuitAfterDelayForSmokeTest("CORVANE_QUIT_AFTER_MS");
    const int code = app.exec();
    app.Event_Close();
    return code;
}
