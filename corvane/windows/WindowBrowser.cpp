/*
 * Shows one local HTML page at a time and takes orders from the page's title. The constructor
 * registers the window in browserWindow(), measures the menu bar, makes the view, then places and
 * shows the window; LoadPage gives it a page afterwards. BrowserHTML_TitleChanged opens a web
 * address in the system's browser, turns to the local help, or sets the window's title. Closing
 * ends the registration, so the next WindowBrowserInstance call builds a new window, and removes
 * the QR page if that was loaded.
 */
#include "corvane/windows/WindowBrowser.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/TextFiles.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/windows/QRCodePage.h"
#include "platform/HtmlView.h"
#include "platform/Network.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

#include <unistd.h>

namespace {

WindowBrowser *&browserWindow()
{
    static WindowBrowser *window = nullptr;
    return window;
}

const QLatin1String ShippedMakerSite("https://www.dravinor.example");
const QLatin1String ShippedQuarloSite("https://quarlo.dravinor.example");

QString webAddress(const QString &value, const QString &shipped)
{
    QString address = value.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return shipped;
    return address;
}

// The product page of the open configuration's model, behind the maker's
// address.
QString productPath(const QString &model)
{
    // The letter case does not matter: "QUENDA" gives "/quenda". An empty or unlisted model, Orvel
    // among them, gets "/orvel".
    for (const char *name : {"Fenna", "Quenda", "Ilvar"}) {
        if (model.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QLatin1Char('/') + QString::fromLatin1(name).toLower();
    }
    return QStringLiteral("/orvel");
}

// The HTML engine runs its pages in a sandbox that does not start for the
// administrator unless it is switched off; the engine then cannot work.
bool htmlEngineUsable()
{
    // Only effective user id 0 needs a switch, and one of the three is enough.
    if (geteuid() != 0)
        return true;
    if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    if (qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        return true;
    return QCoreApplication::arguments().contains(QStringLiteral("--no-sandbox"));
}

} // namespace

QString WebAddressesFilePath()
{
    return MainModule::BaseFolderPath + QStringLiteral("DeviceConfig") + MainModule::PathSeparator +
           QStringLiteral("WebAddresses.txt");
}

WebAddresses ReadWebAddresses(const QString &path)
{
    // Starts from the shipped values, so an unreadable file or a missing line leaves them
    // standing. When a key occurs twice the later line wins, even if its address is refused: the
    // shipped value then replaces the earlier one.
    WebAddresses addresses{ShippedMakerSite, ShippedQuarloSite};
    QStringList lines;
    if (!ReadTextFileLines(path, &lines))
        return addresses;
    for (const QString &line : lines) {
        // Only the first "=" parts key from value, so an address may itself hold "=" in a query.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1);
        if (key.compare(QLatin1String("MakerSiteAddress"), Qt::CaseInsensitive) == 0)
            addresses.MakerSiteAddress = webAddress(value, ShippedMakerSite);
        else if (key.compare(QLatin1String("QuarloSiteAddress"), Qt::CaseInsensitive) == 0)
            addresses.QuarloSiteAddress = webAddress(value, ShippedQuarloSite);
    }
    return addresses;
}

WindowBrowser::WindowBrowser()
{
    // The order matters: Layout measures the menu bar, whose height Event_Open adds to the
    // window's place, and the view is made before the window is shown.
    browserWindow() = this;
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
    show();
}

WindowBrowser::~WindowBrowser()
{
    // A newer window may have registered since this one closed; the check keeps that one
    // registered.
    if (browserWindow() == this)
        browserWindow() = nullptr;
}

void WindowBrowser::Layout()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    // The application's menu bar above the page; the sizes are the page's.
    m_menuBarHeight = GetMenuBar1()->ShowOn(this);
    resize(600, 400 + m_menuBarHeight);
    setMinimumSize(400, 300 + m_menuBarHeight);
    setMaximumSize(32000, 32000);
}

void WindowBrowser::CreateControls() { _CreateControls0(); }

void WindowBrowser::_CreateControls0()
{
    // Both early returns leave m_htmlView and m_browserHTML null; LoadPage then returns false and
    // the window stays without a page.
    if (!htmlEngineUsable())
        return;
    platform::HtmlView *html = platform::MakeHtmlView(this);
    if (!html)
        return;
    QWidget *view = html->Widget();
    view->setObjectName(QStringLiteral("BrowserHTML"));
    FillBelowMenuBar(this, view);
    m_htmlView = html;
    m_browserHTML = html->EngineView();
    // The view asks its window before a page opens a window of its own.
    html->OnNewWindow([this] { return BrowserHTML_NewWindow(m_browserHTML); });
    html->OnTitleChanged([this](const QString &title) { BrowserHTML_TitleChanged(m_browserHTML, title); });
    connectEditMenu();
}

// The Edit menu's items act on the page while the view has the focus.
void WindowBrowser::connectEditMenu()
{
    MenuBar1 *menuBar = GetMenuBar1();
    const struct {
        const char *item;
        platform::HtmlView::EditAction action;
    } items[] = {{"EditCut", platform::HtmlView::Cut},
                 {"EditCopy", platform::HtmlView::Copy},
                 {"EditPaste", platform::HtmlView::Paste},
                 {"EditClear", platform::HtmlView::Clear},
                 {"EditSelectAll", platform::HtmlView::SelectAll}};
    for (const auto &item : items) {
        auto *action = menuBar->findChild<QAction *>(QLatin1String(item.item));
        if (!action)
            continue;
        const platform::HtmlView::EditAction editAction = item.action;
        // With this as the context object the connection ends with the window, so the menu's
        // action never calls into a deleted one. The focus may lie on a child of the view, hence
        // the isAncestorOf test.
        connect(action, &QAction::triggered, this, [this, editAction] {
            QWidget *focused = QApplication::focusWidget();
            QWidget *view = m_htmlView ? m_htmlView->Widget() : nullptr;
            if (!view || !focused || (focused != view && !view->isAncestorOf(focused)))
                return;
            m_htmlView->RunEditAction(editAction);
        });
    }
}

bool WindowBrowser::LoadPage(const QString &path)
{
    if (!m_htmlView)
        return false;
    m_htmlView->Load(QUrl::fromLocalFile(path));
    // closeEvent compares this path with the QR page's to decide whether that page must be
    // removed.
    m_pagePath = path;
    return true;
}

QWebEngineView *WindowBrowser::BrowserHTML_NewWindow(QWebEngineView *) { return nullptr; }

void WindowBrowser::BrowserHTML_TitleChanged(QWebEngineView *, const QString &title)
{
    // A window that has been closed takes no more orders.
    if (browserWindow() != this)
        return;
    const bool online = platform::NetworkConnectionExists();
    auto is = [&title](const char *word) { return title.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };

    if (is("QUARLO")) {
        // The addresses are read again at each order, so a changed WebAddresses.txt takes effect
        // without a restart.
        if (online)
            openInBrowser(ReadWebAddresses(WebAddressesFilePath()).QuarloSiteAddress);
        else
            close();
        return;
    }
    if (is("DEVICE") || is("HELP")) {
        const bool device = is("DEVICE");
        if (online) {
            // For example "DEVICE" with the model Fenna opens the maker's address with "/fenna"
            // behind it, and "HELP" the same address with "/corvane".
            const QString site = ReadWebAddresses(WebAddressesFilePath()).MakerSiteAddress;
            openInBrowser(site + (device ? productPath(MainModule::DeviceModel) : QStringLiteral("/corvane")));
        } else {
            WindowMainInstance()->OpenLocalHelpFile(device ? QString() : QStringLiteral("Corvane"));
            close();
        }
        return;
    }
    setWindowTitle(CorvaneVersion + title);
}

void WindowBrowser::openInBrowser(const QString &address)
{
    hide();
    QDesktopServices::openUrl(QUrl(address));
    close();
}

void WindowBrowser::Event_Open()
{
    QRect place = WindowBrowserPlacement(QGuiApplication::primaryScreen()->availableGeometry().size());
    place.setHeight(place.height() + m_menuBarHeight);
    setGeometry(place);
    CorvaneVersion = MainModule::AppTitle + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                     QStringLiteral(" - ");
    setWindowTitle(CorvaneVersion);
}

QRect WindowBrowserPlacement(const QSize &available)
{
    // The window's own bounds apply at every step.
    const QSize minimum(400, 300);
    const int screenHeight = available.height();
    const int screenWidth = available.width();
    // On 1920 by 1080 this gives a height of 864, a top of 108, a width of 790 and a left of 565.
    // On 800 by 380 the height 304 would start at 38, so top becomes 40 and the height, 284 after
    // the cut, is raised to the minimum 300; left is raised from 5 to 20.
    int height = qMax(minimum.height(), int(screenHeight * 0.8));
    const int width = qMax(minimum.width(), screenWidth >= 790 ? 790 : int(screenWidth * 0.9));
    int top = (screenHeight - height) / 2;
    if (top < 40) {
        height = qMax(minimum.height(), height - 20);
        top = 40;
    }
    const int left = qMax((screenWidth - width) / 2, 20);
    // Counted from the main screen's corner, not from its available area.
    return QRect(left, top, width, height);
}

void WindowBrowser::Event_Resizing() {}

void WindowBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The view fills the window below the menu bar.
    FillBelowMenuBar(this, m_htmlView ? m_htmlView->Widget() : nullptr);
    Event_Resizing();
}

void WindowBrowser::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A refused close leaves the window registered and the QR page in place. After an accepted one
    // the registration ends here, since WA_DeleteOnClose deletes the window only later and
    // WindowBrowserInstance must not hand out a closed one.
    if (!event->isAccepted())
        return;
    // A closed window is gone: the next use opens a new one.
    if (browserWindow() == this)
        browserWindow() = nullptr;
    // The QR page holds the device password: it goes with its window.
    if (IsQRCodePagePath(m_pagePath))
        RemoveQRCodePage();
}

WindowBrowser *WindowBrowserInstance()
{
    // The constructor registers the window itself, so the result of new is not kept;
    // WA_DeleteOnClose frees it.
    if (!browserWindow())
        new WindowBrowser;
    return browserWindow();
}

bool HasWindowBrowser() { return browserWindow() != nullptr; }
