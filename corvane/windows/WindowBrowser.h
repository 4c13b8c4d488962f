#pragma once

#include <QWidget>

// The help browser window: shows the help pages and the QR page.
class WindowBrowser : public QWidget {
    Q_OBJECT
public:
    WindowBrowser();
    ~WindowBrowser() override;
};

// The open help browser window; one is created when none is open.
WindowBrowser *WindowBrowserInstance();
// True while a help browser window exists.
bool HasWindowBrowser();
