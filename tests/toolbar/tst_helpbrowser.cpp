// The help browser window (placement, the title orders of its pages with and
// without a network, the maker's addresses as settings, the page's menus in
// the program's language, quitting from it) and the tools toolbar that opens
// it and starts the console program.
#include "tests/toolbar/tst_helpbrowser.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/QRCodePage.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/HtmlView.h"
#include "platform/ImageCanvas.h"
#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "tests/support/FileProbes.h"
#include "tests/support/Headless.h"
#include "tests/toolbar/ToolbarFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QWebEngineView>

#include <memory>
#include <vector>

#include <unistd.h>

using platform::MessageBox;

namespace {

const QString Maker = QStringLiteral("https://www.dravinor.example");
const QString Quarlo = QStringLiteral("https://quarlo.dravinor.example");

QString versionPrefix() { return QStringLiteral("Corvane ") + QCoreApplication::applicationVersion() + " - "; }

// Forgets the help browser window a test left open.
void closeBrowser()
{
    if (HasWindowBrowser())
        WindowBrowserInstance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString loadedFile()
{
    if (!HasWindowBrowser() || !WindowBrowserInstance()->BrowserHTML())
        return QString();
    return QFileInfo(WindowBrowserInstance()->BrowserHTML()->url().toLocalFile()).fileName();
}

void installRecorder(UrlRecorder *recorder)
{
    recorder->opened.clear();
    recorder->browserVisible.clear();
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), recorder, "openUrl");
}

void removeRecorder()
{
    for (const char *scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// A page of one paragraph in the help browser window, once its title has
// come; nullptr when it did not come.
WindowBrowser *showTextPage(const ToolbarFixture &f)
{
    const QString page = QStringLiteral("DeviceConfig/Edit.html");
    f.writeFile(page, "<html><head><title>Edit</title></head><body><p>Hello page</p></body></html>");
    WindowBrowser *browser = WindowBrowserInstance();
    if (!browser->LoadPage(f.path(page)))
        return nullptr;
    const bool loaded =
        QTest::qWaitFor([browser] { return browser->windowTitle() == versionPrefix() + "Edit"; }, 20000);
    return loaded ? browser : nullptr;
}

// The items of a menu as they read, a disabled one marked.
QStringList menuItems(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return items;
}

// The system's table of the HTML engine's texts for the language, empty
// when it has none.
QString engineTableOnSystem(const QString &language)
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString &name : platform::ToolkitLanguageNames(language)) {
        const QString table = folder.filePath(QStringLiteral("qtwebengine_%1.qm").arg(name));
        if (QFileInfo(table).isFile())
            return table;
    }
    return QString();
}

// Whether closing all windows in Qt's order would come to the help browser
// window before the main window.
bool browserListedBeforeMainWindow()
{
    if (!HasWindowBrowser() || !HasWindowMain())
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return windows.indexOf(WindowBrowserInstance()) < windows.indexOf(WindowMainInstance());
}

// Windows anew until closing every window in Qt's own order would come to
// the help browser window before the main window. That order follows the
// windows' addresses: the place of a window that was closed is kept taken,
// so that the next one lies elsewhere. Mostly a new help browser window
// does; the main window is made anew too when it stands first, and now and
// then.
void arrangeBrowserBeforeMainWindow(ToolbarFixture &f)
{
    static std::vector<std::unique_ptr<char[]>> taken;
    WindowBrowserInstance();
    for (int tries = 1; tries <= 64 && !browserListedBeforeMainWindow(); ++tries) {
        if (tries % 8 == 0 || QApplication::topLevelWidgets().indexOf(WindowMainInstance()) == 0) {
            WindowMainInstance()->close();
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            taken.push_back(std::make_unique<char[]>(sizeof(WindowMain)));
            f.window = WindowMainInstance();
        }
        closeBrowser();
        taken.push_back(std::make_unique<char[]>(sizeof(WindowBrowser)));
        WindowBrowserInstance();
    }
}

} // namespace

void UrlRecorder::openUrl(const QUrl &url)
{
    opened << url;
    browserVisible << (HasWindowBrowser() && WindowBrowserInstance()->isVisible());
}

// ---------------------------------------------------------------------------
// The window

void TestWindowBrowser::init() { installRecorder(&m_urls); }

void TestWindowBrowser::cleanup()
{
    closeBrowser();
    removeRecorder();
    platform::InstallToolkitTranslations(QStringLiteral("en"));
}

void TestWindowBrowser::placement_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QRect>("placed");

    QTest::newRow("wide screen") << QSize(1280, 900) << QRect(245, 90, 790, 720);
    // Centred it would start at 0: it starts at 20 and reaches 20 past the
    // right end of the area.
    QTest::newRow("exactly 790 wide") << QSize(790, 900) << QRect(20, 90, 790, 720);
    QTest::newRow("narrow screen") << QSize(700, 900) << QRect(35, 90, 630, 720);
    // Starting higher than 40 it would lose 20, but the window is no less
    // than 300 high.
    QTest::newRow("short screen") << QSize(1024, 350) << QRect(117, 40, 790, 300);
    QTest::newRow("tiny screen: the window's least size") << QSize(300, 200) << QRect(20, 40, 400, 300);
}

void TestWindowBrowser::placement()
{
    QFETCH(QSize, available);
    QFETCH(QRect, placed);
    QCOMPARE(WindowBrowserPlacement(available), placed);
}

void TestWindowBrowser::openingAndClosing()
{
    ToolbarFixture f;
    QVERIFY(!HasWindowBrowser());
    QPointer<WindowBrowser> first = WindowBrowserInstance();
    QVERIFY(first->isVisible());
    // The page is 790 by 720 below the application's menu bar, which the
    // window shows along its top edge at the window's place.
    auto *bar = first->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->actions(), GetMenuBar1()->actions());
    QCOMPARE(first->geometry(), QRect(245, 90, 790, 720 + bar->height()));
    QCOMPARE(first->windowTitle(), versionPrefix());
    QVERIFY(first->BrowserHTML());
    QCOMPARE(first->BrowserHTML()->geometry(), QRect(0, bar->height(), 790, 720));
    QCOMPARE(WindowBrowserInstance(), first.data());

    // A page asking for a window of its own is refused.
    QVERIFY(!first->BrowserHTML_NewWindow(first->BrowserHTML()));

    first->close();
    QVERIFY(!HasWindowBrowser());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(WindowBrowserInstance()->isVisible());
}

void TestWindowBrowser::titleOrders_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("closes");

    QTest::newRow("QUARLO") << "QUARLO" << true << "" << Quarlo << true;
    QTest::newRow("quarlo, offline") << "quarlo" << false << "" << "" << true;
    QTest::newRow("DEVICE, no configuration") << "DEVICE" << true << "" << Maker + "/orvel" << true;
    QTest::newRow("DEVICE, Orvel") << "DEVICE" << true << "Orvel" << Maker + "/orvel" << true;
    QTest::newRow("Device, Fenna") << "Device" << true << "FENNA" << Maker + "/fenna" << true;
    QTest::newRow("DEVICE, Quenda") << "DEVICE" << true << "Quenda" << Maker + "/quenda" << true;
    QTest::newRow("DEVICE, Ilvar") << "DEVICE" << true << "Ilvar" << Maker + "/ilvar" << true;
    QTest::newRow("DEVICE, offline") << "DEVICE" << false << "Fenna" << "" << true;
    QTest::newRow("HELP") << "HELP" << true << "" << Maker + "/corvane" << true;
    QTest::newRow("help") << "help" << true << "" << Maker + "/corvane" << true;
    QTest::newRow("Help, offline") << "Help" << false << "" << "" << true;
    QTest::newRow("ordinary title") << "User guide" << true << "" << "" << false;
    QTest::newRow("an order word within a title") << "HELP me" << true << "" << "" << false;
    QTest::newRow("empty title") << "" << false << "" << "" << false;
}

void TestWindowBrowser::titleOrders()
{
    QFETCH(QString, title);
    QFETCH(bool, online);
    QFETCH(QString, model);
    QFETCH(QString, address);
    QFETCH(bool, closes);

    ToolbarFixture f;
    platform::SetNetworkAnswerForTests(online ? 1 : 0);
    MainModule::DeviceModel = model;
    WindowBrowser *browser = WindowBrowserInstance();

    browser->BrowserHTML_TitleChanged(browser->BrowserHTML(), title);

    QCOMPARE(m_urls.opened, address.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(address)});
    // The window is out of sight before the browser comes up.
    QCOMPARE(m_urls.browserVisible, address.isEmpty() ? QList<bool>{} : QList<bool>{false});
    QCOMPARE(HasWindowBrowser(), !closes);
    if (!closes)
        QCOMPARE(browser->windowTitle(), versionPrefix() + title);
    QCOMPARE(MessageBox::shownTexts(), QStringList{});
}

void TestWindowBrowser::webAddresses_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("quarlo");

    QTest::newRow("no settings file") << false << QByteArray() << Maker << Quarlo;
    QTest::newRow("both set") << true
                              << QByteArray("MakerSiteAddress=https://maker.test\nQuarloSiteAddress=http://q.test/admin\n")
                              << "https://maker.test" << "http://q.test/admin";
    QTest::newRow("one line missing") << true << QByteArray("QuarloSiteAddress=https://q.test\n") << Maker
                                      << "https://q.test";
    QTest::newRow("trailing slashes dropped") << true << QByteArray("MakerSiteAddress=https://maker.test//\n")
                                              << "https://maker.test" << Quarlo;
    // Only web addresses are handed to the system's browser.
    QTest::newRow("local file") << true << QByteArray("MakerSiteAddress=file:///etc/passwd\n") << Maker << Quarlo;
    QTest::newRow("script") << true << QByteArray("QuarloSiteAddress=javascript:alert(1)\n") << Maker << Quarlo;
    QTest::newRow("no host") << true << QByteArray("MakerSiteAddress=https://\n") << Maker << Quarlo;
}

void TestWindowBrowser::webAddresses()
{
    QFETCH(bool, fileThere);
    QFETCH(QByteArray, content);
    QFETCH(QString, maker);
    QFETCH(QString, quarlo);

    ToolbarFixture f;
    f.removeFile(QStringLiteral("DeviceConfig/WebAddresses.txt"));
    if (fileThere)
        f.writeFile(QStringLiteral("DeviceConfig/WebAddresses.txt"), content);

    const WebAddresses addresses = ReadWebAddresses(WebAddressesFilePath());
    QCOMPARE(addresses.MakerSiteAddress, maker);
    QCOMPARE(addresses.QuarloSiteAddress, quarlo);

    // The orders go where the settings say.
    WindowBrowser *browser = WindowBrowserInstance();
    browser->BrowserHTML_TitleChanged(browser->BrowserHTML(), QStringLiteral("HELP"));
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(maker + "/corvane")});
}

void TestWindowBrowser::pageScriptGivesOrders_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

void TestWindowBrowser::pageScriptGivesOrders()
{
    QFETCH(bool, online);

    ToolbarFixture f;
    platform::SetNetworkAnswerForTests(online ? 1 : 0);
    WindowBrowser *browser = WindowBrowserInstance();
    QVERIFY(browser->LoadPage(f.path(QStringLiteral("DeviceConfig/About_EN.html"))));
    QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), versionPrefix() + "User guide", 20000);

    // The page's link to the on-line help sets the page title to the order.
    // The title stands in the page's head, so the link may not be there yet
    // when it shows: click once the page has loaded.
    browser->BrowserHTML()->page()->runJavaScript(QStringLiteral(
        "(function () {"
        "  function go() { document.querySelector('a[data-order=\"HELP\"]').click(); }"
        "  if (document.readyState === 'complete') go(); else window.addEventListener('load', go);"
        "})();"));
    QTRY_VERIFY_WITH_TIMEOUT(!HasWindowBrowser(), 10000);
    QCOMPARE(m_urls.opened, online ? QList<QUrl>{QUrl(Maker + "/corvane")} : QList<QUrl>{});
}

// The QR page draws its code with the scripts it carries and shows the
// number and the command as the device will get them; closing the window
// removes the page, which holds the password, and its folder.
void TestWindowBrowser::qrPageDrawsTheCode()
{
    ToolbarFixture f;
    QString path;
    QString reason;
    const QString marker = QRCodeMarkerText(QStringLiteral("+3955"), QStringLiteral("5827"),
                                            QStringLiteral("S001,A\\2CB,'x'|<y>"));
    QVERIFY(WriteQRCodePage(QRCodePageText(marker), &path, &reason));
    QCOMPARE(path, QRCodePagePath());
    QVERIFY(!path.startsWith(f.path(QString())));
    WindowBrowser *browser = WindowBrowserInstance();
    QVERIFY(browser->LoadPage(path));
    QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), versionPrefix() + "QR Code", 20000);

    // The answers come back later; they may outlive this function.
    const auto drawn = std::make_shared<QString>();
    const auto asking = std::make_shared<bool>(false);
    const QString probe = QStringLiteral(
        "(function () {"
        "  var c = document.querySelector('canvas');"
        "  if (!c || document.querySelectorAll('p').length < 2) return '';"
        "  return c.width + 'x' + c.height + '|' + document.querySelectorAll('p')[0].textContent + '|' +"
        "         document.querySelectorAll('p')[1].textContent;"
        "})();");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (!*asking) {
                *asking = true;
                browser->BrowserHTML()->page()->runJavaScript(probe, [drawn, asking](const QVariant &v) {
                    *drawn = v.toString();
                    *asking = false;
                });
            }
            return !drawn->isEmpty();
        }(),
        20000);
    QCOMPARE(*drawn, QStringLiteral("256x256|+3955|5827 WRITE=\"S001,A\\2CB,'x'|<y>\""));

    QVERIFY(QFile::exists(path));
    browser->close();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
}

// The QR page's folder removed while its window shows it, and a link put
// at the folder's name: closing the window removes nothing through the
// link, and the folder it leads to keeps every file, its own "QR.html"
// included.
void TestWindowBrowser::qrPageCloseLeavesALinkAtItsFolderNameAlone()
{
    ToolbarFixture f;
    QString path;
    QString reason;
    QVERIFY(WriteQRCodePage(QRCodePageText(QRCodeMarkerText(QStringLiteral("+3955"), QStringLiteral("5827"),
                                                             QStringLiteral("S001,A"))),
                            &path, &reason));
    WindowBrowser *browser = WindowBrowserInstance();
    QVERIFY(browser->LoadPage(path));
    QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), versionPrefix() + "QR Code", 20000);

    const QString folder = QFileInfo(path).absolutePath();
    const QString users = f.path(QStringLiteral("users"));
    const QMap<QString, QByteArray> usersFiles = testsupport::MakeUsersFolder(users);
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(users, folder));
    const auto removeLink = qScopeGuard([&] { QFile::remove(folder); });

    browser->close();
    QCOMPARE(testsupport::TreeOf(users), usersFiles);
    QVERIFY(QFileInfo(folder).isSymLink());
    QCOMPARE(QFileInfo(folder).symLinkTarget(), users);
    // Nothing is left to remove at the program's end.
    QVERIFY(!IsQRCodePagePath(path));
    RemoveQRCodePage();
    QCOMPARE(testsupport::TreeOf(users), usersFiles);
}

// ---------------------------------------------------------------------------
// The tools toolbar

void TestToolsToolbar::init() { installRecorder(&m_urls); }

void TestToolsToolbar::cleanup()
{
    closeBrowser();
    removeRecorder();
}

void TestToolsToolbar::facesAndPrompts()
{
    ToolbarFixture f;
    MainModule::DefaultPromptText = QStringLiteral("SYSTEM");
    auto finger = [&f](int tool) {
        return f.toolButton(tool)->testAttribute(Qt::WA_SetCursor) &&
               f.toolButton(tool)->cursor().shape() == Qt::PointingHandCursor;
    };

    f.enterTool(0);
    QCOMPARE(FaceName(f.toolButton(0)->Backdrop()), QStringLiteral("Terminal_O"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("Terminal"));
    QVERIFY(finger(0));

    // Entering one tool button puts the other back to its normal face.
    f.enterTool(1);
    QCOMPARE(FaceName(f.toolButton(0)->Backdrop()), QStringLiteral("Terminal_N"));
    QCOMPARE(FaceName(f.toolButton(1)->Backdrop()), QStringLiteral("Help_O"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("Help"));

    f.leaveTool(1);
    QCOMPARE(FaceName(f.toolButton(1)->Backdrop()), QStringLiteral("Help_N"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("SYSTEM"));
    QVERIFY(!f.toolButton(1)->testAttribute(Qt::WA_SetCursor));

    // Leaving a disabled tool button changes nothing, its cursor included.
    f.enterTool(0);
    f.toolButton(0)->setEnabled(false);
    f.leaveTool(0);
    QVERIFY(finger(0));
    QCOMPARE(FaceName(f.toolButton(0)->Backdrop()), QStringLiteral("Terminal_O"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("Terminal"));
    QVERIFY(!f.clickTool(0));
}

void TestToolsToolbar::helpPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");

    const QStringList both{QStringLiteral("EN"), QStringLiteral("IT")};
    QTest::newRow("English") << "" << both << "About_EN.html" << QStringList{};
    QTest::newRow("Italian") << "it" << both << "About_IT.html" << QStringList{};
    QTest::newRow("Italian page missing: the English one, no message")
        << "it" << QStringList{"EN"} << "About_EN.html" << QStringList{};
    QTest::newRow("no page") << "" << QStringList{} << "" << QStringList{"Help File not Found."};
    QTest::newRow("no page, Italian") << "it" << QStringList{} << ""
                                      << QStringList{ModuleDynamicConstant::KErrorHelpFileNotFounf("it")};
}

void TestToolsToolbar::helpPage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, pages);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);

    ToolbarFixture f;
    MainModule::Language = language;
    for (const char *code : {"EN", "IT", "NO", "PL"}) {
        if (!pages.contains(QLatin1String(code)))
            f.removeFile(QStringLiteral("DeviceConfig/About_%1.html").arg(QLatin1String(code)));
    }
    f.enterTool(1);
    testsupport::ResetScriptedDialogs();

    QVERIFY(f.clickTool(1));

    QCOMPARE(HasWindowBrowser(), !shown.isEmpty());
    if (!shown.isEmpty())
        QTRY_COMPARE(loadedFile(), shown);
    QCOMPARE(MessageBox::shownTexts(), messages);
    QCOMPARE(platform::BeepCount(), messages.size());
    // The button is at rest and the prompt empty, though the pointer is on it.
    QCOMPARE(FaceName(f.toolButton(1)->Backdrop()), QStringLiteral("Help_N"));
    QVERIFY(f.window->LabelMainPrompt()->text().isEmpty());
}

void TestToolsToolbar::helpAgainUsesTheOpenWindow()
{
    ToolbarFixture f;
    QVERIFY(f.clickTool(1));
    QPointer<WindowBrowser> browser = WindowBrowserInstance();
    QTRY_COMPARE(loadedFile(), QStringLiteral("About_EN.html"));
    // Another page is on show and the window was minimised.
    QVERIFY(browser->LoadPage(f.path(QStringLiteral("DeviceConfig/About_IT.html"))));
    QTRY_COMPARE(loadedFile(), QStringLiteral("About_IT.html"));
    browser->showMinimized();
    QVERIFY(browser->isMinimized());

    QVERIFY(f.clickTool(1));
    QCOMPARE(WindowBrowserInstance(), browser.data());
    QTRY_COMPARE(loadedFile(), QStringLiteral("About_EN.html"));
    QVERIFY(!browser->isMinimized());
}

void TestToolsToolbar::helpWithoutHtmlEngine()
{
    if (geteuid() != 0)
        QSKIP("the HTML engine refuses to work only for the administrator with its sandbox on");
    ToolbarFixture f;
    MainModule::Language = QStringLiteral("it");
    const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");

    const bool taken = f.clickTool(1);

    qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
    if (!flags.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    QVERIFY(taken);
    // Told once; the English page is not tried after the failure.
    QCOMPARE(MessageBox::shownTexts(), QStringList{ModuleDynamicConstant::KErrorLibKit("it")});
    QCOMPARE(platform::BeepCount(), 1);
    QVERIFY(!HasWindowBrowser());
}

void TestToolsToolbar::terminal_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("starts");

    QTest::newRow("console program there") << "program" << true;
    QTest::newRow("no Perrow folder") << "none" << false;
    QTest::newRow("folder without the program") << "folder" << false;
    QTest::newRow("program not executable") << "not executable" << false;
}

void TestToolsToolbar::terminal()
{
    QFETCH(QString, layout);
    QFETCH(bool, starts);

    ToolbarFixture f;
    // The stand-in writes down how many arguments it got.
    const QString program = QStringLiteral("Perrow/perrow");
    const QString marker = f.path(QStringLiteral("Perrow/started.txt"));
    const QByteArray standIn = "#!/bin/sh\necho $# >> \"$(dirname \"$0\")/started.txt\"\n";
    auto makeExecutable = [&] {
        QFile::setPermissions(f.path(program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    if (layout == QLatin1String("folder"))
        QDir().mkpath(f.path(QStringLiteral("Perrow")));
    if (layout == QLatin1String("program") || layout == QLatin1String("not executable"))
        f.writeFile(program, standIn);
    if (layout == QLatin1String("program"))
        makeExecutable();
    f.enterTool(0);

    QVERIFY(f.clickTool(0));

    QCOMPARE(FaceName(f.toolButton(0)->Backdrop()), QStringLiteral("Terminal_N"));
    QVERIFY(f.window->LabelMainPrompt()->text().isEmpty());
    QCOMPARE(MessageBox::shownTexts(), QStringList{});
    if (!starts) {
        // Nothing was started: once the program is in its place, the next
        // click's start is the only one written down.
        QVERIFY(!QFileInfo::exists(marker));
        f.writeFile(program, standIn);
        makeExecutable();
        QVERIFY(f.clickTool(0));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
    QFile file(marker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0\n"));
}

// The window's own menu bar is the application's: its Edit items, chosen
// while the page has the focus, act on the page.
void TestWindowBrowser::editMenuOfTheWindowActsOnThePage()
{
    ToolbarFixture f;
    WindowBrowser *browser = showTextPage(f);
    QVERIFY(browser);

    auto *bar = browser->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(bar);
    QMenu *edit = bar->actions().at(1)->menu();
    QVERIFY(edit);
    QApplication::setActiveWindow(browser);
    QVERIFY(QTest::qWaitForWindowActive(browser));
    browser->BrowserHTML()->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == browser->BrowserHTML()
                                                || browser->BrowserHTML()->isAncestorOf(QApplication::focusWidget())));
    QGuiApplication::clipboard()->clear();
    edit->findChild<QAction *>(QStringLiteral("EditSelectAll"))->trigger();
    edit->findChild<QAction *>(QStringLiteral("EditCopy"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("Hello page"), 10000);
    browser->close();
}

// The page's own contextual menu offers what works on the program's pages,
// Copy and Select all, in the language of the program's texts (our wording
// of the engine's two texts: the system's tables of the engine's texts lack
// them).
void TestWindowBrowser::contextMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("selectAll");

    QTest::newRow("en") << "en" << "Copy" << "Select all";
    QTest::newRow("it") << "it" << "Copia" << "Seleziona tutto";
    QTest::newRow("no") << "no" << "Kopier" << "Merk alt";
    QTest::newRow("pl") << "pl" << "Skopiuj" << "Zaznacz wszystko";
}

void TestWindowBrowser::contextMenu()
{
    QFETCH(QString, language);
    QFETCH(QString, copy);
    QFETCH(QString, selectAll);

    ToolbarFixture f;
    MainModule::Language = language;
    platform::InstallToolkitTranslations(language);
    WindowBrowser *browser = showTextPage(f);
    QVERIFY(browser);
    QWebEngineView *view = browser->BrowserHTML();

    // Nothing selected: nothing to copy.
    std::unique_ptr<QMenu> menu(browser->HtmlView()->CreateContextMenu());
    QCOMPARE(menuItems(menu.get()), (QStringList{copy + " (off)", selectAll}));

    QGuiApplication::clipboard()->clear();
    menu->actions().at(1)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(view->hasSelection(), 10000);
    menu.reset(browser->HtmlView()->CreateContextMenu());
    QCOMPARE(menuItems(menu.get()), (QStringList{copy, selectAll}));
    menu->actions().at(0)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("Hello page"), 10000);
}

// A right click on the page shows that menu, not the engine's own.
void TestWindowBrowser::rightClickShowsTheContextMenu()
{
    ToolbarFixture f;
    WindowBrowser *browser = showTextPage(f);
    QVERIFY(browser);
    QWebEngineView *view = browser->BrowserHTML();
    QApplication::setActiveWindow(browser);
    QVERIFY(QTest::qWaitForWindowActive(browser));
    // The engine draws the page in a widget of its own inside the view.
    QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy(), 10000);

    QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, QPoint(20, 20));

    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 10000);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menuItems(menu), (QStringList{"Copy (off)", "Select all"}));
    menu->close();
}

// The HTML engine's table is installed beside Qt's for the language where
// the system has one; where it has none, Qt's other texts are there still.
void TestWindowBrowser::htmlEngineTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("back"); // the engine's text for "Back"
    QTest::addColumn<QString>("cancel"); // Qt's own text for "Cancel"

    QTest::newRow("pl: the system has a table") << "pl" << "Wstecz" << "Anuluj";
    QTest::newRow("it: the system has none") << "it" << "Back" << "Annulla";
    QTest::newRow("no: the system has none") << "no" << "Back" << "Avbryt";
    QTest::newRow("en") << "en" << "Back" << "Cancel";
}

void TestWindowBrowser::htmlEngineTranslations()
{
    QFETCH(QString, language);
    QFETCH(QString, back);
    QFETCH(QString, cancel);
    const bool systemTable = !engineTableOnSystem(language).isEmpty();
    if (language == QLatin1String("pl") && !systemTable)
        QSKIP("the system has no table of the HTML engine's Polish texts");
    if (language != QLatin1String("pl") && language != QLatin1String("en") && systemTable)
        QSKIP("the system has a table of the HTML engine's texts for this language now");

    platform::InstallToolkitTranslations(language);
    QCOMPARE(QCoreApplication::translate("QWebEnginePage", "Back"), back);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);

    // The next language replaces the tables.
    platform::InstallToolkitTranslations(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QWebEnginePage", "Back"), QStringLiteral("Back"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Quitting asks the main window first: when its close sequence refuses,
// nothing closes, the help browser window included; once it accepts, every
// window goes.
void TestWindowBrowser::quitAsksTheMainWindowFirst_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("leave");
    QTest::newRow("No to leaving without saving") << false << false;
    QTest::newRow("Yes to leaving without saving") << false << true;
    QTest::newRow("Ctrl+Q on the page, No") << true << false;
    QTest::newRow("Ctrl+Q on the page, Yes") << true << true;
}

void TestWindowBrowser::quitAsksTheMainWindowFirst()
{
    QFETCH(bool, byKey);
    QFETCH(bool, leave);

    ToolbarFixture f;
    // Closing every window in Qt's own order would come to the help
    // browser window first.
    arrangeBrowserBeforeMainWindow(f);
    QVERIFY(browserListedBeforeMainWindow());
    QPointer<WindowBrowser> shown = WindowBrowserInstance();
    // An edit not yet applied: the main window's close asks.
    MainModule::RowEditPending = true;
    bool browserShownWhileAsked = false;
    MessageBox::setWhileShown([&](const QString &) { browserShownWhileAsked = shown && shown->isVisible(); });
    MessageBox::setNextAnswer(leave ? MessageBox::Yes : MessageBox::No);

    if (byKey) {
        // "Esci" from the help browser window's own menu bar, by its key.
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QWidget *page = shown->BrowserHTML()->focusProxy() ? shown->BrowserHTML()->focusProxy() : shown->BrowserHTML();
        QTest::keyClick(page, Qt::Key_Q, Qt::ControlModifier);
    } else {
        GetMenuBar1()->FileQuit()->trigger();
    }
    MessageBox::setWhileShown(nullptr);

    QCOMPARE(MessageBox::shownTexts(),
             QStringList{Shown(ModuleDynamicConstant::KLeaveWithoutSaving(MainModule::Language))});
    QVERIFY(browserShownWhileAsked);
    if (!leave) {
        QVERIFY(HasWindowMain() && f.window->isVisible());
        QVERIFY(HasWindowBrowser() && shown && shown->isVisible());
        QCOMPARE(WindowBrowserInstance(), shown.data());
        QVERIFY(MainModule::RowEditPending);
        MainModule::RowEditPending = false;
        return;
    }
    QVERIFY(!HasWindowMain());
    QVERIFY(!HasWindowBrowser());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->metaObject()->className()));
}
