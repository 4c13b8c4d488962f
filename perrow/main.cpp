#include "perrow/WindowTerminal.h"
#include "platform/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Perrow"));
    platform::PrepareProgram(app);
    auto *window = new WindowTerminal;
    window->show();
    platform::QuitAfterDelayForSmokeTest("PERROW_QUIT_AFTER_MS");
    return app.exec();
}
