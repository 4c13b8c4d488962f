#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QMenu;
class QWebEngineView;
class QWidget;

namespace platform {

// The HTML view of a window. The HTML engine is a large set of libraries that
// the programs do not link: the view comes from a small plugin beside the
// program, loaded the first time a view is made, so a start that shows no
// HTML never loads the engine.
class HtmlView {
public:
    enum EditAction { Cut, Copy, Paste, Clear, SelectAll };

    virtual ~HtmlView() = default;

    // The view as a widget of its parent window; the widget owns the view.
    virtual QWidget *Widget() = 0;
    // The engine's own view widget (the same widget).
    virtual QWebEngineView *EngineView() = 0;

    virtual void Load(const QUrl &address) = 0;
    virtual QUrl Url() const = 0;
    virtual void RunEditAction(EditAction action) = 0;
    virtual void RunJavaScript(const QString &script) = 0;

    // The view's contextual menu as a right click shows it: Copy, enabled
    // while text of the page is selected, and Select all, the page's own
    // editing actions in the HTML engine's wording (Qt's translations for
    // the language). Nothing else: the pages are the program's own, with no
    // history to go back in and nothing to save. The caller owns the menu.
    virtual QMenu *CreateContextMenu() = 0;

    // Called with the page's new title.
    virtual void OnTitleChanged(std::function<void(const QString &title)> handler) = 0;
    // Called when a page asks for a window of its own; the answer is the view
    // it is to open in, or nullptr to refuse.
    virtual void OnNewWindow(std::function<QWebEngineView *()> handler) = 0;
};

// What the plugin offers.
class HtmlViewFactory {
public:
    virtual ~HtmlViewFactory() = default;
    virtual HtmlView *Create(QWidget *parent) = 0;
};

// A new HTML view on the parent, or nullptr when the plugin is missing or
// cannot be loaded. The plugin is looked for beside the program first, then
// in the library paths (QT_PLUGIN_PATH).
HtmlView *MakeHtmlView(QWidget *parent);
// Whether the HTML engine was loaded in this run.
bool HtmlEngineLoaded();

// What the HTML engine needs settled before the application object is made,
// as it is no longer there to settle it itself when the program loads.
void PrepareHtmlView();

} // namespace platform

#define PLATFORM_HTMLVIEWFACTORY_IID "corvane.platform.HtmlViewFactory/1.0"
Q_DECLARE_INTERFACE(platform::HtmlViewFactory, PLATFORM_HTMLVIEWFACTORY_IID)
