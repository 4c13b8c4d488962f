#include "corvane/records/PageButtonStates.h"

#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"

namespace MainModule {

platform::ImageCanvas *PageButton(int page)
{
    // Until the window frame carries its page buttons, they are kept as
    // hidden children of the main window, found by name.
    WindowMain *window = WindowMainInstance();
    const QString name = QStringLiteral("CanvasToolbarGroups%1").arg(page);
    auto *button = window->findChild<platform::ImageCanvas *>(name);
    if (!button && page >= 0 && page < 10) {
        button = new platform::ImageCanvas(window, page);
        button->setObjectName(name);
        button->setEnabled(false);
        button->hide();
    }
    return button;
}

bool PageButtonEnabled(int page)
{
    platform::ImageCanvas *button = PageButton(page);
    return button && button->isEnabled();
}

void SetPageButtonEnabled(int page, bool enabled)
{
    if (platform::ImageCanvas *button = PageButton(page))
        button->setEnabled(enabled);
}

bool PageButtonVisible(int page)
{
    platform::ImageCanvas *button = PageButton(page);
    return button && !button->isHidden();
}

} // namespace MainModule
