// The relay outputs form, panel 6 of PagePanelChannels: the outputs O1 to O4
// (H021 to H024) and the local-control modes that bind an output to a local
// resource.
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ChoiceLists.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleChannels {

namespace {

using namespace ChannelsLists;
using namespace ChannelsForms;

void EnterOutputsPanel(int row)
{
    WindowMain *w = WindowMainInstance();
    ShowSectionIcon(IconOutput());
    BringAudioList(w->ComboChannelsDigitalOutputsEditAudioCls(), MainModule::DeviceModel, MainModule::Language);
    BringAudioList(w->ComboChannelsDigitalOutputsEditAudioOpn(), MainModule::DeviceModel, MainModule::Language);
    ApplyFieldMarks(row, {
        {2, {w->RBChannelsDigitalOutputsEnable(0), w->RBChannelsDigitalOutputsEnable(1)}},
        {3, {w->LblChannelsDigitalOutputsEditName(), w->TFChannelsDigitalOutputsEditName()}},
        {4, {w->LblChannelsDigitalOutputsEditAudioCls(), w->ComboChannelsDigitalOutputsEditAudioCls()}},
        {5, {w->LblChannelsDigitalOutputsEditAudioOpn(), w->ComboChannelsDigitalOutputsEditAudioOpn()}},
        {6, {w->CBChannelsDigitalOutputsEditRitentive()}},
        {7, {w->CBChannelsDigitalOutputsEditRemote()}},
        {8, {w->LblChannelsDigitalOutputsLocal(), w->ComboChannelsDigitalOutputsLocal()}},
        {9, {w->LblChannelsDigitalOutputsEditTrace(), w->TFChannelsDigitalOutputsEditTrace()}},
    });
    TurnToPanel(DigitalOutputsKind);
}

} // namespace

void FillLocalControlModeList(const QString &outputNumber)
{
    ::FillLocalControlModeList(WindowMainInstance()->ComboChannelsDigitalOutputsLocal(), outputNumber);
}

void ShowChannelsDigitalOutputs()
{
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = w->ChannelsListbox();
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;
    const QString id = list->Cell(row, 0);
    // The header still names the record shown last: the local-control list
    // is made again only for another output.
    const bool anotherRecord = w->LblChannelsIndex()->text() != id;
    if (!PanelShown(DigitalOutputsKind))
        EnterOutputsPanel(row);

    ShowRecordHeader(row);
    QRadioButton *disable = w->RBChannelsDigitalOutputsEnable(0);
    QRadioButton *enable = w->RBChannelsDigitalOutputsEnable(1);
    ChooseEnable(disable, enable, list->Cell(row, 2), &ChannelsPage::RBChannelsDigitalOutputsEnable_Action);
    w->TFChannelsDigitalOutputsEditName()->setText(list->Cell(row, 3));
    ChooseAudio(w->ComboChannelsDigitalOutputsEditAudioCls(), list->Cell(row, 4));
    ChooseAudio(w->ComboChannelsDigitalOutputsEditAudioOpn(), list->Cell(row, 5));
    // Retentive is set only by "1", remote control cleared only by "0".
    w->CBChannelsDigitalOutputsEditRitentive()->setChecked(list->Cell(row, 6) == QLatin1String("1"));
    w->CBChannelsDigitalOutputsEditRemote()->setChecked(list->Cell(row, 7) != QLatin1String("0"));
    // Also when the list was made for a model of another length: the header
    // can still name this output from a configuration opened before.
    const QString number = OutputNumberOfRecord(w->LblChannelsIndex()->text());
    QComboBox *local = w->ComboChannelsDigitalOutputsLocal();
    if (anotherRecord ||
        local->count() != LocalControlModeRows(number, MainModule::DeviceModel, MainModule::Language).size())
        FillLocalControlModeList(number);

    if (HasNoLocalControl(w->LblChannelsIndex()->text(), MainModule::DeviceModel)) {
        local->setCurrentIndex(0);
        local->setEnabled(false);
    } else {
        local->setCurrentIndex(RowOrFallback(LeadingNumber(list->Cell(row, 8)), local->count(), 0));
        // Editable only with the output enabled, as the output's other
        // fields: choosing the radio again below changes no enabling.
        local->setEnabled(list->Cell(row, 2) != QLatin1String("0"));
    }
    w->TFChannelsDigitalOutputsEditTrace()->setText(list->Cell(row, 9));
    ChooseEnable(disable, enable, list->Cell(row, 2));
    CloseForm(DigitalOutputsKind);
}

} // namespace ModuleChannels
