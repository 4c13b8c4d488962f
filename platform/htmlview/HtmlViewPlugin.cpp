// The HTML engine's view, in a plugin of its own so that the programs load
// the engine only when they first show HTML.
#include "platform/HtmlView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QObject>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// One object is both the widget and the interface the programs hold, so Widget() and EngineView()
// merely return it under another type. QWebEngineView stays the first base, as Qt's meta-object
// code needs the QObject side first.
class EngineHtmlView : public QWebEngineView, public platform::HtmlView {
public:
    explicit EngineHtmlView(QWidget *parent) : QWebEngineView(parent)
    {
        // The member is looked up at each title change, so a handler may be set, replaced or
        // emptied at any time after construction.
        connect(this, &QWebEngineView::titleChanged, this, [this](const QString &title) {
            if (m_titleChanged)
                m_titleChanged(title);
        });
    }

    QWidget *Widget() override { return this; }
    QWebEngineView *EngineView() override { return this; }
    void Load(const QUrl &address) override { load(address); }
    QUrl Url() const override { return url(); }

    void RunEditAction(EditAction action) override
    {
        switch (action) {
        case Cut: triggerPageAction(QWebEnginePage::Cut); break;
        case Copy: triggerPageAction(QWebEnginePage::Copy); break;
        case Paste: triggerPageAction(QWebEnginePage::Paste); break;
        case SelectAll: triggerPageAction(QWebEnginePage::SelectAll); break;
        // Done by a script in the page, which runs asynchronously: the deletion may not have
        // happened yet when this returns.
        case Clear: page()->runJavaScript(QStringLiteral("document.execCommand('delete')")); break;
        }
    }

    void RunJavaScript(const QString &script) override { page()->runJavaScript(script); }

    QMenu *CreateContextMenu() override
    {
        auto *menu = new QMenu(this);
        // The page owns this action and the menu only shows it, so deleting the menu leaves it
        // alive. Its enabled state is therefore set afresh for each menu.
        QAction *copy = pageAction(QWebEnginePage::Copy);
        copy->setEnabled(hasSelection());
        menu->addAction(copy);
        QAction *selectAll = pageAction(QWebEnginePage::SelectAll);
        selectAll->setEnabled(true);
        menu->addAction(selectAll);
        return menu;
    }

    void OnTitleChanged(std::function<void(const QString &)> handler) override { m_titleChanged = std::move(handler); }
    void OnNewWindow(std::function<QWebEngineView *()> handler) override { m_newWindow = std::move(handler); }

protected:
    // The engine's own menu offers going back, reloading, saving the page
    // and its source, none of which these pages have use for.
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu *menu = CreateContextMenu();
        // popup() returns at once, so the menu has to delete itself on closing; otherwise each
        // right-click would leave one more child until the view goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    QWebEngineView *createWindow(QWebEnginePage::WebWindowType) override
    {
        // The engine opens the requested page in the view returned here; with no handler set, null
        // turns the request down.
        return m_newWindow ? m_newWindow() : nullptr;
    }

private:
    std::function<void(const QString &)> m_titleChanged;
    std::function<QWebEngineView *()> m_newWindow;
};

} // namespace

class HtmlViewPlugin : public QObject, public platform::HtmlViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_HTMLVIEWFACTORY_IID)
    Q_INTERFACES(platform::HtmlViewFactory)
public:
    // A given parent deletes the view with its other children; with a null parent that is left to
    // the caller.
    platform::HtmlView *Create(QWidget *parent) override { return new EngineHtmlView(parent); }
};

#include "HtmlViewPlugin.moc"
