/*
 * Reads and sets the states of the page buttons through whichever window is registered with
 * SetShownIn, or in a local array while there is none. Each call asks ShownIn afresh, so the
 * source changes as soon as a window registers or withdraws. The functions here do not copy states
 * between the array and a window.
 */
#include "corvane/records/PageButtonStates.h"

#include "corvane/records/PageListStore.h"
#include "platform/ImageCanvas.h"

namespace MainModule {

namespace {

// The enabled states while no window shows the configuration.
bool EnabledWithoutWindow[PageCount] = {};

// Guards the array access: a page outside the range reads as disabled, and setting it does
// nothing.
bool IsPage(int page) { return page >= 0 && page < PageCount; }

} // namespace

platform::ImageCanvas *PageButton(int page)
{
    ConfigurationWindow *window = ShownIn();
    return window ? window->PageButton(page) : nullptr;
}

bool PageButtonEnabled(int page)
{
    if (!ShownIn())
        return IsPage(page) && EnabledWithoutWindow[page];
    platform::ImageCanvas *button = PageButton(page);
    return button && button->isEnabled();
}

void SetPageButtonEnabled(int page, bool enabled)
{
    if (!ShownIn()) {
        if (IsPage(page))
            EnabledWithoutWindow[page] = enabled;
        return;
    }
    if (platform::ImageCanvas *button = PageButton(page))
        button->setEnabled(enabled);
}

bool PageButtonVisible(int page)
{
    if (!ShownIn())
        return PageButtonEnabled(page);
    platform::ImageCanvas *button = PageButton(page);
    return button && !button->isHidden();
}

} // namespace MainModule
