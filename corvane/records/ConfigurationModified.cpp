#include "corvane/records/MainModule.h"

#include "corvane/shell/WindowMain.h"

namespace MainModule {

void SetConfigurationModified(bool modified)
{
    ConfigurationModified = modified;
    WindowMain *window = WindowMainInstance();
    QString title = window->windowTitle();
    const QChar star(QLatin1Char('*'));
    if (modified) {
        if (!title.endsWith(star))
            title.append(star);
    } else if (title.endsWith(star)) {
        title.chop(1);
    }
    if (window->windowTitle() != title)
        window->setWindowTitle(title);
}

} // namespace MainModule
