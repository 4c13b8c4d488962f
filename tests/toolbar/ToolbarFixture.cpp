/*
 * Gives each toolbar test a fresh program state and drives the main window's toolbars by calling
 * its mouse handlers directly, without real pointer events. The constructor closes leftover
 * windows, resets module state, fills a temporary program folder and only then opens the
 * application; the destructor closes the windows again and drops the folder setting. Pictures are
 * turned into names and back through one table of image getters. RunToolbarTests prepares the
 * process before a test object is created.
 */
#include "tests/toolbar/ToolbarFixture.h"

#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/ConnectionModes.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/Translations.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualScreen.h"
#include "tests/support/corvane/MainWindowLeftOpen.h"

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

struct NamedFace {
    const char *name;
    const QPixmap *(*getter)();
};

// The image list passes a name and a file; only the name is kept, once as text and once as the
// getter itself, so images added to the list turn up here without an edit.
#define TOOLBAR_TEST_FACE(name, file) {#name, name},
const NamedFace AllFaces[] = {CORVANE_IMAGES(TOOLBAR_TEST_FACE)};
#undef TOOLBAR_TEST_FACE

void closeMainWindow()
{
    // Asking first matters: WindowBrowserInstance() makes a window when there is none.
    if (HasWindowBrowser())
        WindowBrowserInstance()->close();
    testsupport::CloseMainWindowLeftOpen();
}

// Changes only rows already in the list whose column 0 equals the id; without a match nothing
// happens.
void setRow(platform::ListBox *list, const QString &id, int column, const QString &value)
{
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0) == id)
            list->SetCell(row, column, value);
    }
}

} // namespace

ToolbarFixture::ToolbarFixture()
{
    // Windows of an earlier test go first, so that none is still open while the state under it is
    // reset.
    closeMainWindow();
    MainModule::resetForTests();
    MainToolbar::ResetModeWindows();
    MainToolbar::ResetRemoteWindows();
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
    platform::SetNetworkAnswerForTests(1);
    platform::SetProgramFolderForTests(m_dir.path());

    // The copies must be in place before Event_Open runs, so that the program opens on this test's
    // own folder.
    const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
    QDir().mkpath(path(QStringLiteral("DeviceConfig")));
    for (const QString &name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), path(QStringLiteral("DeviceConfig/") + name));

    TheApp()->Event_Open();
    window = WindowMainInstance();
}

ToolbarFixture::~ToolbarFixture()
{
    // m_dir is destroyed only after this body, so the folder still exists while the windows close.
    closeMainWindow();
    MainToolbar::ResetModeWindows();
    MainToolbar::ResetRemoteWindows();
    platform::SetNetworkAnswerForTests(-1);
    platform::SetProgramFolderForTests(QString());
}

QString ToolbarFixture::path(const QString &relativePath) const { return QDir(m_dir.path()).filePath(relativePath); }

void ToolbarFixture::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString file = path(relativePath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(content);
}

void ToolbarFixture::removeFile(const QString &relativePath) const { QFile::remove(path(relativePath)); }

platform::ImageCanvas *ToolbarFixture::modeButton(int index) const { return window->CanvasToolbarMain(index); }

platform::ImageCanvas *ToolbarFixture::toolButton(int index) const { return window->CanvasToolbarMainTools(index); }

void ToolbarFixture::enter(int button) const { window->CanvasToolbarMain_MouseEnter(modeButton(button)); }

bool ToolbarFixture::click(int button) const
{
    if (!window->CanvasToolbarMain_MouseDown(modeButton(button), 1, 1))
        return false;
    window->CanvasToolbarMain_MouseUp(modeButton(button), 1, 1);
    return true;
}

void ToolbarFixture::leave(int button) const { window->CanvasToolbarMain_MouseExit(modeButton(button)); }

void ToolbarFixture::enterTool(int button) const { window->CanvasToolbarMainTools_MouseEnter(toolButton(button)); }

bool ToolbarFixture::clickTool(int button) const
{
    if (!window->CanvasToolbarMainTools_MouseDown(toolButton(button), 1, 1))
        return false;
    window->CanvasToolbarMainTools_MouseUp(toolButton(button), 1, 1);
    return true;
}

void ToolbarFixture::leaveTool(int button) const { window->CanvasToolbarMainTools_MouseExit(toolButton(button)); }

void ToolbarFixture::loadConfiguration(int mode, const QString &model)
{
    using namespace MainModule;
    WindowMain *main = WindowMainInstance();
    DeviceModel = model;
    LoadDefaultSystem(model);
    LoadDefaultChannels(model);
    LoadDefaultCommands(model);
    LoadDefaultPolicy(model);
    // Comes after the defaults because setRow adds no row of its own.
    setRow(main->SystemListbox(), QStringLiteral("Y002"), 2, QStringLiteral("internet.example"));
    ApplyDeviceTemplate(TemplateFileOfModel(model));
    ArrangePageButtons();
    main->LabelMainDeviceType()->setText(model);
    main->setWindowTitle(AppTitle + QStringLiteral("   ") + model);
    ConnectionMode = mode;
}

void ToolbarFixture::openInMode(int mode, const QString &model) const
{
    loadConfiguration(mode, model);
    // loadConfiguration leaves the button pictures alone, so the three mode buttons, 0 to 2, are
    // set here.
    for (int button = 0; button < 3; ++button)
        modeButton(button)->SetBackdrop(MainToolbar::RestingFace(mode, button));
}

QString FaceName(const QPixmap *face)
{
    if (!face)
        return QStringLiteral("(none)");
    // Compares addresses, not pixels: an equal picture held in another QPixmap gives "(unknown)".
    for (const NamedFace &named : AllFaces) {
        if (named.getter() == face)
            return QLatin1String(named.name);
    }
    return QStringLiteral("(unknown)");
}

const QPixmap *Face(const QString &name)
{
    for (const NamedFace &named : AllFaces) {
        if (name == QLatin1String(named.name))
            return named.getter();
    }
    return nullptr;
}

// Works on its own copy of the text. Each CR becomes one LF, so "a\rb" gives "a\nb", while
// "a\r\nb" would give two line breaks.
QString Shown(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

int RunToolbarTests(int argc, char *argv[], const std::function<QList<QObject *>()> &makeTests)
{
    // Has to precede App, since Qt chooses its screen platform when the application object is
    // built.
    testsupport::UseVirtualScreen();
    App app(argc, argv);
    RegisterTranslationTables();
    testsupport::EnterHeadlessTestMode();
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    int failures = 0;
    // The test objects are made only now, with the application and images ready, and each is
    // deleted before the next runs.
    for (QObject *test : makeTests()) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    // Failure counts of 2 and 3 add up to 5 and give 1; returned raw, a sum of 256 would read as
    // success on Unix.
    return failures == 0 ? 0 : 1;
}
