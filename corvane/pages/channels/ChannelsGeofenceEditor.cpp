// The Channels editor's handlers of the geofence form (H020, panel 8): the
// four watched changes of the serving cell (country, network, area, cell),
// the name, the audio popup and the trace. The form is never switched off.
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace K = ModuleDynamicConstant;

// The caption is taken for the language in force at this moment, so MainModule::Language must be
// set before the control opens.
void ChannelsPage::CBChannelsGeofenceEditMCC_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceMCC(MainModule::Language));
}

// The four boxes are independent of each other: none of their actions enables, hides or checks
// another control.
void ChannelsPage::CBChannelsGeofenceEditMCC_Action(QCheckBox *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditMNC_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceMNC(MainModule::Language));
}

void ChannelsPage::CBChannelsGeofenceEditMNC_Action(QCheckBox *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditLAC_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceLAC(MainModule::Language));
}

void ChannelsPage::CBChannelsGeofenceEditLAC_Action(QCheckBox *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditCI_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceCI(MainModule::Language));
}

void ChannelsPage::CBChannelsGeofenceEditCI_Action(QCheckBox *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

// The geofence has a name caption of its own, while the digital and analog input forms share
// KTooltipEditChannelsName.
void ChannelsPage::LblChannelsGeofenceEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsNameGeofence(MainModule::Language));
}

void ChannelsPage::TFChannelsGeofenceEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsGeofenceEditName_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

// The verdict rests on the key alone, which is why the field is unnamed; true keeps the character
// out. What the field already holds is not looked at here.
bool ChannelsPage::TFChannelsGeofenceEditName_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

// Runs on the whole text once the field is left, so it also covers text that arrived without
// passing the key filter, such as a pasted one.
void ChannelsPage::TFChannelsGeofenceEditName_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsGeofenceEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

// The name passes Paste::TakesFocus where the trace below passes Paste::LeavesFocus, so the two
// handlers can't simply be copied from one another.
bool ChannelsPage::TFChannelsGeofenceEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::LblChannelsGeofenceEditAudio_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceAudio(MainModule::Language));
}

// Sets the help tag and adds no entries; the popup's list is brought up to date as the form's
// panel is entered.
void ChannelsPage::ComboChannelsGeofenceEditAudio_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsAudioComboHelpTag(MainModule::Language));
}

// The text has to be remembered on focus, before the user can choose: when Change runs, the popup
// already shows the new entry and the old one can't be read from it.
void ChannelsPage::ComboChannelsGeofenceEditAudio_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

// The input forms use this same caption for their traces, so a change to the text shows in all of
// them.
void ChannelsPage::LblChannelsGeofenceEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsGeofenceEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

// A text change is reported for text set by the program too, so filling a record comes through
// here; ChannelsForms::CloseForm clears the pending mark afterwards.
void ChannelsPage::TFChannelsGeofenceEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsGeofenceEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}
