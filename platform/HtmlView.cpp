/*
 * Makes HTML views through a factory that a plugin supplies. The first MakeHtmlView call tries to
 * load it, and the outcome, failure included, serves every later call.
 */
#include "platform/HtmlView.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace platform {

namespace {

const QLatin1String PluginName("corvane_htmlview");

bool &engineLoaded()
{
    static bool loaded = false;
    return loaded;
}

HtmlViewFactory *loadFactory()
{
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).filePath(PluginName));
    QObject *instance = loader.instance();
    if (!instance) {
        loader.setFileName(PluginName);
        instance = loader.instance();
    }
    // Taken before the cast: a plugin that loads but offers no HtmlViewFactory still counts as
    // loaded, though MakeHtmlView then gives nullptr.
    engineLoaded() = instance != nullptr;
    // The loader keeps the plugin loaded for as long as the program runs.
    return qobject_cast<HtmlViewFactory *>(instance);
}

} // namespace

HtmlView *MakeHtmlView(QWidget *parent)
{
    static HtmlViewFactory *const factory = loadFactory();
    return factory ? factory->Create(parent) : nullptr;
}

bool HtmlEngineLoaded() { return engineLoaded(); }

void PrepareHtmlView()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace platform
