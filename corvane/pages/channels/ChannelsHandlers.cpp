// The handlers of the Channels page's controls. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/channels/ModuleChannels.h"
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

// Channel forms; panel 0 stays empty

void ChannelsPage::PagePanelChannels_Change(platform::PagePanel *)
{
}

// Digital inputs form (H001 to H009, panel 1)

void ChannelsPage::RBChannelsDigitalInputsEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsDigitalInputsEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsDigitalInputsEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsDigitalInputsEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsDigitalInputsEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalInputsEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalInputsEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsDigitalInputsEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsDigitalInputsEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsDigitalInputsEditTime_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditTime_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditTime_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditTime_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsDigitalInputsEditAudioCls_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioCls_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioCls_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioCls_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsDigitalInputsEditAudioOpn_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioOpn_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioOpn_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioOpn_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsDigitalInputsUsersEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_LostFocus(QLineEdit *)
{
}

// Analog inputs form (H011, H012, panel 2)

void ChannelsPage::RBChannelsAnalogInputsEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditTime_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditTime_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditTime_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditTime_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioB_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioB_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioB_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioA_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioA_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioA_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditThrB_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditThrA_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditHyst_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditZero_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditTop_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditTop_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditTop_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditTop_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditTop_Open(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditTop_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditTop_LostFocus(QLineEdit *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditZero_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditZero_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditZero_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_MouseEnter(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_MouseExit(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_GotFocus(QComboBox *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_MouseExit(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrA_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrA_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_Open(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrA_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_LostFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_MouseExit(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrB_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrB_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrB_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_LostFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditUnit_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditUnit_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditUnit_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditUnit_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditUnit_TextChange(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditUnit_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditUnit_LostFocus(QLineEdit *)
{
}

void ChannelsPage::CanvasChannelsAnalogInputsNTC_Open(platform::ImageCanvas *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_MouseExit(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_LostFocus(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_GotFocus(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_MouseEnter(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditTrace_LostFocus(QLineEdit *)
{
}

// Counter inputs form (H014, H015, panel 3)

void ChannelsPage::RBChannelsCounterInputsEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsCounterInputsEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsCounterInputsEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsCounterInputsEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsCounterInputsEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsCounterInputsEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsCounterInputsEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsCounterInputsEditTime_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditTime_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditTime_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditTime_Change(QComboBox *)
{
}

void ChannelsPage::LblChannelsCounterInputsEditAudioCls_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioCls_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioCls_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioCls_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsCounterInputsEditAudioOpn_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioOpn_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioOpn_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioOpn_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsCounterInputsUsersEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsCounterInputsUsersEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsCounterInputsUsersEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsCounterInputsUsersEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsUsersEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsUsersEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsCounterInputsUsersEditTrace_LostFocus(QLineEdit *)
{
}

// Time counters form (H016, H017, panel 4)

void ChannelsPage::RBChannelsTimeCountersEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsTimeCountersEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsTimeCountersEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsTimeCountersEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsTimeCountersEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsTimeCountersEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsTimeCountersEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsTimeCountersEditTime_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsTimeCountersEditTime_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsTimeCountersEditTime_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsTimeCountersEditTime_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsTimeCountersEditAudio_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsTimeCountersEditAudio_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsTimeCountersEditAudio_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsTimeCountersEditThr_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsTimeCountersEditThr_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsTimeCountersEditThr_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsTimeCountersEditThr_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditThr_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsTimeCountersEditThr_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsTimeCountersEditThr_LostFocus(QLineEdit *)
{
}

void ChannelsPage::CBChannelsTimeCountersEditAuto_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsTimeCountersEditAuto_Open(QCheckBox *)
{
}

void ChannelsPage::LblChannelsTimeCountersEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsTimeCountersEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsTimeCountersEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsTimeCountersEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsTimeCountersEditTrace_LostFocus(QLineEdit *)
{
}

// Pulse counters form (H018, H019, panel 5)

void ChannelsPage::RBChannelsPulseCountersEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsPulseCountersEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioB_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioB_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioB_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioA_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioA_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioA_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioT_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioT_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioT_Change(QComboBox *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditThrB_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditThrA_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditThrT_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditThrB_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditThrB_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditThrB_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_LostFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditThrA_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditThrA_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_Open(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditThrA_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_LostFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditThrT_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditThrT_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_Open(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditThrT_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditPulse_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditPPM_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditPulse_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditPulse_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditPulse_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_Change(QComboBox *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditUnit_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditUnit_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditUnit_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditUnit_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditUnit_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditUnit_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditUnit_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsPulseCountersEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditTrace_LostFocus(QLineEdit *)
{
}
