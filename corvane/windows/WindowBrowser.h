#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QWebEngineView;
namespace platform {
class HtmlView;
}

// The maker's two web addresses, settings of the installation: the lines
// "MakerSiteAddress=" and "QuarloSiteAddress=" of "WebAddresses.txt" in
// "DeviceConfig". A missing file or line, or an address that is not an
// http or https address, gives the shipped value. No trailing "/".
struct WebAddresses {
    QString MakerSiteAddress;
    QString QuarloSiteAddress;
};
QString WebAddressesFilePath();
WebAddresses ReadWebAddresses(const QString &path);

// The help browser window: shows one HTML page at a time, the help pages
// and the QR page. A page gives an order by setting its title to "QUARLO",
// "DEVICE" or "HELP" (any letter case): with a network connection the
// maker's matching web page opens in the system's browser, and in every case
// the window closes. Any other title is shown behind the program's name and
// version. At most one window exists; reach it through WindowBrowserInstance.
class WindowBrowser : public QWidget {
    Q_OBJECT
public:
    // Builds the window, sizes and places it and shows it.
    WindowBrowser();
    ~WindowBrowser() override;

    // AppTitle, the program's version and " - ": the start of every title.
    QString CorvaneVersion;

    void Layout();
    void CreateControls();
    void _CreateControls0();

    // The HTML view; nullptr when the platform's HTML engine cannot work or
    // its plugin is missing.
    QWebEngineView *BrowserHTML() const { return m_browserHTML; }
    // The same view as the program's adapter sees it; nullptr as above.
    platform::HtmlView *HtmlView() const { return m_htmlView; }

    // Loads a local HTML file into the view and returns true, or returns
    // false when the HTML view cannot work; the window then shows nothing.
    bool LoadPage(const QString &path);

    // A page's request for a window of its own: refused (nullptr).
    QWebEngineView *BrowserHTML_NewWindow(QWebEngineView *view);
    void BrowserHTML_TitleChanged(QWebEngineView *view, const QString &title);
    void Event_Open();
    void Event_Resizing();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hides the window, hands the address to the system's browser, closes.
    void openInBrowser(const QString &address);
    void connectEditMenu();

    platform::HtmlView *m_htmlView = nullptr;
    QString m_pagePath; // the file last loaded
    QWebEngineView *m_browserHTML = nullptr;
    int m_menuBarHeight = 0; // the window's own menu bar, above the view
};

// Where the window's page opens on a main screen whose area for windows has
// the given size (the window's own menu bar adds its height above it): 80% of its height (20 less and at 40 from the top when it
// would start higher), 790 wide or 90% of a narrower screen, centred but
// at least 20 from the left.
QRect WindowBrowserPlacement(const QSize &available);

// The open help browser window; when none is open a new one is created,
// which places itself and shows itself.
WindowBrowser *WindowBrowserInstance();
// Whether a help browser window is open (the main window closes it).
bool HasWindowBrowser();
