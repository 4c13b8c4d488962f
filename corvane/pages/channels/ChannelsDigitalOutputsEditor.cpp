// The Channels editor's handlers of the relay outputs form (H021 to H024,
// panel 6): the enable radios, the name, the two audio popups, RETENTIVE and
// REMOTE CONTROL, the local-control popup and the trace.
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ChoiceLists.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace K = ModuleDynamicConstant;

// Brings the whole form in line with the radio pair, whichever of the two was chosen: the state is
// read from the first radio, and the argument serves only for the edit mark.
void ChannelsPage::RBChannelsDigitalOutputsEnable_Action(QRadioButton *control)
{
    // Radio 0 is DISABLE, so the test is inverted: checked gives false and turns the fields off.
    // With neither radio checked the fields are enabled.
    const bool enabled = !RBChannelsDigitalOutputsEnable(0)->isChecked();
    ChannelsEditor::SetEnabled({TFChannelsDigitalOutputsEditName(), ComboChannelsDigitalOutputsEditAudioCls(),
                                ComboChannelsDigitalOutputsEditAudioOpn(), CBChannelsDigitalOutputsEditRitentive(),
                                CBChannelsDigitalOutputsEditRemote()},
                               enabled);
    // An output without local control keeps its popup at DISABLE and off,
    // so that no mode the device lacks can be chosen and written.
    const bool local = !ChannelsLists::HasNoLocalControl(LblChannelsIndex()->text(), MainModule::DeviceModel);
    // Both conditions must hold, which is why this popup is not in the list above. An enabled
    // output without local control gives true && false, so the popup stays off. LblChannelsIndex
    // must already show the current record, or the answer is that of another output.
    ComboChannelsDigitalOutputsLocal()->setEnabled(enabled && local);
    TFChannelsDigitalOutputsEditTrace()->setEnabled(enabled);
    // Tests the radio's own enabled state, not that of the fields, so choosing DISABLE marks the
    // record too.
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsDigitalOutputsEnable_Open(QRadioButton *)
{
    // Either radio's opening sets both captions, so the order in which they open does not matter
    // and the second pass only repeats the same texts.
    ChannelsEditor::EnableCaptions(RBChannelsDigitalOutputsEnable(0), RBChannelsDigitalOutputsEnable(1),
                                   K::KEnable(MainModule::Language));
}

void ChannelsPage::LblChannelsDigitalOutputsEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsNameOutputs(MainModule::Language));
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_TextChange(QLineEdit *control)
{
    // Nothing is compared with the earlier text: typing a letter and deleting it again still
    // leaves the record marked. A disabled field does not mark.
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_KeyDown(QLineEdit *, const QString &key)
{
    // True refuses the key. Only typed keys pass here; a paste through the menu takes another way
    // in.
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_LostFocus(QLineEdit *control)
{
    // Drops control characters on leaving and sets the text again only if one went, so the caret
    // otherwise stays where it was.
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The paste moves the focus into the name, so the field that had it is left and its check on
    // leaving runs.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::LblChannelsDigitalOutputsEditAudioCls_Open(QLabel *control)
{
    // In this form Cls is the popup for activating the relay and Opn, further down, the one for
    // releasing it.
    control->setText(K::KTooltipEditChannelsAudioActivate(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_Open(QComboBox *control)
{
    // Gives the popup its help tag alone; no audio rows are added here.
    control->setToolTip(K::KTooltipEditChannelsAudioComboHelpTag(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_GotFocus(QComboBox *control)
{
    // Must run before the change handler, which compares the new choice with the text remembered
    // here.
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_Change(QComboBox *control)
{
    // Choosing the same text again leaves the record unmarked; only a different one counts as an
    // edit.
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsDigitalOutputsEditAudioOpn_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioRelease(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsAudioComboHelpTag(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::CBChannelsDigitalOutputsEditRitentive_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsDigitalOutputsRitentive(MainModule::Language));
}

void ChannelsPage::CBChannelsDigitalOutputsEditRitentive_Action(QCheckBox *control)
{
    // Needs no remembered state, unlike the popups, but ticking the box and clearing it again
    // still marks the record.
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::CBChannelsDigitalOutputsEditRemote_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsDigitalOutputsRemote(MainModule::Language));
}

void ChannelsPage::CBChannelsDigitalOutputsEditRemote_Action(QCheckBox *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::LblChannelsDigitalOutputsLocal_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsDigitalOutputsLocal(MainModule::Language));
}

// The 15 modes with "<x>" kept; showing an output puts its number in and
// leaves out the modes its model lacks.
void ChannelsPage::ComboChannelsDigitalOutputsLocal_Open(QComboBox *control)
{
    // Without this a second opening would append the modes again and leave 30 rows in place of 15.
    control->clear();
    control->addItems(LocalControlModeTexts(MainModule::Language));
    // Must follow addItems, since Qt selects the first row when an empty popup is filled. With -1
    // no mode appears chosen before an output is shown.
    control->setCurrentIndex(-1);
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_Change(QComboBox *control)
{
    // The comparison is by text, so it does not depend on row positions, which shift when modes
    // are left out.
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsDigitalOutputsEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Unlike the name, a paste into the trace leaves the focus where it is, so no other field's
    // check on leaving is set off.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}
