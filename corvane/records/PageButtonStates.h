#pragma once

namespace platform {
class ImageCanvas;
}

// The Enabled and Visible states of the main window's ten page buttons, as
// the configuration records read and set them. A button counts as visible
// when it is not hidden, so the states hold while the window is not shown.
// While no window shows the configuration, the states are kept here, and an
// enabled page counts as visible; PageButton is then nullptr.
namespace MainModule {

platform::ImageCanvas *PageButton(int page);
bool PageButtonEnabled(int page);
void SetPageButtonEnabled(int page, bool enabled);
bool PageButtonVisible(int page);

} // namespace MainModule
