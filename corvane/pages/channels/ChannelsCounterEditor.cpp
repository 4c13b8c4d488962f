// The Channels editor's handlers of the counter inputs (panel 3), the time
// counters (panel 4) and the pulse counters (panel 5).
#include "corvane/pages/channels/ChannelsEditorHandlers.h"
#include "corvane/pages/channels/ChannelsEditorRules.h"

#include "corvane/device/InputChecks.h"
#include "corvane/shell/WindowMain.h"

#include <QCheckBox>
#include <QRadioButton>

namespace K = ModuleDynamicConstant;
using ChannelsEditor::SetEnabled;

namespace {

constexpr int RateHighest = 3000;
constexpr int CountHighest = 999999;
constexpr int MinutesHighest = 999999;

// A counter's threshold on leaving: digits with a leading "-" kept, and an
// entered value within 0 to highest.
void CheckCounterThreshold(QLineEdit *field, int highest)
{
    field->setText(MainModule::FilterPhoneInput(field->text(), true));
    if (!field->text().isEmpty() && !ChannelsEditorRules::IsWholeNumberWithin(field->text(), 0, highest))
        ChannelsEditor::RefuseOnLeaving(field);
}

// SELF RESET can be chosen while the threshold it restarts at is above 0.
void FollowThreshold(const QLineEdit *threshold, QCheckBox *selfReset)
{
    if (!threshold->isEnabled())
        return;
    selfReset->setEnabled(ChannelsEditorRules::NumericValue(threshold->text()) > 0);
    MainModule::RowEditPending = true;
}

} // namespace

// Counter inputs form (H014, H015, panel 3)

void ChannelsPage::RBChannelsCounterInputsEnable_Action(QRadioButton *control)
{
    const bool enabled = !RBChannelsCounterInputsEnable(0)->isChecked();
    SetEnabled({TFChannelsCounterInputsEditName(), ComboChannelsCounterInputsEditTime(0),
                ComboChannelsCounterInputsEditTime(1), ComboChannelsCounterInputsEditTime(2),
                ComboChannelsCounterInputsEditAudioCls(), ComboChannelsCounterInputsEditAudioOpn(),
                TFChannelsCounterInputsUsersEditTrace()},
               enabled);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsCounterInputsEnable_Open(QRadioButton *)
{
    ChannelsEditor::EnableCaptions(RBChannelsCounterInputsEnable(0), RBChannelsCounterInputsEnable(1),
                                   K::KEnable(MainModule::Language));
}

CHANNELS_CAPTION(LblChannelsCounterInputsEditName, KTooltipEditChannelsName)
CHANNELS_TEXT_FIELD(TFChannelsCounterInputsEditName, true)
CHANNELS_CAPTION(LblChannelsCounterInputsEditTime, KTooltipEditChannelsCounterInputsTime)
CHANNELS_TIME_SET(ComboChannelsCounterInputsEditTime)
CHANNELS_CAPTION(LblChannelsCounterInputsEditAudioCls, KTooltipEditChannelsAudioCLS)
CHANNELS_POPUP_TAG(ComboChannelsCounterInputsEditAudioCls, KTooltipEditChannelsCounterInputsAudioCls)
CHANNELS_POPUP_MARKING(ComboChannelsCounterInputsEditAudioCls)
CHANNELS_CAPTION(LblChannelsCounterInputsEditAudioOpn, KTooltipEditChannelsAudioOPN)
CHANNELS_POPUP_TAG(ComboChannelsCounterInputsEditAudioOpn, KTooltipEditChannelsCounterInputsAudioOpn)
CHANNELS_POPUP_MARKING(ComboChannelsCounterInputsEditAudioOpn)
CHANNELS_CAPTION(LblChannelsCounterInputsUsersEditTrace, KTooltipEditChannelsTrace)
CHANNELS_TEXT_FIELD(TFChannelsCounterInputsUsersEditTrace, false)

// Time counters form (H016, H017, panel 4)

void ChannelsPage::RBChannelsTimeCountersEnable_Action(QRadioButton *control)
{
    const bool enabled = !RBChannelsTimeCountersEnable(0)->isChecked();
    SetEnabled({TFChannelsTimeCountersEditName(), ComboChannelsTimeCountersEditTime(0),
                ComboChannelsTimeCountersEditTime(1), ComboChannelsTimeCountersEditTime(2),
                ComboChannelsTimeCountersEditAudio(), TFChannelsTimeCountersEditThr(), CBChannelsTimeCountersEditAuto(),
                TFChannelsTimeCountersEditTrace()},
               enabled);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsTimeCountersEnable_Open(QRadioButton *)
{
    ChannelsEditor::EnableCaptions(RBChannelsTimeCountersEnable(0), RBChannelsTimeCountersEnable(1),
                                   K::KEnable(MainModule::Language));
}

CHANNELS_CAPTION(LblChannelsTimeCountersEditName, KTooltipEditChannelsName)
CHANNELS_TEXT_FIELD(TFChannelsTimeCountersEditName, true)
CHANNELS_CAPTION(LblChannelsTimeCountersEditTime, KTooltipEditChannelsTimeCountersTime)
CHANNELS_TIME_SET(ComboChannelsTimeCountersEditTime)
CHANNELS_POPUP_TAG(ComboChannelsTimeCountersEditAudio, KTooltipEditChannelsTimeCountersAudio)
CHANNELS_POPUP_MARKING(ComboChannelsTimeCountersEditAudio)
CHANNELS_CAPTION(LblChannelsTimeCountersEditThr, KTooltipEditChannelsTimeCountersThr)

// The accumulated-time threshold in minutes, 0 (off) to 999999.
CHANNELS_NUMERIC_KEYS(TFChannelsTimeCountersEditThr)
CHANNELS_MENU(TFChannelsTimeCountersEditThr, true)

void ChannelsPage::TFChannelsTimeCountersEditThr_TextChange(QLineEdit *control)
{
    FollowThreshold(control, CBChannelsTimeCountersEditAuto());
}

void ChannelsPage::TFChannelsTimeCountersEditThr_Open(QLineEdit *control)
{
    control->clear();
    control->setToolTip(K::KTooltipEditChannelsTimeCountersThrHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsTimeCountersEditThr_LostFocus(QLineEdit *control)
{
    CheckCounterThreshold(control, MinutesHighest);
}

void ChannelsPage::CBChannelsTimeCountersEditAuto_Action(QCheckBox *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::CBChannelsTimeCountersEditAuto_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsPulseCountersAuto(MainModule::Language));
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAuto(MainModule::Language));
}

CHANNELS_CAPTION(LblChannelsTimeCountersEditTrace, KTooltipEditChannelsTrace)
CHANNELS_TEXT_FIELD(TFChannelsTimeCountersEditTrace, false)

// Pulse counters form (H018, H019, panel 5)

void ChannelsPage::RBChannelsPulseCountersEnable_Action(QRadioButton *control)
{
    const bool enabled = !RBChannelsPulseCountersEnable(0)->isChecked();
    SetEnabled({TFChannelsPulseCountersEditName(), ComboChannelsPulseCountersEditAudioB(),
                ComboChannelsPulseCountersEditAudioA(), ComboChannelsPulseCountersEditAudioT(),
                TFChannelsPulseCountersEditThrB(), TFChannelsPulseCountersEditThrA(), TFChannelsPulseCountersEditThrT()},
               enabled);
    if (enabled) {
        SetEnabled({ComboChannelsPulseCountersEditPulse(), ComboChannelsPulseCountersEditPPM(),
                    CBChannelsPulseCountersEditAuto()},
                   true);
    } else {
        SetEnabled({CBChannelsPulseCountersEditAuto(), ComboChannelsPulseCountersEditPulse(),
                    ComboChannelsPulseCountersEditPPM()},
                   false);
    }
    SetEnabled({TFChannelsPulseCountersEditUnit(), TFChannelsPulseCountersEditTrace()}, enabled);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsPulseCountersEnable_Open(QRadioButton *)
{
    ChannelsEditor::EnableCaptions(RBChannelsPulseCountersEnable(0), RBChannelsPulseCountersEnable(1),
                                   K::KEnable(MainModule::Language));
}

CHANNELS_CAPTION(LblChannelsPulseCountersEditName, KTooltipEditChannelsName)
CHANNELS_TEXT_FIELD(TFChannelsPulseCountersEditName, true)
CHANNELS_POPUP_TAG(ComboChannelsPulseCountersEditAudioB, KTooltipEditChannelsPulseCountersAudioB)
CHANNELS_POPUP_MARKING(ComboChannelsPulseCountersEditAudioB)
CHANNELS_POPUP_TAG(ComboChannelsPulseCountersEditAudioA, KTooltipEditChannelsPulseCountersAudioA)
CHANNELS_POPUP_MARKING(ComboChannelsPulseCountersEditAudioA)
CHANNELS_POPUP_TAG(ComboChannelsPulseCountersEditAudioT, KTooltipEditChannelsPulseCountersAudioT)
CHANNELS_POPUP_MARKING(ComboChannelsPulseCountersEditAudioT)
CHANNELS_CAPTION(LblChannelsPulseCountersEditThrB, KTooltipEditChannelsPulseThrB)
CHANNELS_CAPTION(LblChannelsPulseCountersEditThrA, KTooltipEditChannelsPulseThrA)
CHANNELS_CAPTION(LblChannelsPulseCountersEditThrT, KTooltipEditChannelsPulseCountersThrT)

// Thresholds B and A, rates of 0 (off) to 3000 counts a minute, and T, an
// accumulated count of 0 (off) to 999999.
CHANNELS_NUMERIC_KEYS(TFChannelsPulseCountersEditThrB)
CHANNELS_EDIT_MARKING(TFChannelsPulseCountersEditThrB)
CHANNELS_MENU(TFChannelsPulseCountersEditThrB, true)

void ChannelsPage::TFChannelsPulseCountersEditThrB_Open(QLineEdit *control)
{
    control->clear();
    control->setToolTip(K::KTooltipEditChannelsPulseCountersThrHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_LostFocus(QLineEdit *control)
{
    CheckCounterThreshold(control, RateHighest);
}

CHANNELS_EDIT_MARKING(TFChannelsPulseCountersEditThrA)
CHANNELS_MENU(TFChannelsPulseCountersEditThrA, true)
CHANNELS_NUMERIC_KEYS(TFChannelsPulseCountersEditThrA)

void ChannelsPage::TFChannelsPulseCountersEditThrA_Open(QLineEdit *control)
{
    control->clear();
    control->setToolTip(K::KTooltipEditChannelsPulseCountersThrHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_LostFocus(QLineEdit *control)
{
    CheckCounterThreshold(control, RateHighest);
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_TextChange(QLineEdit *control)
{
    FollowThreshold(control, CBChannelsPulseCountersEditAuto());
}

CHANNELS_MENU(TFChannelsPulseCountersEditThrT, true)
CHANNELS_NUMERIC_KEYS(TFChannelsPulseCountersEditThrT)

void ChannelsPage::TFChannelsPulseCountersEditThrT_Open(QLineEdit *control)
{
    control->clear();
    control->setToolTip(K::KTooltipEditChannelsPulseCountersThrTHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_LostFocus(QLineEdit *control)
{
    CheckCounterThreshold(control, CountHighest);
}

// Pulse length 100 or 20 ms, pulses per count 1 to 100.
CHANNELS_CAPTION(LblChannelsPulseCountersEditPulse, KTooltipEditChannelsPulseCountersPulse)
CHANNELS_CAPTION(LblChannelsPulseCountersEditPPM, KTooltipEditChannelsPulseCountersPPM)
CHANNELS_POPUP_MARKING(ComboChannelsPulseCountersEditPulse)

void ChannelsPage::ComboChannelsPulseCountersEditPulse_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersPulseHeplTag(MainModule::Language));
    control->addItem(QStringLiteral(" 100"), 100);
    control->addItem(QStringLiteral("  20"), 20);
    control->setCurrentIndex(0);
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersPPMHelpTag(MainModule::Language));
    for (int pulses = 1; pulses <= 100; ++pulses)
        control->addItem(QLatin1Char(' ') + QString::number(pulses));
    control->setCurrentIndex(0);
}

CHANNELS_POPUP_MARKING(ComboChannelsPulseCountersEditPPM)

// The unit of a count: beside thresholds B and A a rate, beside T the unit
// alone.
CHANNELS_CAPTION(LblChannelsPulseCountersEditUnit, KTooltipEditChannelsUnit)
CHANNELS_MENU(TFChannelsPulseCountersEditUnit, false)

void ChannelsPage::TFChannelsPulseCountersEditUnit_TextChange(QLineEdit *control)
{
    WindowMain *w = WindowMainInstance();
    const QString unit = w->TFChannelsPulseCountersEditUnit()->text();
    const QString rate = w->GetStringUnitWidth(w->LblChannelsPulseCountersEditThrBunit(), unit, QStringLiteral("/min"));
    w->LblChannelsPulseCountersEditThrBunit()->setText(rate);
    w->LblChannelsPulseCountersEditThrAunit()->setText(rate);
    w->LblChannelsPulseCountersEditThrTunit()->setText(
        w->GetStringUnitWidth(w->LblChannelsPulseCountersEditThrTunit(), unit, QString()));
    ChannelsEditor::MarkWhenEnabled(control);
}

CHANNELS_TEXT_KEYS(TFChannelsPulseCountersEditUnit)
CHANNELS_CLEAR_ON_OPEN(TFChannelsPulseCountersEditUnit)
CHANNELS_CLEAN_UP(TFChannelsPulseCountersEditUnit)
CHANNELS_CAPTION(LblChannelsPulseCountersEditTrace, KTooltipEditChannelsTrace)
CHANNELS_TEXT_FIELD(TFChannelsPulseCountersEditTrace, false)
