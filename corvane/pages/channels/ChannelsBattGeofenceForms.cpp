// The forms of the battery monitor H010 and the internal temperature sensor
// H013 (panel 7 of PagePanelChannels, thresholds in millivolts or degrees
// Celsius) and of the geofence H020 (panel 8, changes of the serving cell).
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsFormSteps.h"
#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleChannels {

namespace {

namespace K = ModuleDynamicConstant;
using namespace ChannelsLists;
using namespace ChannelsForms;

bool IsBattery(const QString &recordId) { return recordId.compare(QLatin1String("H010"), Qt::CaseInsensitive) == 0; }
bool IsTemperature(const QString &recordId)
{
    return recordId.compare(QLatin1String("H013"), Qt::CaseInsensitive) == 0;
}

bool IsShownRow(int row) { return row >= 0 && row < WindowMainInstance()->ChannelsListbox()->RowCount(); }

// The description, threshold range and icon of the battery or the
// temperature record; nothing for another ID.
void ShowBattTempTexts(const QString &id, int row)
{
    if (!IsBattery(id) && !IsTemperature(id))
        return;
    WindowMain *w = WindowMainInstance();
    const bool battery = IsBattery(id);
    const QString &l = MainModule::Language;
    SetTextWhenChanged(w->LblChannelsBattTempDescription(),
                       DescriptionText(battery ? K::KDescriptionChannelsBattery(l)
                                               : K::KDescriptionChannelsInternalTemperature(l)));
    const QString range = battery ? QStringLiteral("3200...4200mV") : QStringLiteral("-40...85\u00B0C");
    w->TFChannelsBattTempEditThrB()->setToolTip(range);
    w->TFChannelsBattTempEditThrA()->setToolTip(range);
    ShowSectionIcon(battery ? IconBattery() : IconTemperature());
    w->LblGroupChannelsPrompt1()->setText(w->ChannelsListbox()->Cell(row, 1));
}

// A threshold emptied, given the battery's four digits or the temperature's
// three free characters (a sign) for typing, then the stored text, whole.
void ShowBattTempThreshold(QLineEdit *field, bool battery, const QString &cell)
{
    field->setText(QString());
    SetFieldMask(field, battery ? QStringLiteral("####") : QString());
    ChannelsEditor::SetTypingLimit(field, battery ? 4 : 3);
    field->setText(cell);
}

} // namespace

void ShowChannelsBattTemp()
{
    const int row = SelectedRow;
    if (!IsShownRow(row))
        return;
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = w->ChannelsListbox();
    const QString id = list->Cell(row, 0);
    ShowBattTempTexts(id, row);
    const TimePopups time{w->ComboChannelsBattTempEditTime(0), w->ComboChannelsBattTempEditTime(1),
                          w->ComboChannelsBattTempEditTime(2)};
    QComboBox *audioB = w->ComboChannelsBattTempEditAudioB();
    QComboBox *audioA = w->ComboChannelsBattTempEditAudioA();
    if (!PanelShown(BattTempKind)) {
        BringAudioList(audioB, MainModule::DeviceModel, MainModule::Language);
        BringAudioList(audioA, MainModule::DeviceModel, MainModule::Language);
        // The audio popups stand beside their thresholds without a label.
        ApplyFieldMarks(row, {
            {2, {w->RBChannelsBattTempEnable(0), w->RBChannelsBattTempEnable(1)}},
            {3, {w->LblChannelsBattTempEditName(), w->TFChannelsBattTempEditName()}},
            {4, {w->LblChannelsBattTempEditTime(), time[0], time[1], time[2]}},
            {5, {audioB}},
            {6, {audioA}},
            {7, {w->LblChannelsBattTempEditThrB(), w->TFChannelsBattTempEditThrB()}},
            {8, {w->LblChannelsBattTempEditThrA(), w->TFChannelsBattTempEditThrA()}},
            {12, {w->LblChannelsBattTempEditUnit(), w->TFChannelsBattTempEditUnit()}},
            {13, {w->LblChannelsBattTempUsersEditTrace(), w->TFChannelsBattTempUsersEditTrace()}},
        });
        TurnToPanel(BattTempKind);
    }
    w->LblChannelsIndex()->setText(id);
    // Chosen first, so the time popups have the record's enabled state when
    // they are set (their " 00 s" row follows hours and minutes only while
    // enabled), and again at the end.
    QRadioButton *disable = w->RBChannelsBattTempEnable(0);
    QRadioButton *enable = w->RBChannelsBattTempEnable(1);
    ChooseEnable(disable, enable, list->Cell(row, 2), &ChannelsPage::RBChannelsBattTempEnable_Action);
    w->TFChannelsBattTempEditName()->setText(list->Cell(row, 3));
    ShowActivationTime(time, list->Cell(row, 4));
    ChooseAudio(audioB, list->Cell(row, 5));
    ChooseAudio(audioA, list->Cell(row, 6));
    // The header's record ID picks the battery's or the temperature's field.
    const bool battery = IsBattery(w->LblChannelsIndex()->text());
    ShowBattTempThreshold(w->TFChannelsBattTempEditThrB(), battery, list->Cell(row, 7));
    ShowBattTempThreshold(w->TFChannelsBattTempEditThrA(), battery, list->Cell(row, 8));
    w->TFChannelsBattTempEditUnit()->setText(list->Cell(row, 12));
    w->TFChannelsBattTempUsersEditTrace()->setText(list->Cell(row, 13));
    ChooseEnable(disable, enable, list->Cell(row, 2));
    CloseForm(BattTempKind);
}

void ShowChannelsGeofence()
{
    const int row = SelectedRow;
    if (!IsShownRow(row))
        return;
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = w->ChannelsListbox();
    QComboBox *audio = w->ComboChannelsGeofenceEditAudio();
    const std::vector<QCheckBox *> watches{w->CBChannelsGeofenceEditMCC(), w->CBChannelsGeofenceEditMNC(),
                                           w->CBChannelsGeofenceEditLAC(), w->CBChannelsGeofenceEditCI()};
    // H020 is the panel's only record: the title, the icon, the audio rows
    // and the marks are made on entering it.
    if (!PanelShown(GeofenceKind)) {
        ShowSectionIcon(IconGeofence());
        w->LblGroupChannelsPrompt1()->setText(list->Cell(row, 1));
        BringAudioList(audio, MainModule::DeviceModel, MainModule::Language);
        ApplyFieldMarks(row, {
            {2, {watches[0]}},
            {3, {watches[1]}},
            {4, {watches[2]}},
            {5, {watches[3]}},
            {6, {w->LblChannelsGeofenceEditName(), w->TFChannelsGeofenceEditName()}},
            {7, {w->LblChannelsGeofenceEditAudio(), audio}},
            {8, {w->LblChannelsGeofenceEditTrace(), w->TFChannelsGeofenceEditTrace()}},
        });
        TurnToPanel(GeofenceKind);
    }
    w->LblChannelsIndex()->setText(list->Cell(row, 0));
    // Each watch is off only for the stored "0".
    for (int i = 0; i < 4; ++i)
        watches[i]->setChecked(list->Cell(row, 2 + i) != QLatin1String("0"));
    w->TFChannelsGeofenceEditName()->setText(list->Cell(row, 6));
    ChooseAudio(audio, list->Cell(row, 7));
    w->TFChannelsGeofenceEditTrace()->setText(list->Cell(row, 8));
    CloseForm(GeofenceKind);
}

} // namespace ModuleChannels
