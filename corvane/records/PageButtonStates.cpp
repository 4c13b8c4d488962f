#include "corvane/records/PageButtonStates.h"

#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"

namespace MainModule {

platform::ImageCanvas *PageButton(int page) { return WindowMainInstance()->CanvasToolbarGroups(page); }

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
