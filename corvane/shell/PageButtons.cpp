#include "corvane/shell/PageButtons.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/PagePanel.h"

namespace {

// The start mode is not offered yet: every enabled page is shown.
bool AdvancedStartMode() { return true; }

} // namespace

void ArrangePageButtons()
{
    bool anyEnabled = false;
    for (int page = 0; page < 10; ++page) {
        const bool enabled = MainModule::PageButtonEnabled(page);
        anyEnabled = anyEnabled || enabled;
        MainModule::PageButton(page)->setVisible(enabled && (page < 3 || AdvancedStartMode()));
    }
    WindowMain *window = WindowMainInstance();
    if (anyEnabled) {
        window->PagePanelGroups()->show();
        return;
    }
    window->PagePanelGroups()->hide();
    MainModule::ConfigurationModified = false;
    MainModule::DefaultPromptText.clear();
    MainModule::RowEditPending = false;
}
