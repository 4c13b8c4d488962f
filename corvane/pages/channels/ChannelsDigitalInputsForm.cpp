// The digital inputs form, panel 1 of PagePanelChannels: the inputs I1 to I8
// (H001 to H008) and the power-supply monitor MAIN (H009).
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/pages/channels/ChannelsInputForm.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleChannels {

namespace {

namespace K = ModuleDynamicConstant;
using namespace ChannelsLists;
using namespace ChannelsForms;

// This form's labels change only for another text without regard to case.
void SetLabelText(QLabel *label, const QString &text)
{
    SetTextWhenChanged(label, text, Qt::CaseInsensitive);
}

// The texts of the inputs, or of the power-supply monitor, whose audio
// popups play on supply failure and restore.
void SetFormTexts(const InputFormControls &form, bool powerSupply)
{
    WindowMain *w = WindowMainInstance();
    const QString &l = MainModule::Language;
    SetLabelText(form.audioOpnLabel,
                 powerSupply ? K::KTooltipEditChannelsAudioCLSBlackout(l) : K::KTooltipEditChannelsAudioOPN(l));
    SetLabelText(form.audioClsLabel,
                 powerSupply ? K::KTooltipEditChannelsAudioOPNBlackout(l) : K::KTooltipEditChannelsAudioCLS(l));
    form.audioOpn->setToolTip(powerSupply ? K::KTooltipEditChannelsDigitalInputsAudioOpnBlackout(l)
                                          : K::KTooltipEditChannelsDigitalInputsAudioOpn(l));
    form.audioCls->setToolTip(powerSupply ? K::KTooltipEditChannelsDigitalInputsAudioClsBlackout(l)
                                          : K::KTooltipEditChannelsDigitalInputsAudioCls(l));
    SetLabelText(w->LblChannelsDigitalInputDescription(),
                 DescriptionText(powerSupply ? K::KDescriptionChannelsPower(l) : K::KDescriptionChannelsDigitalInputs(l)));
}


} // namespace

void ShowChannelsDigitalInputs()
{
    WindowMain *w = WindowMainInstance();
    platform::ListBox *list = w->ChannelsListbox();
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;
    const InputFormControls form = DigitalInputsForm();
    const QString id = list->Cell(row, 0);
    SetFormTexts(form, id.compare(QLatin1String("H009"), Qt::CaseInsensitive) == 0);

    // Entering the panel: icon, the model's audio lists and the field marks;
    // moving between records of the panel changes the values alone.
    if (!PanelShown(DigitalInputsKind)) {
        ShowSectionIcon(IconDigital());
        BringAudioList(form.audioCls, MainModule::DeviceModel, MainModule::Language);
        BringAudioList(form.audioOpn, MainModule::DeviceModel, MainModule::Language);
        ApplyFieldMarks(row, {
            {2, {form.disable, form.enable}},
            {3, {form.nameLabel, form.name}},
            {4, {form.timeLabel, form.time[0], form.time[1], form.time[2]}},
            {5, {form.audioClsLabel, form.audioCls}},
            {6, {form.audioOpnLabel, form.audioOpn}},
            {7, {form.traceLabel, form.trace}},
        });
        TurnToPanel(DigitalInputsKind);
    }

    ShowRecordHeader(row);
    form.name->setText(list->Cell(row, 3));
    ShowActivationTime(form.time, list->Cell(row, 4));
    ChooseAudio(form.audioCls, list->Cell(row, 5));
    ChooseAudio(form.audioOpn, list->Cell(row, 6));
    form.trace->setText(list->Cell(row, 7));
    // The radio's action enables or disables the fields; it comes after the
    // popups, which keep the enabled state of the record shown before.
    ChooseEnable(form.disable, form.enable, list->Cell(row, 2), &ChannelsPage::RBChannelsDigitalInputsEnable_Action);
    CloseForm(DigitalInputsKind);
}

} // namespace ModuleChannels
