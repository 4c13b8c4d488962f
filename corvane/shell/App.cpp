#include "corvane/shell/App.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Preferences.h"
#include "corvane/windows/QRCodePage.h"
#include "platform/LocalizedText.h"
#include "platform/ProgramFolder.h"

#include <QDir>

#ifndef CORVANE_STAGE_CODE
#define CORVANE_STAGE_CODE 3
#endif
#ifndef CORVANE_NON_RELEASE_VERSION
#define CORVANE_NON_RELEASE_VERSION 0
#endif
#ifndef CORVANE_VERSION
#define CORVANE_VERSION "0.0.0"
#endif

App::App(int &argc, char **argv)
    : QApplication(argc, argv), StageCode(CORVANE_STAGE_CODE), NonReleaseVersion(CORVANE_NON_RELEASE_VERSION)
{
    setApplicationName(QStringLiteral("Corvane"));
    setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    Constructor();
}

void App::Constructor() {}

void App::Event_Open()
{
    // The toolkit draws with its best quality by itself: nothing to switch on.
    MainModule::SupportedLanguages = {QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("no"),
                                      QStringLiteral("pl")};
    MainModule::PathSeparator = QDir::separator();
    MainModule::BaseFolderPath = QDir(platform::ProgramFolder()).absolutePath();
    if (!MainModule::BaseFolderPath.endsWith(MainModule::PathSeparator))
        MainModule::BaseFolderPath += MainModule::PathSeparator;

    for (const Preferences::Setting &setting : Preferences::ReadSettings(Preferences::FilePath())) {
        if (!Preferences::IsKey(setting, "Language"))
            continue;
        // The value is taken as written, only lowered: a blank before the
        // code makes it unknown. The last Language line decides.
        MainModule::Language = setting.value.toLower();
        if (!MainModule::Language.isEmpty() && !MainModule::SupportedLanguages.contains(MainModule::Language))
            MainModule::Language.clear();
    }
    // Qt's own buttons, dialogs and menus in the same language as our texts.
    platform::InstallToolkitTranslations(MainModule::Language);
}

// The QR page holds the device password: nothing of it outlives the run.
void App::Event_Close() { RemoveQRCodePage(); }

App *TheApp() { return qobject_cast<App *>(QCoreApplication::instance()); }
