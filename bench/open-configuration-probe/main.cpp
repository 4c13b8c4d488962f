// Times, in one process of the configuration program started as its main()
// starts it, what the file window and the save do, each to an idle event
// loop, and prints each figure in milliseconds on a line of its own:
//   open FILE OUT   first open of FILE, a repeated open, a save to OUT
//   new             first New (Orvel), a repeated New
//   make-default OUT  writes a New configuration of Orvel to OUT
//   make-long OUT     the same with every field of the numbered pages filled
// The program folder is the first argument.

#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/App.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/Translations.h"
#include "corvane/windows/WindowFile.h"
#include "platform/FileDialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Headless.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs the events that are waiting, and those they post, until none is left.
void RunToIdle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Presses and releases a button of the file window, as the File button shows
// it, and returns once the window has done its work and closed.
void ClickInWindowFile(int index)
{
    QPointer<WindowFile> window = WindowFileInstance();
    QTimer::singleShot(0, window, [window, index] {
        QTest::mouseClick(window->CanvasFiles(index), Qt::LeftButton, {}, QPoint(22, 22));
    });
    QTimer::singleShot(20000, window, [window] { window->done(0); });
    ShowWindowFile();
}

double Timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    RunToIdle();
    return clock.nsecsElapsed() / 1e6;
}

void Open(const QString &path)
{
    platform::MessageBox::setNextAnswer(platform::MessageBox::No);
    platform::FileDialog::setNextFileName(path);
    ClickInWindowFile(1);
}

void New()
{
    platform::MessageBox::setNextAnswer(platform::MessageBox::No);
    ClickInWindowFile(2);
}

bool Save(const QString &path)
{
    platform::FileDialog::setNextFileName(path);
    platform::MessageBox::setNextAnswer(platform::MessageBox::No);
    return MainModule::SaveConfigurationFile() == 0;
}

// Every field of the numbered pages' rows that the model has, filled.
void FillNumberedPages()
{
    for (int page : {0, 1, 2, 7, 8, 9}) {
        platform::ListBox *list = MainModule::PageListbox(page);
        for (int row = 0; row < list->RowCount(); ++row) {
            if (list->RowTag(row).toString() == QLatin1String("z"))
                continue;
            for (int column = 1; column < list->ColumnCount(); ++column) {
                if (list->CellTag(row, column).toString() != QLatin1String("z"))
                    list->SetCell(row, column, QString(80, QLatin1Char('a' + column)));
            }
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    platform::SetProgramFolderForTests(QString::fromLocal8Bit(argv[1]));
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    RegisterTranslationTables();
    MenuBar1 *menuBar = GetMenuBar1();
    app.Event_Open();
    menuBar->AttachTo(WindowMainInstance());
    RunToIdle();

    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString first = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString second = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    if (mode == QLatin1String("open")) {
        std::printf("%.3f\n", Timed([&] { Open(first); }));
        std::printf("%.3f\n", Timed([&] { Open(first); }));
        bool saved = false;
        std::printf("%.3f\n", Timed([&] { saved = Save(second); }));
        return saved ? 0 : 1;
    }
    if (mode == QLatin1String("new")) {
        std::printf("%.3f\n", Timed([] { New(); }));
        std::printf("%.3f\n", Timed([] { New(); }));
        return 0;
    }
    if (mode == QLatin1String("make-default") || mode == QLatin1String("make-long")) {
        New();
        if (mode == QLatin1String("make-long"))
            FillNumberedPages();
        return Save(first) ? 0 : 1;
    }
    return 2;
}
