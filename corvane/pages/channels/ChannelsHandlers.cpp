// The handlers of the Channels page's edit toolbar: each hands its member to
// the shared edit toolbar. The forms' handlers are in the input, counter and
// output editors.
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "platform/PagePanel.h"

namespace {

pages::EditToolbar EditToolbar(ChannelsPage *page)
{
    auto confirm = [page] {
        pages::ConfirmShownForm(page->PagePanelChannels()->Value(),
                                {{1, ModuleChannels::ValidateEditChannelsDigitalInputs},
                                 {2, ModuleChannels::ValidateEditChannelsAnalogInputs},
                                 {3, ModuleChannels::ValidateEditChannelsCounterInputs},
                                 {4, ModuleChannels::ValidateEditChannelsTimeCounters},
                                 {5, ModuleChannels::ValidateEditChannelsPulseCounters},
                                 {6, ModuleChannels::ValidateEditChannelsDigitalOutputs},
                                 {7, ModuleChannels::ValidateEditChannelsBattTemp},
                                 {8, nullptr}},
                                ModuleChannels::WriteChannelsRecord);
    };
    return pages::FixedRecordsToolbar({imagebuttons::CanvasEditChannelsClass(), page->ChannelsListbox(),
                                       &ModuleChannels::SelectedRow, nullptr,
                                       ModuleChannels::WriteDefaultChannelsRecord, ModuleChannels::ShowChannelsRecord,
                                       confirm, nullptr});
}

} // namespace

// List pane

void ChannelsPage::CanvasEditChannels_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void ChannelsPage::CanvasEditChannels_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void ChannelsPage::CanvasEditChannels_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool ChannelsPage::CanvasEditChannels_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}
