// The Channels editor's handlers of the counter inputs (panel 3), the time
// counters (panel 4) and the pulse counters (panel 5).
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsEditorRules.h"
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/device/InputChecks.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace K = ModuleDynamicConstant;
using ChannelsEditor::SetEnabled;

namespace {

// This limit and the two below bound what a threshold may be when its field is left, and
// ChannelsCounterForms.cpp holds the same figures as LargestCountRate and LargestThreshold for
// showing a record. Change them together: with 4000 here alone, a rate of 3500 would be within the
// limit on leaving the field but outside the 0 to 3000 the form shows.
constexpr int RateHighest = 3000;
constexpr int CountHighest = 999999;
// Equal to CountHighest but a separate limit, because one bounds minutes and the other counts. The
// form shows both with its single LargestThreshold, so giving them different values here needs a
// second limit there.
constexpr int MinutesHighest = 999999;

// A counter's threshold on leaving: an entered value within 0 to highest.
void CheckCounterThreshold(QLineEdit *field, int highest) { ChannelsEditor::CheckThresholdOnLeaving(field, 0, highest); }

// SELF RESET can be chosen on an enabled counter whose threshold, the count
// it restarts at, is above 0 (0 turns the threshold off).
void EnableSelfReset(QCheckBox *selfReset, const QLineEdit *threshold, bool counterEnabled)
{
    // The state is worked out afresh from both conditions on each call. On an enabled counter a
    // threshold of 0 greys the box and 15 frees it; on a disabled counter it is grey whatever the
    // threshold. Only the enabled state changes, so a ticked box keeps its tick while grey.
    selfReset->setEnabled(counterEnabled && ChannelsEditorRules::NumericValue(threshold->text()) > 0);
}

// The threshold changed: the self reset follows it while the threshold can
// be edited, and the record counts as edited.
void FollowThreshold(const QLineEdit *threshold, QCheckBox *selfReset)
{
    // The field's own enabled state stands in for the counter's, since the form's enable action
    // sets both alike. Without this return, filling in a threshold of 15 for a disabled counter
    // would make its self reset available.
    if (!threshold->isEnabled())
        return;
    // The constant true is right only because of the return above: an enabled threshold field
    // means an enabled counter.
    EnableSelfReset(selfReset, threshold, true);
    ChannelsEditor::MarkWhenEnabled(threshold);
}

} // namespace

// Counter inputs form (H014, H015, panel 3)

void ChannelsPage::RBChannelsCounterInputsEnable_Action(QRadioButton *control)
{
    // Radio 0 is the disabling one, and it is read directly instead of the radio passed in, so the
    // result is the same whichever of the two raised the action. With neither checked the form
    // counts as enabled.
    const bool enabled = !RBChannelsCounterInputsEnable(0)->isChecked();
    // The list holds the form's input fields but not the radios, which must stay usable or a
    // disabled counter input could not be enabled again. A field added to this form has to join
    // the list.
    SetEnabled({TFChannelsCounterInputsEditName(), ComboChannelsCounterInputsEditTime(0),
                ComboChannelsCounterInputsEditTime(1), ComboChannelsCounterInputsEditTime(2),
                ComboChannelsCounterInputsEditAudioCls(), ComboChannelsCounterInputsEditAudioOpn(),
                TFChannelsCounterInputsUsersEditTrace()},
               enabled);
    // The radio is passed here, not one of the fields just switched, so the call does not depend
    // on whether they ended up enabled or disabled.
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsCounterInputsEnable_Open(QRadioButton *)
{
    // Both radios get their captions from one text in one call, so the control passed in is not
    // needed and running this for each radio only repeats the same work. The language is read at
    // opening time; no other handler here refreshes the captions.
    ChannelsEditor::EnableCaptions(RBChannelsCounterInputsEnable(0), RBChannelsCounterInputsEnable(1),
                                   K::KEnable(MainModule::Language));
}

void ChannelsPage::LblChannelsCounterInputsEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(MainModule::Language));
}

void ChannelsPage::TFChannelsCounterInputsEditName_Open(QLineEdit *control)
{
    // The field starts empty; ShowChannelsCounterInputs fills in the name from column 3 of the
    // selected row.
    control->clear();
}

void ChannelsPage::TFChannelsCounterInputsEditName_TextChange(QLineEdit *control)
{
    // Runs for text set by the program as well as typed text, because QLineEdit's textChanged does
    // not tell them apart; the helper is given the field so that its enabled state can decide.
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsCounterInputsEditName_KeyDown(QLineEdit *, const QString &key)
{
    // Only the key is handed over, not the field, so neither the length nor the present content of
    // the name plays a part in the answer.
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsCounterInputsEditName_LostFocus(QLineEdit *control)
{
    // Keys are judged one at a time while typing, but pasted text arrives whole, so the finished
    // text is gone over once more when the field loses focus.
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsCounterInputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // The two position arguments are ignored, so the menu is the same wherever in the field it was
    // asked for.
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsCounterInputsEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The name passes TakesFocus, while the trace field of this form passes LeavesFocus; keep the
    // difference when copying these handlers to another field.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::LblChannelsCounterInputsEditTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsCounterInputsTime(MainModule::Language));
}

void ChannelsPage::ComboChannelsCounterInputsEditTime_Open(QComboBox *control)
{
    // One activation time is spread over three popups, so the helper gets the whole trio along
    // with the one being opened. The order 0, 1, 2 is the order of the popups everywhere in these
    // forms and must not be changed in one place alone.
    ChannelsEditor::TimePopupOpen(control, {ComboChannelsCounterInputsEditTime(0),
                                            ComboChannelsCounterInputsEditTime(1),
                                            ComboChannelsCounterInputsEditTime(2)});
}

void ChannelsPage::ComboChannelsCounterInputsEditTime_Change(QComboBox *control)
{
    // The other two popups go along because the rows one of them offers can depend on what is
    // chosen in the rest: the \" 00 s\" row follows hours and minutes.
    ChannelsEditor::TimePopupChange(control, {ComboChannelsCounterInputsEditTime(0),
                                              ComboChannelsCounterInputsEditTime(1),
                                              ComboChannelsCounterInputsEditTime(2)});
}

void ChannelsPage::ComboChannelsCounterInputsEditTime_GotFocus(QComboBox *control)
{
    // Works as a pair with the Change handler: this one runs when focus arrives, the other when a
    // row is chosen. A popup added to the form needs both.
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::LblChannelsCounterInputsEditAudioCls_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioCLS(MainModule::Language));
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioCls_Open(QComboBox *control)
{
    // Only the tooltip is set here. The rows depend on the device model and language and are
    // brought in by the form when it turns to this panel.
    control->setToolTip(K::KTooltipEditChannelsCounterInputsAudioCls(MainModule::Language));
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioCls_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioCls_Change(QComboBox *control)
{
    // Popups go through MarkPopupChange rather than the MarkWhenEnabled used for text fields and
    // check boxes, since a popup has its text recorded on getting focus.
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsCounterInputsEditAudioOpn_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioOPN(MainModule::Language));
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioOpn_Open(QComboBox *control)
{
    // The closing and opening sounds have separate tooltip texts, although both popups are filled
    // by the same list routine.
    control->setToolTip(K::KTooltipEditChannelsCounterInputsAudioOpn(MainModule::Language));
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioOpn_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsCounterInputsEditAudioOpn_Change(QComboBox *control)
{
    // Handled apart from the closing sound, as the two are stored in separate columns, 5 and 6, of
    // the record.
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsCounterInputsUsersEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsCounterInputsUsersEditTrace_Open(QLineEdit *control)
{
    // Starts empty until a record is shown; the trace comes from column 7 here, but from column 8
    // for time counters and 14 for pulse counters.
    control->clear();
}

void ChannelsPage::TFChannelsCounterInputsUsersEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsCounterInputsUsersEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    // The trace is free text like the name and uses the same key rule, not the numeric one of the
    // thresholds.
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsCounterInputsUsersEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsCounterInputsUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsCounterInputsUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // LeavesFocus is what the trace fields of all three forms pass, unlike the name and threshold
    // fields.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

// Time counters form (H016, H017, panel 4)

void ChannelsPage::RBChannelsTimeCountersEnable_Action(QRadioButton *control)
{
    // The test is on radio 0 again, so both radios can share this handler and the form can call it
    // itself when it shows a record.
    const bool enabled = !RBChannelsTimeCountersEnable(0)->isChecked();
    SetEnabled({TFChannelsTimeCountersEditName(), ComboChannelsTimeCountersEditTime(0),
                ComboChannelsTimeCountersEditTime(1), ComboChannelsTimeCountersEditTime(2),
                ComboChannelsTimeCountersEditAudio(), TFChannelsTimeCountersEditThr()},
               enabled);
    // The self reset stays out of the list above because being enabled is not enough for it: with
    // the counter enabled and a threshold of 0 it must remain grey. The threshold's text is read
    // here, so a value already in the field counts as soon as the counter is enabled.
    EnableSelfReset(CBChannelsTimeCountersEditAuto(), TFChannelsTimeCountersEditThr(), enabled);
    TFChannelsTimeCountersEditTrace()->setEnabled(enabled);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsTimeCountersEnable_Open(QRadioButton *)
{
    // Radio 0 comes first in the call, matching its part as the disabling radio in the action
    // above.
    ChannelsEditor::EnableCaptions(RBChannelsTimeCountersEnable(0), RBChannelsTimeCountersEnable(1),
                                   K::KEnable(MainModule::Language));
}

void ChannelsPage::LblChannelsTimeCountersEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(MainModule::Language));
}

void ChannelsPage::TFChannelsTimeCountersEditName_Open(QLineEdit *control)
{
    // Cleared at opening; ShowChannelsTimeCounters later puts in column 3 of the selected row.
    control->clear();
}

void ChannelsPage::TFChannelsTimeCountersEditName_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsTimeCountersEditName_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsTimeCountersEditName_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsTimeCountersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsTimeCountersEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Pasting into the name behaves as in the counter inputs form, with TakesFocus.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::LblChannelsTimeCountersEditTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTimeCountersTime(MainModule::Language));
}

void ChannelsPage::ComboChannelsTimeCountersEditTime_Open(QComboBox *control)
{
    // The trio is this form's own; passing the counter inputs' popups by mistake would compile
    // just as well, so check the names when copying.
    ChannelsEditor::TimePopupOpen(control, {ComboChannelsTimeCountersEditTime(0), ComboChannelsTimeCountersEditTime(1),
                                            ComboChannelsTimeCountersEditTime(2)});
}

void ChannelsPage::ComboChannelsTimeCountersEditTime_Change(QComboBox *control)
{
    // ShowChannelsTimeCounters sets the counter's enabled state before it sets these popups,
    // because the rows offered depend on it.
    ChannelsEditor::TimePopupChange(control, {ComboChannelsTimeCountersEditTime(0),
                                              ComboChannelsTimeCountersEditTime(1),
                                              ComboChannelsTimeCountersEditTime(2)});
}

void ChannelsPage::ComboChannelsTimeCountersEditTime_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsTimeCountersEditAudio_Open(QComboBox *control)
{
    // Time counters have a single sound, so one popup and one tooltip serve where the other two
    // counter forms have two or three.
    control->setToolTip(K::KTooltipEditChannelsTimeCountersAudio(MainModule::Language));
}

void ChannelsPage::ComboChannelsTimeCountersEditAudio_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsTimeCountersEditAudio_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsTimeCountersEditThr_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTimeCountersThr(MainModule::Language));
}

// The accumulated-time threshold in minutes, 0 (off) to 999999.
bool ChannelsPage::TFChannelsTimeCountersEditThr_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseNumericKey(key);
}

bool ChannelsPage::TFChannelsTimeCountersEditThr_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // Numeric fields get the same menu as text fields, so pasted text is not limited by the key
    // rule; the check on leaving the field covers it.
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsTimeCountersEditThr_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsTimeCountersEditThr_TextChange(QLineEdit *control)
{
    // Each edit can switch the self reset: changing 15 to 0 greys it and changing it back frees
    // it, without waiting for the field to be left.
    FollowThreshold(control, CBChannelsTimeCountersEditAuto());
}

void ChannelsPage::TFChannelsTimeCountersEditThr_Open(QLineEdit *control)
{
    // Clearing a field that held text counts as a text change, so the self reset may be worked out
    // again from the empty field.
    control->clear();
    control->setToolTip(K::KTooltipEditChannelsTimeCountersThrHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsTimeCountersEditThr_LostFocus(QLineEdit *control)
{
    // The range is checked only on leaving, not while typing, because a number is passed through
    // unfinished: 1 on the way to 15, or an empty field before a new entry.
    CheckCounterThreshold(control, MinutesHighest);
}

void ChannelsPage::CBChannelsTimeCountersEditAuto_Action(QCheckBox *control)
{
    // Only the tick itself is dealt with here. Whether the box may be used is decided by the
    // threshold and the enable radios.
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::CBChannelsTimeCountersEditAuto_Open(QCheckBox *control)
{
    // The pulse counters' text is used on purpose of sharing one wording for both self resets, so
    // changing that text changes both forms. It also serves as the tooltip.
    control->setText(K::KTooltipEditChannelsPulseCountersAuto(MainModule::Language));
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAuto(MainModule::Language));
}

// The unit label beside the self reset keeps the text the layout gives it
// and is never shown.
void ChannelsPage::LblChannelsTimeCountersEditThrTunit_Open(QLabel *)
{
}

void ChannelsPage::LblChannelsTimeCountersEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsTimeCountersEditTrace_Open(QLineEdit *control)
{
    // Filled from column 8 when a time counter is shown.
    control->clear();
}

void ChannelsPage::TFChannelsTimeCountersEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsTimeCountersEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsTimeCountersEditTrace_LostFocus(QLineEdit *control)
{
    // The same clean-up as for the name, run once the whole text is there.
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsTimeCountersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsTimeCountersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

// Pulse counters form (H018, H019, panel 5)

void ChannelsPage::RBChannelsPulseCountersEnable_Action(QRadioButton *control)
{
    // As in the other two forms, the disabling radio alone decides, so any state in which it is
    // not checked enables the fields.
    const bool enabled = !RBChannelsPulseCountersEnable(0)->isChecked();
    SetEnabled({TFChannelsPulseCountersEditName(), ComboChannelsPulseCountersEditAudioB(),
                ComboChannelsPulseCountersEditAudioA(), ComboChannelsPulseCountersEditAudioT(),
                TFChannelsPulseCountersEditThrB(), TFChannelsPulseCountersEditThrA(), TFChannelsPulseCountersEditThrT()},
               enabled);
    // Pulse length and pulses per count follow the counter alone, with no further condition.
    SetEnabled({ComboChannelsPulseCountersEditPulse(), ComboChannelsPulseCountersEditPPM()}, enabled);
    // Of the three thresholds only T matters to the self reset, since it is the accumulated count
    // that restarts. With B at 200 and T at 0 the box stays grey; with T at 500 it is freed.
    EnableSelfReset(CBChannelsPulseCountersEditAuto(), TFChannelsPulseCountersEditThrT(), enabled);
    // The unit field is switched, but the three unit labels beside the thresholds are not; they
    // keep showing the unit on a disabled counter.
    SetEnabled({TFChannelsPulseCountersEditUnit(), TFChannelsPulseCountersEditTrace()}, enabled);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsPulseCountersEnable_Open(QRadioButton *)
{
    // The same caption text as in the other counter forms, so a change of wording reaches all
    // three.
    ChannelsEditor::EnableCaptions(RBChannelsPulseCountersEnable(0), RBChannelsPulseCountersEnable(1),
                                   K::KEnable(MainModule::Language));
}

void ChannelsPage::LblChannelsPulseCountersEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsPulseCountersEditName_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditName_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsPulseCountersEditName_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioB_Open(QComboBox *control)
{
    // Three sounds belong to a pulse counter, one for each threshold; B, A and T are stored in
    // columns 4, 5 and 6 in that order.
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioB(MainModule::Language));
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioB_GotFocus(QComboBox *control)
{
    // Each of the three sound popups reports its own focus and change, so they do not disturb one
    // another's handling.
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioB_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioA_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioA(MainModule::Language));
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioA_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioA_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioT_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioT(MainModule::Language));
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioT_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditAudioT_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsPulseCountersEditThrB_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsPulseThrB(MainModule::Language));
}

void ChannelsPage::LblChannelsPulseCountersEditThrA_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsPulseThrA(MainModule::Language));
}

void ChannelsPage::LblChannelsPulseCountersEditThrT_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsPulseCountersThrT(MainModule::Language));
}

// Thresholds B and A, rates of 0 (off) to 3000 counts a minute, and T, an
// accumulated count of 0 (off) to 999999.
bool ChannelsPage::TFChannelsPulseCountersEditThrB_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseNumericKey(key);
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_TextChange(QLineEdit *control)
{
    // B and A do not touch the self reset, so they only mark the record; T goes through
    // FollowThreshold instead.
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrB_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_Open(QLineEdit *control)
{
    control->clear();
    // B and A share this help text, as both are rates with the same range; T has its own.
    control->setToolTip(K::KTooltipEditChannelsPulseCountersThrHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditThrB_LostFocus(QLineEdit *control)
{
    // Uses the rate limit: 3000 is the highest value within range and 3001 is outside it.
    CheckCounterThreshold(control, RateHighest);
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrA_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrA_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseNumericKey(key);
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_Open(QLineEdit *control)
{
    control->clear();
    control->setToolTip(K::KTooltipEditChannelsPulseCountersThrHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditThrA_LostFocus(QLineEdit *control)
{
    // The same limit as for B, but the two values are not compared here, so A may be below, equal
    // to or above B as far as this check goes.
    CheckCounterThreshold(control, RateHighest);
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_TextChange(QLineEdit *control)
{
    // Clearing the field or entering 0 in T can take the self reset away at once, while edits to B
    // and A leave it as it is.
    FollowThreshold(control, CBChannelsPulseCountersEditAuto());
}

bool ChannelsPage::TFChannelsPulseCountersEditThrT_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrT_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

bool ChannelsPage::TFChannelsPulseCountersEditThrT_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseNumericKey(key);
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_Open(QLineEdit *control)
{
    control->clear();
    // A help text apart from that of B and A, because T is a total with a range up to 999999, not
    // a rate.
    control->setToolTip(K::KTooltipEditChannelsPulseCountersThrTHelpTag(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditThrT_LostFocus(QLineEdit *control)
{
    // The count limit applies here, not the rate limit: 5000 is a valid T though it would be out
    // of range for B or A.
    CheckCounterThreshold(control, CountHighest);
}

// SELF RESET, enabled by the accumulated-count threshold.
void ChannelsPage::CBChannelsPulseCountersEditAuto_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsPulseCountersAuto(MainModule::Language));
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAuto(MainModule::Language));
}

void ChannelsPage::CBChannelsPulseCountersEditAuto_Action(QCheckBox *control)
{
    // Marks the record for a change of the tick; the box is out of reach while T is 0, so no
    // action comes from the user then.
    ChannelsEditor::MarkWhenEnabled(control);
}

// Pulse length 100 or 20 ms, pulses per count 1 to 100.
void ChannelsPage::LblChannelsPulseCountersEditPulse_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsPulseCountersPulse(MainModule::Language));
}

void ChannelsPage::LblChannelsPulseCountersEditPPM_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsPulseCountersPPM(MainModule::Language));
}

void ChannelsPage::ComboChannelsPulseCountersEditPulse_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditPulse_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditPulse_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersPulseHeplTag(MainModule::Language));
    // The number after the text is the row's tag, and ShowChannelsPulseCounters finds a stored
    // width by that tag. The spaces only line up the text, so the wording can change without
    // breaking the lookup. Rows are added without clearing first, so this must run once per popup.
    control->addItem(QStringLiteral(" 100"), 100);
    control->addItem(QStringLiteral("  20"), 20);
    // Row 0, 100 ms, is also where the form falls back for a stored width that matches no tag.
    control->setCurrentIndex(0);
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersPPMHelpTag(MainModule::Language));
    // These rows carry no tag: the form finds them by position, taking the stored number less 1,
    // so 1 is row 0 and 100 is row 99. Leaving out a number or putting another row in front would
    // shift the choice for all that follow.
    for (int pulses = 1; pulses <= 100; ++pulses)
        control->addItem(QLatin1Char(' ') + QString::number(pulses));
    control->setCurrentIndex(0);
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsPulseCountersEditPPM_Change(QComboBox *control)
{
    // A change of pulses per count is handled like that of any other popup; no threshold is
    // converted to go with it.
    ChannelsEditor::MarkPopupChange(control);
}

// The unit of a count: beside thresholds B and A a rate, beside T the unit
// alone.
void ChannelsPage::LblChannelsPulseCountersEditThrBunit_Open(QLabel *control)
{
    // The label stays empty until a unit is known; it is filled when the unit field changes and
    // when a record is shown.
    control->clear();
}

void ChannelsPage::LblChannelsPulseCountersEditThrAunit_Open(QLabel *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsPulseCountersEditThrTunit_Open(QLabel *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsPulseCountersEditUnit_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsUnit(MainModule::Language));
}

bool ChannelsPage::TFChannelsPulseCountersEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditUnit_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The unit passes LeavesFocus like the trace, not TakesFocus like the name.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

void ChannelsPage::TFChannelsPulseCountersEditUnit_TextChange(QLineEdit *control)
{
    WindowMain *w = WindowMainInstance();
    // The text is read from the window's own field, not from the control passed in, as are the
    // labels written below.
    const QString unit = w->TFChannelsPulseCountersEditUnit()->text();
    // Built once against B's label and used for A as well, so the two labels should stay equal in
    // width. The \"/min\" must match PerMinute in ChannelsCounterForms.cpp, or the labels would
    // change wording between showing a record and editing its unit.
    const QString rate = w->GetStringUnitWidth(w->LblChannelsPulseCountersEditThrBunit(), unit, QStringLiteral("/min"));
    w->LblChannelsPulseCountersEditThrBunit()->setText(rate);
    w->LblChannelsPulseCountersEditThrAunit()->setText(rate);
    // T is a total and not a rate, so its label is built separately, from the unit without
    // \"/min\".
    w->LblChannelsPulseCountersEditThrTunit()->setText(
        w->GetStringUnitWidth(w->LblChannelsPulseCountersEditThrTunit(), unit, QString()));
    // Comes after the labels, which are updated whether or not the field is enabled; only the
    // marking depends on that.
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditUnit_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsPulseCountersEditUnit_Open(QLineEdit *control)
{
    // If the field held a unit, clearing it also runs the text change above, which rewrites the
    // three labels.
    control->clear();
}

void ChannelsPage::TFChannelsPulseCountersEditUnit_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

void ChannelsPage::LblChannelsPulseCountersEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsPulseCountersEditTrace_Open(QLineEdit *control)
{
    // Filled from column 14, the last column the pulse counters form reads.
    control->clear();
}

void ChannelsPage::TFChannelsPulseCountersEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsPulseCountersEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsPulseCountersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsPulseCountersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Same paste choice as the trace fields of the other two forms.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

