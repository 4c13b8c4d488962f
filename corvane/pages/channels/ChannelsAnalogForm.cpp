// The analog inputs form, panel 2 of PagePanelChannels: the inputs A1 and A2
// (H011, H012), each off, a scaled 0-10 V / 0-20 mA signal, or an NTC
// temperature sensor in Celsius or Fahrenheit.
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleChannels {

namespace {

using namespace ChannelsLists;
using namespace ChannelsForms;

// Hysteresis rows start at 1 %, so a row is the percentage less one; zero rows start at 0 %, so
// row and percentage agree. Both constants go to RowOrFallback as the substitute row.
constexpr int HysteresisFallbackRow = 2; // 3 %
constexpr int ZeroFallbackRow = 0;       // 0 %
const QString Celsius = QStringLiteral("\u00B0C");
const QString Fahrenheit = QStringLiteral("\u00B0F");

// Bundles the three time popups in index order, so that the field marks and ShowActivationTime
// work on the same set.
TimePopups AnalogTime()
{
    WindowMain *w = WindowMainInstance();
    return {w->ComboChannelsAnalogInputsEditTime(0), w->ComboChannelsAnalogInputsEditTime(1),
            w->ComboChannelsAnalogInputsEditTime(2)};
}

// Runs just when the panel is not yet shown; going from A1 to A2 on the open panel skips it.
// Whatever differs between the two records therefore belongs in ShowChannelsAnalogInputs.
void EnterAnalogPanel(int row)
{
    WindowMain *w = WindowMainInstance();
    ShowSectionIcon(IconAnalog());
    // Both audio lists are brought for the current model and language before ChooseAudio looks for
    // the stored entry in them.
    BringAudioList(w->ComboChannelsAnalogInputsEditAudioB(), MainModule::DeviceModel, MainModule::Language);
    BringAudioList(w->ComboChannelsAnalogInputsEditAudioA(), MainModule::DeviceModel, MainModule::Language);
    const TimePopups time = AnalogTime();
    // Each number is a list column and matches the cell read when the form is filled: column 9,
    // for example, marks the hysteresis label and popup, and its text later picks the popup's row.
    ApplyFieldMarks(row, {
        {2, {w->RBChannelsAnalogInputsEnable(0), w->RBChannelsAnalogInputsEnable(1), w->RBChannelsAnalogInputsEnable(2)}},
        {3, {w->LblChannelsAnalogInputsEditName(), w->TFChannelsAnalogInputsEditName()}},
        {4, {w->LblChannelsAnalogInputsEditTime(), time[0], time[1], time[2]}},
        {5, {w->ComboChannelsAnalogInputsEditAudioB()}},
        {6, {w->ComboChannelsAnalogInputsEditAudioA()}},
        {7, {w->LblChannelsAnalogInputsEditThrB(), w->TFChannelsAnalogInputsEditThrB()}},
        {8, {w->LblChannelsAnalogInputsEditThrA(), w->TFChannelsAnalogInputsEditThrA()}},
        {9, {w->LblChannelsAnalogInputsEditHyst(), w->ComboChannelsAnalogInputsEditHyst()}},
        {10, {w->LblChannelsAnalogInputsEditZero(), w->ComboChannelsAnalogInputsEditZero()}},
        {11, {w->LblChannelsAnalogInputsEditTop(), w->TFChannelsAnalogInputsEditTop()}},
        {12, {w->LblChannelsAnalogInputsEditUnit(), w->TFChannelsAnalogInputsEditUnit()}},
        {13, {w->LblChannelsAnalogInputsEditTrace(), w->TFChannelsAnalogInputsEditTrace()}},
    });
    // The tag of the unit cell decides here, not its text, so an empty unit alone does not hide
    // the NTC canvas.
    const bool hasUnit = !IsNotApplicable(w->ChannelsListbox()->CellTag(row, 12).toString());
    if (!hasUnit)
        w->CanvasChannelsAnalogInputsNTC()->hide();
    TurnToPanel(AnalogInputsKind);
}

// A threshold field emptied, given the mask and typing limit of the mode,
// then the stored text, whole: the limit holds for typing alone.
void ShowThreshold(QLineEdit *field, AnalogMode mode, const QString &cell)
{
    // Emptying comes first so that the previous record's text never meets the new mask. Three
    // characters leave room for a signed NTC value such as "-20"; the other modes take up to five.
    field->setText(QString());
    const bool ntc = mode == AnalogMode::Ntc;
    SetFieldMask(field, ntc ? QString() : QStringLiteral("#####"));
    ChannelsEditor::SetTypingLimit(field, ntc ? 3 : 5);
    field->setText(cell);
}

void SetUnitLabels(const QString &text)
{
    WindowMain *w = WindowMainInstance();
    w->LblChannelsAnalogInputsEditThrBunit()->setText(text);
    w->LblChannelsAnalogInputsEditThrAunit()->setText(text);
}

} // namespace

// Copies the selected list row into the form. The mode is read first because the threshold masks,
// the unit and the radio choice all depend on it.
void ShowChannelsAnalogInputs()
{
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = w->ChannelsListbox();
    const int row = SelectedRow;
    // With no valid selection the form stays exactly as it was.
    if (row < 0 || row >= list->RowCount())
        return;
    const AnalogMode mode = AnalogModeOfCell(list->Cell(row, 2));
    if (!PanelShown(AnalogInputsKind))
        EnterAnalogPanel(row);

    ShowRecordHeader(row);
    w->TFChannelsAnalogInputsEditName()->setText(list->Cell(row, 3));
    ShowActivationTime(AnalogTime(), list->Cell(row, 4));
    ChooseAudio(w->ComboChannelsAnalogInputsEditAudioB(), list->Cell(row, 5));
    ChooseAudio(w->ComboChannelsAnalogInputsEditAudioA(), list->Cell(row, 6));
    ShowThreshold(w->TFChannelsAnalogInputsEditThrB(), mode, list->Cell(row, 7));
    ShowThreshold(w->TFChannelsAnalogInputsEditThrA(), mode, list->Cell(row, 8));
    QComboBox *hysteresis = w->ComboChannelsAnalogInputsEditHyst();
    // A stored 5 gives row 4, a stored 1 gives row 0.
    hysteresis->setCurrentIndex(
        RowOrFallback(LeadingNumber(list->Cell(row, 9)) - 1, hysteresis->count(), HysteresisFallbackRow));
    QComboBox *zero = w->ComboChannelsAnalogInputsEditZero();
    zero->setCurrentIndex(RowOrFallback(LeadingNumber(list->Cell(row, 10)), zero->count(), ZeroFallbackRow));
    w->TFChannelsAnalogInputsEditTop()->setText(list->Cell(row, 11));

    const QString unit = list->Cell(row, 12);
    // Cleared in both modes, since the NTC branch does not fill it again and the previous record's
    // unit would otherwise remain.
    w->TFChannelsAnalogInputsEditUnit()->setText(QString());
    if (mode == AnalogMode::Ntc) {
        // The scale is the unit's first letter; the unit field stays empty.
        const bool fahrenheit = unit.left(1).toUpper() == QLatin1String("F");
        // Only a leading "F" or "f" selects radio 1; any other unit, an empty one included,
        // selects radio 0 and Celsius.
        w->RBChannelsAnalogInputsNTC(fahrenheit ? 1 : 0)->setChecked(true);
        SetUnitLabels(fahrenheit ? Fahrenheit : Celsius);
    } else {
        w->TFChannelsAnalogInputsEditUnit()->setText(unit);
        SetUnitLabels(w->GetStringUnitWidth(w->LblChannelsAnalogInputsEditThrBunit(), unit, QString()));
    }
    w->TFChannelsAnalogInputsEditTrace()->setText(list->Cell(row, 13));

    // The radios' action puts the controls into the record's mode.
    const int modeRadio = mode == AnalogMode::Disabled ? 0 : mode == AnalogMode::Ntc ? 2 : 1;
    // Radio 0 stands for off and 2 for NTC; 1 takes whatever mode remains.
    ChooseRadio(w->RBChannelsAnalogInputsEnable(modeRadio), &ChannelsPage::RBChannelsAnalogInputsEnable_Action);
    // Reads the Fahrenheit radio, so it must stay below the NTC branch that sets it; earlier, the
    // help could follow the previous record's scale.
    const QString help = AnalogThresholdHelpTag(mode, w->RBChannelsAnalogInputsNTC(1)->isChecked());
    w->TFChannelsAnalogInputsEditThrB()->setToolTip(help);
    w->TFChannelsAnalogInputsEditThrA()->setToolTip(help);
    // Kept last, after every field is set, as in the battery and geofence forms.
    CloseForm(AnalogInputsKind);
}

} // namespace ModuleChannels
