// The Channels page's heading, and on every form the description of its
// channel kind and the record ID field: the user reads and copies the ID,
// never types into it (every key passes to the read-only field).
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QLabel>
#include <QLineEdit>

namespace K = ModuleDynamicConstant;

// Reads MainModule::Language once, as the label opens. A later change of language leaves the
// heading as it is until its text is set again.
void ChannelsPage::LblGroupChannelsPrompt1_Open(QLabel *control)
{
    control->setText(K::KTooltipChannels(MainModule::Language));
}

void ChannelsPage::LblChannelsDigitalInputDescription_Open(QLabel *control)
{
    // A starting text only: ShowChannelsDigitalInputs sets this label again for the record it
    // shows, with the power-supply description for H009 and this same text for the other inputs.
    // Both go through DescriptionText, so moving from I1 to I2 finds the text unchanged.
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsDigitalInputs(MainModule::Language)));
}

void ChannelsPage::TFChannelsDigitalInputsEditID_Open(QLineEdit *control)
{
    // Empties the field so that no ID can be read or copied from it before a record is shown.
    control->clear();
}

// False lets the key through, where true would refuse it. Typing is kept out by the field's
// read-only state alone, so a field made editable would take every key.
bool ChannelsPage::TFChannelsDigitalInputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

// A disabled field gets no menu. An enabled one gets a Copy item only while some of its text is
// selected, and the two position arguments play no part.
bool ChannelsPage::TFChannelsDigitalInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

// The item is recognised by its data "Copy", not by its caption, which changes with the language.
// The selection is tested again here, so the clipboard is never overwritten with an empty text.
bool ChannelsPage::TFChannelsDigitalInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsAnalogInputDescription_Open(QLabel *control)
{
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsAnalogInputs(MainModule::Language)));
}

void ChannelsPage::TFChannelsAnalogInputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_KeyDown(QLineEdit *, const QString &)
{
    // Refusing keys here would also hold back those that move the caret, select or copy, which a
    // read-only field still needs.
    return false;
}

// With nothing selected this still returns true and adds no item, so true does not mean that Copy
// is on offer.
bool ChannelsPage::TFChannelsAnalogInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The result is true even when no item was chosen or nothing was copied, so it cannot serve as
    // a sign that the clipboard changed.
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsCounterInputDescription_Open(QLabel *control)
{
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsCounterInputs(MainModule::Language)));
}

void ChannelsPage::TFChannelsCounterInputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsCounterInputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool ChannelsPage::TFChannelsCounterInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // Uses the copy-only menu, not ConstructMenu, whose Cut and Paste items have no place on a
    // field that is only read.
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

bool ChannelsPage::TFChannelsCounterInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsTimeCounterDescription_Open(QLabel *control)
{
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsTimeCounters(MainModule::Language)));
}

void ChannelsPage::TFChannelsTimeCountersEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsTimeCountersEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool ChannelsPage::TFChannelsTimeCountersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

bool ChannelsPage::TFChannelsTimeCountersEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Copies the selected part alone: with "H0" selected out of "H009", the clipboard receives
    // "H0".
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsPulseCounterDescription_Open(QLabel *control)
{
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsPulseCounters(MainModule::Language)));
}

void ChannelsPage::TFChannelsPulseCountersEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsPulseCountersEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

// This handler and the action handler below belong together: the item made here carries the data
// that CopyAction looks for, and MenuAction is not involved.
bool ChannelsPage::TFChannelsPulseCountersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsDigitalOutputDescription_Open(QLabel *control)
{
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsDigitalOutputs(MainModule::Language)));
}

void ChannelsPage::TFChannelsDigitalOutputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsBattTempDescription_Open(QLabel *control)
{
    // This form's controls are named BattTemp while its text key says Battery, so a search for one
    // name does not find the other.
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsBattery(MainModule::Language)));
}

void ChannelsPage::TFChannelsBattTempEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsBattTempEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool ChannelsPage::TFChannelsBattTempEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

bool ChannelsPage::TFChannelsBattTempEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}

void ChannelsPage::LblChannelsGeofenceDescription_Open(QLabel *control)
{
    control->setText(ChannelsForms::DescriptionText(K::KDescriptionChannelsGeofence(MainModule::Language)));
}

void ChannelsPage::TFChannelsGeofenceEditID_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsGeofenceEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool ChannelsPage::TFChannelsGeofenceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructCopyMenu(control, base);
}

// The eight forms repeat the same five handlers, each differing only in control name and
// description key. A change to how IDs are copied belongs in ChannelsEditor, where it reaches all
// of them.
bool ChannelsPage::TFChannelsGeofenceEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::CopyAction(control, chosen);
}
