// The Channels editor's handlers of the page switch, the digital inputs
// (panel 1) and the analog inputs (panel 2).
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsEditorRules.h"
#include "corvane/pages/channels/ChannelsPage.h"
#include "corvane/pages/channels/ChannelsValidators.h"
#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/device/InputChecks.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace K = ModuleDynamicConstant;
using ChannelsEditor::SetEnabled;

namespace {

// The degree sign is written as an escape, so the text doesn't depend on the encoding of the
// source.
const QString CelsiusUnit = QStringLiteral("\u00B0C");
const QString FahrenheitUnit = QStringLiteral("\u00B0F");
// The ranges are texts for the help tags and limit nothing themselves. The bounds stand in the
// constants below and in ChannelsValidators::AnalogRange, so a changed range has to be changed in
// all three places.
const QString CelsiusRange = QStringLiteral("-40...60\u00B0C");
const QString FahrenheitRange = QStringLiteral("-40...140\u00B0F");
const QString AnalogRange = QStringLiteral("0...99999");

constexpr int AnalogLowest = 0;
constexpr int AnalogHighest = 99999;
// One lowest bound serves both scales, because -40 is the same temperature in Celsius and
// Fahrenheit; the highest differ, 60 °C being 140 °F.
constexpr int TemperatureLowest = -40;
constexpr int CelsiusHighest = 60;
constexpr int FahrenheitHighest = 140;

// A threshold's input form: the digits mask of the Analog kind is its key
// filter; the length limit (0 none) holds for typing alone, so that a
// record's stored value is never cut when the form puts it in while another
// kind's limit is in force.
void SetThresholdForm(QLineEdit *field, int limit)
{
    // Without a validator the field takes whatever text the program sets. What holds it in form is
    // the key filter while typing, KeepThreshold when a kind is chosen and the check on leaving.
    field->setValidator(nullptr);
    ChannelsEditor::SetTypingLimit(field, limit);
}

// Whether the field of the record column applies to the shown row's model;
// without a shown row every field does.
bool Applies(const platform::ListBox *list, int column)
{
    const int row = ModuleChannels::SelectedRow;
    // A row number at or past the end counts as no row too, so CellTag isn't asked for a row the
    // list doesn't have.
    if (row < 0 || row >= list->RowCount())
        return true;
    return !ChannelsLists::IsNotApplicable(list->CellTag(row, column).toString());
}

// Pulls a value to the bound it passes: "150" within -40 to 60 becomes "60", while "12.5" stays as
// written. An empty field stays empty, since 0 lies in every range used here. The text is set only
// when it differs, which spares a needless change and leaves the cursor where it is.
void KeepThreshold(QLineEdit *field, int low, int high)
{
    const QString kept = ChannelsEditorRules::KeepWithin(field->text(), low, high);
    if (kept != field->text())
        field->setText(kept);
}

} // namespace

// Channel forms; panel 0 stays empty

void ChannelsPage::PagePanelChannels_Change(platform::PagePanel *)
{
    // Forgets the popup text at each turn of the panel, so that none from the panel left behind
    // carries over to the popups of the new one.
    MainModule::PreviousComboText.clear();
}

// Digital inputs form (H001 to H009, panel 1)

void ChannelsPage::RBChannelsDigitalInputsEnable_Action(QRadioButton *control)
{
    // Both radios come through here, so the state is read from radio 0, the disable one, and not
    // from the sender. With neither checked the form counts as enabled.
    const bool enabled = !RBChannelsDigitalInputsEnable(0)->isChecked();
    // The radios themselves are left out of the list; otherwise a disabled input could not be
    // enabled again.
    SetEnabled({TFChannelsDigitalInputsEditName(), ComboChannelsDigitalInputsEditTime(0),
                ComboChannelsDigitalInputsEditTime(1), ComboChannelsDigitalInputsEditTime(2),
                ComboChannelsDigitalInputsEditAudioCls(), ComboChannelsDigitalInputsEditAudioOpn(),
                TFChannelsDigitalInputsUsersEditTrace()},
               enabled);
    ChannelsEditor::MarkWhenEnabled(control);
}

// Each radio that opens sets the captions of both from one text, so both must exist by then; the
// second run merely repeats the first.
void ChannelsPage::RBChannelsDigitalInputsEnable_Open(QRadioButton *)
{
    ChannelsEditor::EnableCaptions(RBChannelsDigitalInputsEnable(0), RBChannelsDigitalInputsEnable(1),
                                   K::KEnable(MainModule::Language));
}

void ChannelsPage::LblChannelsDigitalInputsEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(MainModule::Language));
}

void ChannelsPage::TFChannelsDigitalInputsEditName_Open(QLineEdit *control)
{
    control->clear();
}

// Runs for text the program puts in as well as for typing, which is why a form has to clear the
// pending mark after its last field.
void ChannelsPage::TFChannelsDigitalInputsEditName_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsDigitalInputsEditName_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsDigitalInputsEditName_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsDigitalInputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsDigitalInputsEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

void ChannelsPage::LblChannelsDigitalInputsEditTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsDigitalInputTime(MainModule::Language));
}

// Runs once for each of the three popups. The shared routine gets the one that opened and the
// whole group in index order; the Change handler must list them in the same order.
void ChannelsPage::ComboChannelsDigitalInputsEditTime_Open(QComboBox *control)
{
    ChannelsEditor::TimePopupOpen(control, {ComboChannelsDigitalInputsEditTime(0),
                                            ComboChannelsDigitalInputsEditTime(1),
                                            ComboChannelsDigitalInputsEditTime(2)});
}

void ChannelsPage::ComboChannelsDigitalInputsEditTime_Change(QComboBox *control)
{
    ChannelsEditor::TimePopupChange(control, {ComboChannelsDigitalInputsEditTime(0),
                                              ComboChannelsDigitalInputsEditTime(1),
                                              ComboChannelsDigitalInputsEditTime(2)});
}

// Taken on focus because the popup still shows its old entry then; in the Change handler that
// entry is already gone.
void ChannelsPage::ComboChannelsDigitalInputsEditTime_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::LblChannelsDigitalInputsEditAudioCls_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioCLS(MainModule::Language));
}

// Only the help tag is set here. The entries belong to the filling of the form, which renews the
// lists on entering the panel.
void ChannelsPage::ComboChannelsDigitalInputsEditAudioCls_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsDigitalInputsAudioCls(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioCls_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioCls_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsDigitalInputsEditAudioOpn_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioOPN(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioOpn_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsDigitalInputsAudioOpn(MainModule::Language));
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioOpn_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsDigitalInputsEditAudioOpn_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsDigitalInputsUsersEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

// The key filter sees single characters only, so the text as a whole is gone through when the
// field is left.
void ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsDigitalInputsUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

// Analog inputs form (H011, H012, panel 2)

void ChannelsPage::RBChannelsAnalogInputsEnable_Action(QRadioButton *control)
{
    // Rebuilds the whole form from the state of the radios: 0 is disable, 1 the analog kind, 2 the
    // NTC kind. Since the sender doesn't matter, a repeated run gives the same form.
    // ChannelsForms::ChooseRadio depends on that when the next record has the same kind but other
    // values or other missing fields.
    WindowMain *w = WindowMainInstance();
    const platform::ListBox *list = ChannelsListbox();
    QLineEdit *low = TFChannelsAnalogInputsEditThrB();
    QLineEdit *high = TFChannelsAnalogInputsEditThrA();
    QLineEdit *unit = TFChannelsAnalogInputsEditUnit();
    // This array and scalingColumns run in parallel: the hysteresis belongs to record column 9,
    // the zero to 10 and the top to 11. A field added to one needs its column at the same place in
    // the other.
    QWidget *scaling[] = {ComboChannelsAnalogInputsEditHyst(), ComboChannelsAnalogInputsEditZero(),
                          TFChannelsAnalogInputsEditTop()};
    const int scalingColumns[] = {9, 10, 11};
    constexpr int UnitColumn = 12;
    // The unit is fitted to the label of ThrB alone and the result is used for both labels, so the
    // two labels are taken to be equally wide.
    auto showUnitLabels = [&] {
        const QString fitted = w->GetStringUnitWidth(LblChannelsAnalogInputsEditThrBunit(), unit->text(), QString());
        LblChannelsAnalogInputsEditThrBunit()->setText(fitted);
        LblChannelsAnalogInputsEditThrAunit()->setText(fitted);
    };

    // Lifts the limit of the kind shown before. Disable leaves it lifted; the analog kind then
    // sets 5 and the NTC kind 3.
    SetThresholdForm(low, 0);
    SetThresholdForm(high, 0);
    const bool ntc = RBChannelsAnalogInputsEnable(2)->isChecked();
    const bool fahrenheit = RBChannelsAnalogInputsNTC(1)->isChecked();
    if (RBChannelsAnalogInputsEnable(0)->isChecked()) {
        // Disabling leaves the threshold values as they are: no bound is applied here, so a stored
        // value is still shown unchanged.
        SetEnabled({TFChannelsAnalogInputsEditName(), ComboChannelsAnalogInputsEditTime(0),
                    ComboChannelsAnalogInputsEditTime(1), ComboChannelsAnalogInputsEditTime(2),
                    ComboChannelsAnalogInputsEditAudioB(), ComboChannelsAnalogInputsEditAudioA(), low, high},
                   false);
        // The NTC kind may have hidden these fields, so they are shown again, though disabled. A
        // field the model lacks stays hidden.
        for (int i = 0; i < 3; ++i) {
            if (Applies(list, scalingColumns[i]))
                scaling[i]->show();
            scaling[i]->setEnabled(false);
        }
        CanvasChannelsAnalogInputsNTC()->hide();
        if (Applies(list, UnitColumn))
            unit->show();
        unit->setEnabled(false);
        // Needed because the NTC kind leaves a degree sign in both labels.
        showUnitLabels();
        TFChannelsAnalogInputsEditTrace()->setEnabled(false);
    } else {
        SetEnabled({TFChannelsAnalogInputsEditName(), ComboChannelsAnalogInputsEditTime(0),
                    ComboChannelsAnalogInputsEditTime(1), ComboChannelsAnalogInputsEditTime(2),
                    ComboChannelsAnalogInputsEditAudioB(), ComboChannelsAnalogInputsEditAudioA(), low, high,
                    TFChannelsAnalogInputsEditTrace()},
                   true);
        if (RBChannelsAnalogInputsEnable(1)->isChecked()) {
            // A value from the other kind is first brought into range, "-40" becoming "0", and
            // only then is typing limited to the five digits of 99999.
            for (QLineEdit *threshold : {low, high}) {
                KeepThreshold(threshold, AnalogLowest, AnalogHighest);
                SetThresholdForm(threshold, 5);
            }
            for (int i = 0; i < 3; ++i) {
                // A field the model lacks is left alone altogether, so the hiding done by
                // ChannelsForms::ApplyFieldMarks stays in force.
                if (Applies(list, scalingColumns[i])) {
                    scaling[i]->setEnabled(true);
                    scaling[i]->show();
                }
            }
            CanvasChannelsAnalogInputsNTC()->hide();
            if (Applies(list, UnitColumn)) {
                // An empty unit becomes "V", while one the user or the record has given is kept.
                // This must come before showUnitLabels, which reads the field.
                if (unit->text().isEmpty())
                    unit->setText(QStringLiteral("V"));
                unit->setEnabled(true);
                unit->show();
            }
            showUnitLabels();
        } else if (ntc) {
            // The sign of the chosen scale stands in for the free unit. The unit field is only
            // hidden below and keeps its text, so it is there again when the analog kind is
            // chosen.
            const QString sign = fahrenheit ? FahrenheitUnit : CelsiusUnit;
            LblChannelsAnalogInputsEditThrBunit()->setText(sign);
            LblChannelsAnalogInputsEditThrAunit()->setText(sign);
            // The number is bounded and not converted: "99" becomes "60" in Celsius and stays "99"
            // in Fahrenheit.
            for (QLineEdit *threshold : {low, high})
                KeepThreshold(threshold, TemperatureLowest, fahrenheit ? FahrenheitHighest : CelsiusHighest);
            // Three characters are enough for either end of both scales, "-40" and "140".
            for (QLineEdit *threshold : {low, high})
                SetThresholdForm(threshold, 3);
            for (QWidget *field : scaling)
                field->hide();
            unit->hide();
            // The choice of scale takes the place of the unit, so it goes by the mark of the
            // unit's column.
            CanvasChannelsAnalogInputsNTC()->setVisible(Applies(list, UnitColumn));
        }
    }
    // The labels follow their fields, so this has to come after all showing and hiding above.
    // isHidden asks whether the field itself was hidden; isVisible would also be false while the
    // whole panel is out of sight, and the labels would then vanish from a form filled in the
    // background.
    LblChannelsAnalogInputsEditHyst()->setVisible(!ComboChannelsAnalogInputsEditHyst()->isHidden());
    LblChannelsAnalogInputsEditZero()->setVisible(!ComboChannelsAnalogInputsEditZero()->isHidden());
    LblChannelsAnalogInputsEditTop()->setVisible(!TFChannelsAnalogInputsEditTop()->isHidden());
    LblChannelsAnalogInputsEditUnit()->setVisible(!unit->isHidden());
    // Only the NTC kind goes by the scale. A disabled input gets the analog range, whatever scale
    // is checked.
    const QString range = !ntc ? AnalogRange : fahrenheit ? FahrenheitRange : CelsiusRange;
    low->setToolTip(range);
    high->setToolTip(range);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::RBChannelsAnalogInputsEnable_Open(QRadioButton *)
{
    // Only radios 0 and 1 get captions here; the NTC radio is not given one.
    ChannelsEditor::EnableCaptions(RBChannelsAnalogInputsEnable(0), RBChannelsAnalogInputsEnable(1),
                                   K::KAnalogIn(MainModule::Language));
}

void ChannelsPage::LblChannelsAnalogInputsEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(MainModule::Language));
}

void ChannelsPage::TFChannelsAnalogInputsEditName_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsAnalogInputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The name, the thresholds and the top of this form pass TakesFocus, whereas its unit and
    // trace, like the text fields of the digital inputs, pass LeavesFocus. Keep the difference
    // when adding a field.
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

bool ChannelsPage::TFChannelsAnalogInputsEditName_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

void ChannelsPage::TFChannelsAnalogInputsEditName_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

void ChannelsPage::TFChannelsAnalogInputsEditName_Open(QLineEdit *control)
{
    control->clear();
    // Only the width is fixed; the present height is handed back unchanged.
    control->resize(350, control->height());
}

void ChannelsPage::LblChannelsAnalogInputsEditTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAnalogInputsTime(MainModule::Language));
}

void ChannelsPage::ComboChannelsAnalogInputsEditTime_Open(QComboBox *control)
{
    ChannelsEditor::TimePopupOpen(control, {ComboChannelsAnalogInputsEditTime(0), ComboChannelsAnalogInputsEditTime(1),
                                            ComboChannelsAnalogInputsEditTime(2)});
}

void ChannelsPage::ComboChannelsAnalogInputsEditTime_Change(QComboBox *control)
{
    ChannelsEditor::TimePopupChange(control, {ComboChannelsAnalogInputsEditTime(0),
                                              ComboChannelsAnalogInputsEditTime(1),
                                              ComboChannelsAnalogInputsEditTime(2)});
}

void ChannelsPage::ComboChannelsAnalogInputsEditTime_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

// The help tag is the text the pulse counters' name stands on, so rewording it for them rewords it
// here; the same goes for AudioA.
void ChannelsPage::ComboChannelsAnalogInputsEditAudioB_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioB(MainModule::Language));
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioB_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioB_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioA_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioA(MainModule::Language));
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioA_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsAnalogInputsEditAudioA_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::LblChannelsAnalogInputsEditThrB_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsThrB(MainModule::Language));
}

void ChannelsPage::LblChannelsAnalogInputsEditThrA_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsThrA(MainModule::Language));
}

void ChannelsPage::LblChannelsAnalogInputsEditHyst_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAnalogInputsHyst(MainModule::Language));
}

void ChannelsPage::LblChannelsAnalogInputsEditZero_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAnalogInputsZero(MainModule::Language));
}

void ChannelsPage::LblChannelsAnalogInputsEditTop_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAnalogInputsTop(MainModule::Language));
}

// The top: digits typed, and on leaving digits with a leading "-" kept.
void ChannelsPage::TFChannelsAnalogInputsEditTop_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsAnalogInputsEditTop_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditTop_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsAnalogInputsEditTop_Open(QLineEdit *control)
{
    control->clear();
}

bool ChannelsPage::TFChannelsAnalogInputsEditTop_KeyDown(QLineEdit *, const QString &key)
{
    // Each key is judged alone, without the text or the cursor, so no "-" can be typed here,
    // unlike in a threshold of the NTC kind.
    return ChannelsEditor::RefuseNumericKey(key);
}

void ChannelsPage::TFChannelsAnalogInputsEditTop_LostFocus(QLineEdit *control)
{
    // Works on the whole text and so reaches what was pasted past the key filter. The text is
    // replaced in place, and a changed one counts as a text change again.
    control->setText(MainModule::FilterPhoneInput(control->text(), true));
}

// Zero 0 to 90 %, hysteresis 1 to 10 %.
void ChannelsPage::ComboChannelsAnalogInputsEditZero_Open(QComboBox *control)
{
    // Here the index is the percentage itself, from 0 to 90; in the hysteresis popup it is one
    // less. Code that turns an index into a value must keep the two apart.
    for (int percent = 0; percent <= 90; ++percent)
        control->addItem(QStringLiteral(" %1 %").arg(percent));
    control->setCurrentIndex(0);
}

void ChannelsPage::ComboChannelsAnalogInputsEditZero_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsAnalogInputsEditZero_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_Open(QComboBox *control)
{
    // The index is the percentage less 1, which HysteresisHelpTag adds back as row + 1.
    for (int percent = 1; percent <= 10; ++percent)
        control->addItem(QStringLiteral(" %1 %").arg(percent));
    // Index 2 is 3 %.
    control->setCurrentIndex(2);
}

// The hysteresis in the unit, worked out as the pointer comes over the popup.
void ChannelsPage::ComboChannelsAnalogInputsEditHyst_MouseEnter(QComboBox *control)
{
    // Reading the fields at this moment keeps the tag right without the top's or the unit's
    // handlers having to renew it. Top "200", index 2 and unit "V" give "6.0 V"; an empty top
    // gives an empty tag.
    control->setToolTip(ChannelsEditorRules::HysteresisHelpTag(TFChannelsAnalogInputsEditTop()->text(),
                                                               control->currentIndex(),
                                                               TFChannelsAnalogInputsEditUnit()->text()));
}

// The tag may stay as it is, since the next entry of the pointer works it out anew.
void ChannelsPage::ComboChannelsAnalogInputsEditHyst_MouseExit(QComboBox *)
{
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_GotFocus(QComboBox *control)
{
    ChannelsEditor::RememberPopupText(control);
}

void ChannelsPage::ComboChannelsAnalogInputsEditHyst_Change(QComboBox *control)
{
    ChannelsEditor::MarkPopupChange(control);
}

// The thresholds: digits typed, in the NTC kind also a leading "-"; on
// leaving the value must lie in the kind's range.
namespace {

// The kind is read from the radio at every key, so a "-" is taken or refused by the kind in force
// without any set-up when the kind changes.
bool RefuseThresholdKey(ChannelsPage *page, QLineEdit *field, const QString &key)
{
    return ChannelsEditor::RefuseThresholdKey(field, key, page->RBChannelsAnalogInputsEnable(2)->isChecked());
}

// The range comes from ChannelsValidators::AnalogRange and not from the constants at the top. The
// two must agree, or a value moved to a bound when the kind was chosen could be judged out of
// range on leaving.
void CheckThreshold(ChannelsPage *page, QLineEdit *field)
{
    long long low = 0;
    long long high = 0;
    ChannelsValidators::AnalogRange(page->RBChannelsAnalogInputsEnable(2)->isChecked(),
                                    page->RBChannelsAnalogInputsNTC(1)->isChecked(), &low, &high);
    // The bounds are narrowed to int here, so AnalogRange must stay within 32 bits.
    ChannelsEditor::CheckThresholdOnLeaving(field, int(low), int(high));
}

} // namespace

// Nothing to work out on entry: the help tag with the range is set whenever the kind or the scale
// is chosen.
void ChannelsPage::TFChannelsAnalogInputsEditThrA_MouseEnter(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_MouseExit(QLineEdit *)
{
}

// Also reached when KeepThreshold moves the value to a bound, not just by typing.
void ChannelsPage::TFChannelsAnalogInputsEditThrA_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrA_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_Open(QLineEdit *control)
{
    control->clear();
}

// The field goes along with the key, because a "-" and the typing limit can only be judged with
// the text and the selection in view.
bool ChannelsPage::TFChannelsAnalogInputsEditThrA_KeyDown(QLineEdit *control, const QString &key)
{
    return RefuseThresholdKey(this, control, key);
}

// The range has to wait until the field is left: on the way to "-40" the text is first "-" and
// then "-4", and on the way to a large value it is a small one.
void ChannelsPage::TFChannelsAnalogInputsEditThrA_LostFocus(QLineEdit *control)
{
    CheckThreshold(this, control);
}

void ChannelsPage::TFChannelsAnalogInputsEditThrA_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_MouseExit(QLineEdit *)
{
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrB_KeyDown(QLineEdit *control, const QString &key)
{
    return RefuseThresholdKey(this, control, key);
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditThrB_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::TakesFocus);
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_Open(QLineEdit *control)
{
    control->clear();
}

// Each threshold is held against the range of the kind alone; the two are not compared with each
// other here.
void ChannelsPage::TFChannelsAnalogInputsEditThrB_LostFocus(QLineEdit *control)
{
    CheckThreshold(this, control);
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_GotFocus(QLineEdit *)
{
}

void ChannelsPage::TFChannelsAnalogInputsEditThrB_MouseEnter(QLineEdit *)
{
}

// The unit, shown fitted beside both thresholds.
void ChannelsPage::LblChannelsAnalogInputsEditThrBunit_Open(QLabel *control)
{
    // Empty until the action of the kind radios or a change of the unit puts a text in.
    control->clear();
}

void ChannelsPage::LblChannelsAnalogInputsEditThrAunit_Open(QLabel *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsAnalogInputsEditUnit_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsUnit(MainModule::Language));
}

bool ChannelsPage::TFChannelsAnalogInputsEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditUnit_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

bool ChannelsPage::TFChannelsAnalogInputsEditUnit_KeyDown(QLineEdit *control, const QString &key)
{
    // Asks whether the field is enabled first, which the other text fields don't; while it is
    // disabled the answer is false and the key isn't refused here.
    return control->isEnabled() && ChannelsEditor::RefuseTextKey(key);
}

// Writes both threshold labels without asking for the kind. In the NTC kind a unit set after the
// kind's action would therefore replace the degree sign, so a form has to put the unit in before
// it chooses the kind.
void ChannelsPage::TFChannelsAnalogInputsEditUnit_TextChange(QLineEdit *control)
{
    WindowMain *w = WindowMainInstance();
    const QString fitted = w->GetStringUnitWidth(w->LblChannelsAnalogInputsEditThrBunit(), control->text(), QString());
    w->LblChannelsAnalogInputsEditThrBunit()->setText(fitted);
    w->LblChannelsAnalogInputsEditThrAunit()->setText(fitted);
    ChannelsEditor::MarkWhenEnabled(control);
}

void ChannelsPage::TFChannelsAnalogInputsEditUnit_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsAnalogInputsEditUnit_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

// The NTC scale: Celsius or Fahrenheit, on a canvas lined up with the NTC
// radio.
void ChannelsPage::CanvasChannelsAnalogInputsNTC_Open(platform::ImageCanvas *control)
{
    // move takes coordinates of the canvas's parent, while the NTC radio may sit under another
    // one, so both points are taken through global coordinates.
    QWidget *holder = control->parentWidget();
    const QRadioButton *ntc = RBChannelsAnalogInputsEnable(2);
    // Without a parent on either side there is nothing to line up with, and the canvas stays where
    // it is.
    if (!holder || !ntc->parentWidget())
        return;
    const QPoint ntcOnHolder = holder->mapFromGlobal(ntc->mapToGlobal(QPoint(0, 0)));
    // The height is counted from the top of the window, 197 pixels down, and not from the radio;
    // only the x position follows the radio.
    const QPoint topOnHolder = holder->mapFromGlobal(control->window()->mapToGlobal(QPoint(0, 197)));
    control->move(ntcOnHolder.x(), topOnHolder.y());
}

void ChannelsPage::RBChannelsAnalogInputsNTC_Action(QRadioButton *control)
{
    // Changes labels and help tags only. The thresholds are neither converted nor moved: "100"
    // entered in Fahrenheit is still "100" after a change to Celsius, and the new range comes into
    // play when the field is left or the kind's action runs.
    if (RBChannelsAnalogInputsEnable(2)->isChecked()) {
        const bool celsius = RBChannelsAnalogInputsNTC(0)->isChecked();
        LblChannelsAnalogInputsEditThrBunit()->setText(celsius ? CelsiusUnit : FahrenheitUnit);
        LblChannelsAnalogInputsEditThrAunit()->setText(celsius ? CelsiusUnit : FahrenheitUnit);
        TFChannelsAnalogInputsEditThrB()->setToolTip(celsius ? CelsiusRange : FahrenheitRange);
        TFChannelsAnalogInputsEditThrA()->setToolTip(celsius ? CelsiusRange : FahrenheitRange);
    } else {
        // Outside the NTC kind the scale has no effect on the thresholds, so the free unit and the
        // analog range are put back, whichever scale was picked.
        WindowMain *w = WindowMainInstance();
        const QString fitted = w->GetStringUnitWidth(w->LblChannelsAnalogInputsEditThrBunit(),
                                                     TFChannelsAnalogInputsEditUnit()->text(), QString());
        w->LblChannelsAnalogInputsEditThrBunit()->setText(fitted);
        w->LblChannelsAnalogInputsEditThrAunit()->setText(fitted);
        TFChannelsAnalogInputsEditThrB()->setToolTip(AnalogRange);
        TFChannelsAnalogInputsEditThrA()->setToolTip(AnalogRange);
    }
    ChannelsEditor::MarkWhenEnabled(control);
}

// The scale radios do all their work in the action above; pointer and focus change nothing.
void ChannelsPage::RBChannelsAnalogInputsNTC_MouseExit(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_LostFocus(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_GotFocus(QRadioButton *)
{
}

void ChannelsPage::RBChannelsAnalogInputsNTC_MouseEnter(QRadioButton *)
{
}

// As with the kind radios, either one opening sets both captions, so index 0 stays Celsius and 1
// Fahrenheit whichever opens first. The actions read the scale by these indexes.
void ChannelsPage::RBChannelsAnalogInputsNTC_Open(QRadioButton *)
{
    RBChannelsAnalogInputsNTC(1)->setText(K::KNTCFahrenheit(MainModule::Language));
    RBChannelsAnalogInputsNTC(0)->setText(K::KNTCCelsius(MainModule::Language));
}

void ChannelsPage::LblChannelsAnalogInputsEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(MainModule::Language));
}

void ChannelsPage::TFChannelsAnalogInputsEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

// The trace is marked like the name, although the action of the kind radios disables it in a
// separate step.
void ChannelsPage::TFChannelsAnalogInputsEditTrace_TextChange(QLineEdit *control)
{
    ChannelsEditor::MarkWhenEnabled(control);
}

bool ChannelsPage::TFChannelsAnalogInputsEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return ChannelsEditor::RefuseTextKey(key);
}

// Left uncleaned, a pasted character that the key filter refuses would stay in the field.
void ChannelsPage::TFChannelsAnalogInputsEditTrace_LostFocus(QLineEdit *control)
{
    ChannelsEditor::CleanUp(control);
}

bool ChannelsPage::TFChannelsAnalogInputsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return ChannelsEditor::ConstructMenu(control, base);
}

bool ChannelsPage::TFChannelsAnalogInputsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return ChannelsEditor::MenuAction(control, chosen, ChannelsEditor::Paste::LeavesFocus);
}

