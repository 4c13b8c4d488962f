// The Channels editor's handlers of the battery and internal temperature
// form (H010 in millivolts, H013 in degrees Celsius, panel 7): the enable
// radios, the name, the activation time, the two audio popups, the low and
// high thresholds, the read-only unit and the trace.
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsPage.h"
#include "corvane/pages/channels/ChannelsValidators.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

namespace K = ModuleDynamicConstant;

namespace {

// The thresholds are read by the record ID in the page header: a "-" can be
// typed on the temperature record only.
bool RefuseThresholdKey(const ChannelsPage *page, QLineEdit *field, const QString &key)
{
    // The header is read at every key press, so the rule follows the record shown at that moment,
    // although both records share the same fields.
    return ChannelsEditor::RefuseThresholdKey(field, key, page->LblChannelsIndex()->text() == QLatin1String("H013"));
}

// On leaving, the record's range, and for a record without one the number
// alone.
void CheckThreshold(const ChannelsPage *page, QLineEdit *field)
{
    // Starting from the full int range lets any int pass when BattTempRange sets no bounds, and
    // keeps the casts below lossless in that case.
    long long low = std::numeric_limits<int>::min();
    long long high = std::numeric_limits<int>::max();
    ChannelsValidators::BattTempRange(page->LblChannelsIndex()->text(), &low, &high);
    ChannelsEditor::CheckThresholdOnLeaving(field, int(low), int(high));
}

} // namespace

// Radio 0 means off: while it is checked, all the fields below are disabled, otherwise enabled.
// The radios are not in the list, so the user can always switch back. ShowChannelsBattTemp also
// hands this handler to ChooseEnable when it loads a record.
void ChannelsPage::RBChannelsBattTempEnable_Action(QRadioButton *control)
{
    ChannelsEditor::SetEnabled({TFChannelsBattTempEditName(), ComboChannelsBattTempEditTime(0),
                                ComboChannelsBattTempEditTime(1), ComboChannelsBattTempEditTime(2),
                                ComboChannelsBattTempEditAudioB(), ComboChannelsBattTempEditAudioA(),
                                TFChannelsBattTempEditThrB(), TFChannelsBattTempEditThrA(), TFChannelsBattTempEditUnit(),
                                TFChannelsBattTempUsersEditTrace()},
                               !RBChannelsBattTempEnable(0)->isChecked());
    // Comes after the fields have their new state and passes the radio itself, which this handler
    // never disables.
    ChannelsEditor::MarkWhenEnabled(control);
}

// Captions both radios whichever of them is opening, so the order in which they open does not
// matter.
void ChannelsPage::RBChannelsBattTempEnable_Open(QRadioButton *)
{
    ChannelsEditor::EnableCaptions(RBChannelsBattTempEnable(0), RBChannelsBattTempEnable(1),
                                   K::KEnable(MainModule::Language));
}

void ChannelsPage::LblChannelsBattTempEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(MainModule::Language));
}

// The field starts empty; ShowChannelsBattTemp puts in the stored name once a record is selected.
void ChannelsPage::TFChannelsBattTempEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditName_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

// Returns the verdict on the key. The field is not needed, because unlike a threshold's sign the
// rule for plain text depends on the key alone.
bool ChannelsPage::TFChannelsBattTempEditName_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

// Cleaning waits until the focus leaves, so the text does not change under the user's cursor while
// typing.
void ChannelsPage::TFChannelsBattTempEditName_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

// The pointer position is ignored: the menu is the same anywhere in the field.
bool ChannelsPage::TFChannelsBattTempEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsBattTempEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::LblChannelsBattTempEditTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsBattTempTime(MainModule::Language));
}

void ChannelsPage::ComboChannelsBattTempEditTime_Open(QComboBox *control)
{
    ChannelsEditor::TimePopupOpen(control, {ComboChannelsBattTempEditTime(0), ComboChannelsBattTempEditTime(1),
                                            ComboChannelsBattTempEditTime(2)});
}

// All three popups go along with the changed one, because they form one time: the " 00 s" row
// depends on the hours and minutes chosen.
void ChannelsPage::ComboChannelsBattTempEditTime_Change(QComboBox *control)
{
    ChannelsEditor::TimePopupChange(control, {ComboChannelsBattTempEditTime(0), ComboChannelsBattTempEditTime(1),
                                              ComboChannelsBattTempEditTime(2)});
}

// Focus arrives before the user can pick another row, so the text remembered is the one from
// before the change.
void ChannelsPage::ComboChannelsBattTempEditTime_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

// The audio popups have no label on this panel, so the tooltip is what tells the user their
// purpose. The wording is shared with the pulse counters.
void ChannelsPage::ComboChannelsBattTempEditAudioB_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioB(MainModule::Language));
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

// Pairs with the GotFocus handler above, which has stored the popup's earlier text by the time the
// user changes it.
void ChannelsPage::ComboChannelsBattTempEditAudioB_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioA(MainModule::Language));
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

// The low threshold (falling below) and the high one (rising above): digits,
// on the temperature record also a leading "-"; the record's range on
// leaving. The help text the form sets shows by itself, so focus and pointer
// need no handling.

void ChannelsPage::LblChannelsBattTempEditThrB_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsThrB(MainModule::Language));
}

void ChannelsPage::TFChannelsBattTempEditThrB_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditThrB_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

// The field goes along with the key, since a "-" is accepted only in the leading place and the key
// alone does not tell where it would land.
bool ChannelsPage::TFChannelsBattTempEditThrB_KeyDown(QLineEdit *control, const QString &key)
{
    return RefuseThresholdKey(this, control, key);
}

// The range is checked on leaving and not while typing: on the way to "3500" the battery field
// holds "3", which lies outside the 3200 to 4200 mV its help text gives.
void ChannelsPage::TFChannelsBattTempEditThrB_LostFocus(QLineEdit *control)
{
    CheckThreshold(this, control);
}

bool ChannelsPage::TFChannelsBattTempEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

// Pasting bypasses the key handler, so a pasted value is not screened key by key; the check on
// leaving still applies once the field has had the focus.
bool ChannelsPage::TFChannelsBattTempEditThrB_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsBattTempEditThrB_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrB_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrB_MouseExit(QLineEdit *)
{
}

void ChannelsPage::LblChannelsBattTempEditThrA_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsThrA(MainModule::Language));
}

void ChannelsPage::TFChannelsBattTempEditThrA_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditThrA_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsBattTempEditThrA_KeyDown(QLineEdit *control, const QString &key)
{
    return RefuseThresholdKey(this, control, key);
}

// On the temperature record a lone "-" is a proper start but not yet a number, so this check too
// has to wait until the entry is finished.
void ChannelsPage::TFChannelsBattTempEditThrA_LostFocus(QLineEdit *control)
{
    CheckThreshold(this, control);
}

bool ChannelsPage::TFChannelsBattTempEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsBattTempEditThrA_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsBattTempEditThrA_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrA_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::TFChannelsBattTempEditThrA_MouseExit(QLineEdit *)
{
}

// The unit is read-only: no key or text handling, a menu of Copy alone.

void ChannelsPage::LblChannelsBattTempEditUnit_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsUnit(MainModule::Language));
}

// Filled later from list column 12 by ShowChannelsBattTemp; the user cannot edit it.
void ChannelsPage::TFChannelsBattTempEditUnit_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditUnit_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsBattTempEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

// Must stay paired with ConstructCopyMenu: the chosen action comes from that menu, so it goes to
// CopyAction and not to MenuAction as in the editable fields.
bool ChannelsPage::TFChannelsBattTempEditUnit_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsBattTempUsersEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

// The trace is marked like the name, although the form's enable radio, not this handler, decides
// whether the field is enabled.
void ChannelsPage::TFChannelsBattTempUsersEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

// Uses LeavesFocus, where the name and both thresholds use TakesFocus; copying one of those
// handlers here would change how a paste treats the focus.
bool ChannelsPage::TFChannelsBattTempUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}
