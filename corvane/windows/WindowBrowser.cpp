#include "corvane/windows/WindowBrowser.h"

namespace {
WindowBrowser *&browserWindow()
{
    static WindowBrowser *window = nullptr;
    return window;
}
} // namespace

// The pages and their view come with the auxiliary windows; until then the
// window is an empty frame that is never shown by itself.
WindowBrowser::WindowBrowser()
{
    browserWindow() = this;
    setAttribute(Qt::WA_DeleteOnClose);
}

WindowBrowser::~WindowBrowser()
{
    if (browserWindow() == this)
        browserWindow() = nullptr;
}

WindowBrowser *WindowBrowserInstance()
{
    if (!browserWindow())
        new WindowBrowser;
    return browserWindow();
}

bool HasWindowBrowser() { return browserWindow() != nullptr; }
