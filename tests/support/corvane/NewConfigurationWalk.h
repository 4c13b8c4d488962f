#pragma once

#include <functional>

class WindowMain;

namespace platform {
class ListBox;
}

namespace testsupport {

// Starts a new configuration of each model through the file window, in the
// order of MainModule::ModelWords, and opens each page the model has, as its
// page button does. On each page it shows the first rowsToShow rows one after
// the other, as a click on the row does (selected, then shown), and calls
// shown after each of them.
void WalkNewConfigurations(WindowMain *window,
                           const std::function<int(int model, int page, const platform::ListBox *list)> &rowsToShow,
                           const std::function<void(int model, platform::ListBox *list, int row)> &shown);

} // namespace testsupport
