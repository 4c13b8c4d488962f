// The handlers of the Channels page's edit toolbar: each hands its member to
// the shared edit toolbar. The forms' handlers are in the input, counter and
// output editors.
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "platform/PagePanel.h"

namespace {

// Describes the toolbar anew for each mouse event, so nothing is kept here between events. The
// selection lives in ModuleChannels::SelectedRow, which is handed over by address so that the
// current value is the one used.
pages::EditToolbar EditToolbar(ChannelsPage *page)
{
    // The panel number is read when the user confirms, not when the toolbar is built. The lambda
    // holds a bare page pointer, so it must not outlive the page.
    auto confirm = [page] {
        // The shown panel's number picks the pair, so each kind must equal the number of its
        // panel, as with the geofence on panel 8. A new form needs its validator listed here,
        // while the write function is one for all kinds.
        pages::ConfirmShownForm(page->PagePanelChannels()->Value(),
                                {{ModuleChannels::DigitalInputsKind, ModuleChannels::ValidateEditChannelsDigitalInputs},
                                 {ModuleChannels::AnalogInputsKind, ModuleChannels::ValidateEditChannelsAnalogInputs},
                                 {ModuleChannels::CounterInputsKind, ModuleChannels::ValidateEditChannelsCounterInputs},
                                 {ModuleChannels::TimeCountersKind, ModuleChannels::ValidateEditChannelsTimeCounters},
                                 {ModuleChannels::PulseCountersKind, ModuleChannels::ValidateEditChannelsPulseCounters},
                                 {ModuleChannels::DigitalOutputsKind, ModuleChannels::ValidateEditChannelsDigitalOutputs},
                                 {ModuleChannels::BattTempKind, ModuleChannels::ValidateEditChannelsBattTemp},
                                 // The geofence is written unchecked.
                                 {ModuleChannels::GeofenceKind, nullptr}},
                                ModuleChannels::WriteChannelsRecord);
    };
    // The values are matched by position: the fourth and the eighth are left null, and dropping
    // one would shift those after it.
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

// The only one of the four handlers with an answer to give back; it passes on the shared
// toolbar's.
bool ChannelsPage::CanvasEditChannels_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}
