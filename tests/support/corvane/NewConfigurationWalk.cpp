/*
 * Drives the file window and the page toolbar through their mouse-up handlers, nesting models,
 * pages and rows. One callback decides how many rows a page shows, the other runs after each row.
 */
#include "tests/support/corvane/NewConfigurationWalk.h"

#include "corvane/pages/common/PageList.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/windows/WindowFile.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"

namespace testsupport {

void WalkNewConfigurations(WindowMain *window,
                           const std::function<int(int model, int page, const platform::ListBox *list)> &rowsToShow,
                           const std::function<void(int model, platform::ListBox *list, int row)> &shown)
{
    const int models = int(MainModule::ModelWords().size());
    for (int model = 0; model < models; ++model) {
        WindowFile *files = WindowFileInstance();
        // The models' canvases begin at index 2: model 0 is canvas 2, model 3 is canvas 5.
        files->CanvasFiles_MouseUp(files->CanvasFiles(2 + model), 0, 0);
        for (int page = 0; page < 10; ++page) {
            platform::ImageCanvas *button = window->CanvasToolbarGroups(page);
            // isVisible() is also false while a parent is hidden, so the main window must be
            // showing or no page is walked.
            if (!button->isVisible() || !button->isEnabled())
                continue;
            window->CanvasToolbarGroups_MouseUp(button, 1, 1);
            platform::ListBox *list = window->PageListbox(page);
            // Asked only after the page has opened; zero or less shows no row.
            const int rows = rowsToShow(model, page, list);
            for (int row = 0; row < rows; ++row) {
                list->SetListIndex(row);
                pages::PageListCellClick(page, list, row);
                shown(model, list, row);
            }
        }
    }
}

} // namespace testsupport
