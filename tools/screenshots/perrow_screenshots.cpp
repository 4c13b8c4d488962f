// Saves a picture of the console program's window and of each window it
// opens over it, as a user sees them.
//
//   perrow-screenshots <program folder> <output folder> <language>
//
// The program folder is the built one (build/Corvane/Perrow), for its images.

#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowAudioTest.h"
#include "perrow/WindowBand.h"
#include "perrow/WindowKopen.h"
#include "perrow/WindowPINPUK.h"
#include "perrow/WindowSIM.h"
#include "perrow/WindowTerminal.h"
#include "platform/EventPump.h"
#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Startup.h"
#include "tools/screenshots/ScreenPictures.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

QDir output;
int pictures = 0;

// The counter goes up before the name is built and is padded to three digits, so the files sort in
// the order taken, from "001-terminal.png" on.
QString pictureFile(const QString &name)
{
    return output.filePath(QStringLiteral("%1-%2.png").arg(++pictures, 3, 10, QLatin1Char('0')).arg(name));
}

void save(QWidget *window, const QString &name)
{
    // Pending events get a turn between showing and grabbing, so that layout and painting can run
    // first. The window stays shown; hiding it is left to the caller.
    window->show();
    platform::RunEvents(50);
    const QString file = pictureFile(name);
    if (!window->grab().save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
}

} // namespace

int main(int argc, char *argv[])
{
    // Counted before QApplication is built, because that takes the options it knows out of argc
    // and argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: perrow-screenshots <program folder> <output folder> <language>\n");
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Perrow"));
    platform::SetProgramFolderForTests(QString::fromLocal8Bit(argv[1]));
    platform::PrepareProgram(app);
    platform::MessageBox::setTestMode(true);
    ModuleDynamicConstants::RegisterTranslations();
    output = QDir(QString::fromLocal8Bit(argv[2]));
    // Creates the output folder itself with any missing parents, since saving a picture creates no
    // folders.
    output.mkpath(QStringLiteral("."));
    App_Event_Open();
    ConsoleModule::Language = QString::fromLocal8Bit(argv[3]).toLower();
    platform::InstallToolkitTranslations(ConsoleModule::Language);

    WindowTerminal *window = WindowTerminalInstance();
    save(window, QStringLiteral("terminal"));
    // Takes two pictures, the window alone and then the screen while the window is still up, so
    // "audio-test" yields numbers 002 and 003. Hiding it afterwards keeps it out of the next
    // screen picture.
    const auto dialog = [](QWidget *shown, const char *name) {
        save(shown, QLatin1String(name));
        screenshots::SaveScreen(pictureFile(QLatin1String(name) + QStringLiteral("-screen")));
        shown->hide();
    };
    dialog(WindowAudioTestInstance(), "audio-test");
    dialog(WindowBandInstance(), "band");
    {
        // A local object rather than a shared instance, so it is gone at the end of the block,
        // after its pictures.
        WindowKopen kopen(window);
        dialog(&kopen, "console-password");
    }
    dialog(WindowPINPUKInstance(), "pin-puk");
    {
        WindowSIM sim(window);
        dialog(&sim, "sim");
    }
    // The toolkit's own standard buttons, as the user meets them.
    platform::MessageBox::setTestMode(false);
    // The file name, and with it the number, is fixed before SaveModal starts; opening the box is
    // left to the lambda.
    screenshots::SaveModal(pictureFile(QStringLiteral("yes-no-box-screen")), [window] {
        platform::MessageBox::Show(ModuleDynamicConstants::K_TerminalPowerOFF(ConsoleModule::Language),
                                   platform::MessageBox::YesNo, ConsoleModule::AppTitle,
                                   platform::MessageBox::Question, window, 1);
    });
    std::printf("%d pictures in %s\n", pictures, qPrintable(output.absolutePath()));
    // Output to a pipe or file is buffered, so the line is pushed out before EndProgram takes
    // over.
    std::fflush(stdout);
    return platform::EndProgram(0);
}
