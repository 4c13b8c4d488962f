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

// Digital outputs form (H021 to H024, panel 6)

void ChannelsPage::RBChannelsDigitalOutputsEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsDigitalOutputsEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsDigitalOutputsEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsDigitalOutputsEditAudioCls_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsDigitalOutputsEditAudioOpn_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_Change(QComboBox *)
{
}

void ChannelsPage::CBChannelsDigitalOutputsEditRitentive_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsDigitalOutputsEditRitentive_Open(QCheckBox *)
{
}

void ChannelsPage::CBChannelsDigitalOutputsEditRemote_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsDigitalOutputsEditRemote_Open(QCheckBox *)
{
}

void ChannelsPage::LblChannelsDigitalOutputsLocal_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_Open(QComboBox *)
{
}

void ChannelsPage::LblChannelsDigitalOutputsEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_LostFocus(QLineEdit *)
{
}

// Battery and temperature form (H010, H013, panel 7)

void ChannelsPage::RBChannelsBattTempEnable_Action(QRadioButton *)
{
}

void ChannelsPage::RBChannelsBattTempEnable_Open(QRadioButton *)
{
}

void ChannelsPage::LblChannelsBattTempEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsBattTempEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsBattTempEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsBattTempEditTime_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsBattTempEditTime_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditTime_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditTime_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_GotFocus(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsBattTempEditThrB_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsBattTempEditThrA_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrB_MouseExit(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsBattTempEditThrB_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditThrB_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsBattTempEditThrB_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditThrB_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditThrB_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrB_LostFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrB_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrB_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrA_MouseExit(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrA_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsBattTempEditThrA_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditThrA_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditThrA_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrA_LostFocus(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsBattTempEditThrA_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditThrA_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrA_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::LblChannelsBattTempEditUnit_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsBattTempEditUnit_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditUnit_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditUnit_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditUnit_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsBattTempUsersEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_LostFocus(QLineEdit *)
{
}

// Geofence form (H020, panel 8)

void ChannelsPage::CBChannelsGeofenceEditMCC_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditMCC_Open(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditMNC_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditMNC_Open(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditLAC_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditLAC_Open(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditCI_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsGeofenceEditCI_Open(QCheckBox *)
{
}

void ChannelsPage::LblChannelsGeofenceEditName_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsGeofenceEditName_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsGeofenceEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsGeofenceEditName_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsGeofenceEditName_LostFocus(QLineEdit *)
{
}

void ChannelsPage::LblChannelsGeofenceEditAudio_Open(QLabel *)
{
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_Change(QComboBox *)
{
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_Open(QComboBox *)
{
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_GotFocus(QComboBox *)
{
}

void ChannelsPage::LblChannelsGeofenceEditTrace_Open(QLabel *)
{
}

void ChannelsPage::TFChannelsGeofenceEditTrace_Open(QLineEdit *)
{
}

void ChannelsPage::TFChannelsGeofenceEditTrace_TextChange(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsGeofenceEditTrace_LostFocus(QLineEdit *)
{
}

// Description labels with their record ID fields, forms 7, 8, 6, 5, 4, 3, 2 and 1

void ChannelsPage::LblChannelsBattTempDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsBattTempEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsBattTempEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsGeofenceDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsGeofenceEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsGeofenceEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsDigitalOutputDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsDigitalOutputsEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsPulseCounterDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsPulseCountersEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsPulseCountersEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsTimeCounterDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsTimeCountersEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsTimeCountersEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsCounterInputDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsCounterInputsEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsCounterInputsEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsAnalogInputDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditID_Open(QLineEdit *)
{
}

void ChannelsPage::LblChannelsDigitalInputDescription_Open(QLabel *)
{
}

bool ChannelsPage::TFChannelsDigitalInputsEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalInputsEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalInputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ChannelsPage::TFChannelsDigitalInputsEditID_Open(QLineEdit *)
{
}

// The pulse counters' self reset and the threshold unit labels

void ChannelsPage::CBChannelsPulseCountersEditAuto_Action(QCheckBox *)
{
}

void ChannelsPage::CBChannelsPulseCountersEditAuto_Open(QCheckBox *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditThrBunit_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditThrAunit_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsPulseCountersEditThrTunit_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsTimeCountersEditThrTunit_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditThrBunit_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsAnalogInputsEditThrAunit_Open(QLabel *)
{
}

// Heading

void ChannelsPage::LblGroupChannelsPrompt1_Open(QLabel *)
{
}
