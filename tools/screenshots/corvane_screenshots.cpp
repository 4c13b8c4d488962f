// Saves a picture of the configuration program's window as a user sees it:
// the window as it opens, the file window, a new configuration of each model
// with each of its pages and every record of the fixed pages, and the
// windows opened over the main window.
//
//   corvane-screenshots <program folder> <output folder> <language>
//
// The program folder is the built one (build/Corvane), for its DeviceConfig
// files and images; nothing is written there.

#include "corvane/device/WindowKopen.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/device/WindowPINPUK.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/App.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowDebug.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/texts/Translations.h"
#include "corvane/windows/WindowBrowser.h"
#include "corvane/windows/WindowFile.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "corvane/windows/frmCalendar.h"
#include "platform/EventPump.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/LocalizedText.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/ProgramFolder.h"
#include "platform/Startup.h"
#include "tests/support/corvane/NewConfigurationWalk.h"
#include "tools/screenshots/ScreenPictures.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QDir output;
int pictures = 0;

QString pictureFile(const QString &name)
{
    return output.filePath(QStringLiteral("%1-%2.png").arg(++pictures, 3, 10, QLatin1Char('0')).arg(name));
}

void save(QWidget *window, const QString &name)
{
    platform::RunEvents(50);
    const QString file = pictureFile(name);
    if (!window->grab().save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
}

// Copies the program folder's files that the window reads into a folder of
// its own, so that the preferences the close sequence writes land there.
bool copyFolder(const QString &from, const QString &to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            if (entry.fileName() != QLatin1String("Perrow") && !copyFolder(entry.filePath(), target))
                return false;
        } else if (entry.suffix() != QLatin1String("vqr") && entry.isFile() && !entry.isExecutable()) {
            QFile::copy(entry.filePath(), target);
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: corvane-screenshots <program folder> <output folder> <language>\n");
        return 2;
    }
    App app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !copyFolder(QString::fromLocal8Bit(argv[1]), folder.path())) {
        std::fprintf(stderr, "cannot prepare a program folder\n");
        return 1;
    }
    platform::SetProgramFolderForTests(folder.path());
    platform::PrepareProgram(app);
    // Message boxes and file dialogs take their default answers.
    platform::MessageBox::setTestMode(true);
    platform::FileDialog::setTestMode(true);
    RegisterTranslationTables();
    output = QDir(QString::fromLocal8Bit(argv[2]));
    output.mkpath(QStringLiteral("."));
    app.Event_Open();
    MainModule::Language = QString::fromLocal8Bit(argv[3]).toLower();
    platform::InstallToolkitTranslations(MainModule::Language);

    WindowMain *window = WindowMainInstance();
    GetMenuBar1()->AttachTo(window);
    save(window, QStringLiteral("start"));

    {
        WindowFile *files = WindowFileInstance();
        files->show();
        save(files, QStringLiteral("file-window"));
        screenshots::SaveScreen(pictureFile(QStringLiteral("file-window-screen")));
        files->hide();
    }

    const QStringList models = MainModule::ModelWords();
    testsupport::WalkNewConfigurations(
        window,
        [](int model, int page, const platform::ListBox *list) {
            // The numbered lists show one record; the other models' fixed
            // pages show their first one.
            const bool fixedRecords = page >= 3 && page <= 6;
            return fixedRecords && model == 0 ? list->RowCount() : qMin(1, list->RowCount());
        },
        [&](int model, platform::ListBox *list, int row) {
            save(window, models.at(model) + QLatin1Char('-') + list->Cell(row, 0));
        });

    const auto dialog = [window](QWidget *shown, const char *name) {
        shown->show();
        save(shown, QLatin1String(name));
        screenshots::SaveScreen(pictureFile(QLatin1String(name) + QStringLiteral("-screen")));
        shown->hide();
        Q_UNUSED(window);
    };
    {
        WindowRemote remote(window);
        dialog(&remote, "remote-window");
    }
    {
        auto *local = new WindowLocal(window);
        dialog(local, "local-window");
        delete local;
    }
    {
        auto *kopen = new WindowKopen(window);
        dialog(kopen, "console-password-window");
        delete kopen;
    }
    {
        auto *pinpuk = new WindowPINPUK(window);
        dialog(pinpuk, "pin-puk-window");
        delete pinpuk;
    }
    {
        frmCalendar calendar;
        dialog(&calendar, "calendar");
    }
    {
        WindowQRCodeConfirm qr;
        dialog(&qr, "qr-code-window");
    }
    {
        auto *debug = WindowDebugInstance();
        debug->TextAreaDebug()->setPlainText(QStringLiteral("DEBUG"));
        screenshots::SaveScreen(pictureFile(QStringLiteral("debug-window-screen")));
        debug->close();
    }
    {
        WindowBrowser *browser = WindowBrowserInstance();
        screenshots::SaveScreen(pictureFile(QStringLiteral("browser-window-screen")));
        browser->close();
    }
    // The toolkit's own boxes and dialogs, as the user meets them.
    platform::MessageBox::setTestMode(false);
    platform::FileDialog::setTestMode(false);
    screenshots::SaveModal(pictureFile(QStringLiteral("yes-no-box-screen")), [] {
        platform::MessageBox::Show(ModuleDynamicConstant::KAreYouSure(MainModule::Language), platform::MessageBox::YesNo,
                                   MainModule::AppTitle, platform::MessageBox::Question);
    });
    screenshots::SaveModal(pictureFile(QStringLiteral("open-dialog-screen")), [] {
        platform::FileDialog::GetOpenFileName(QString(), MainModule::BaseFolderPath + QStringLiteral("DeviceConfig"), QStringLiteral("*"));
    });
    screenshots::SaveModal(pictureFile(QStringLiteral("save-dialog-screen")), [] {
        platform::FileDialog::GetSaveFileName(QString(), MainModule::BaseFolderPath + QStringLiteral("NoName.dzo"),
                                              QStringLiteral("*.dzo"), nullptr, QStringLiteral("dzo"));
    });
    std::printf("%d pictures in %s\n", pictures, qPrintable(output.absolutePath()));
    std::fflush(stdout);
    return platform::EndProgram(0);
}
