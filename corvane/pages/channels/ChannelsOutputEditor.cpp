// The handlers of the relay-output, battery and temperature and geofence
// forms, of the description labels with their record ID fields, of the
// pulse counters' self reset and the threshold unit labels, and of the
// page's heading.
#include "corvane/pages/channels/ChannelsOutputEditor.h"
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsLists.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ChoiceLists.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <initializer_list>

using namespace MainModule;

namespace ChannelsOutputEditor {

namespace {

// Ctrl-C, Ctrl-V, Ctrl-X, Backspace, the left and right arrows, Delete,
// Home, End and Tab.
bool IsEditingKey(int code)
{
    // Both key checks ask this before their own rules, so a field that is full or takes digits
    // alone can still be corrected, copied from and left with Tab.
    switch (code) {
    case 1: case 3: case 4: case 8: case 9: case 22: case 24: case 28: case 29: case 127:
        return true;
    default:
        return false;
    }
}

} // namespace

bool RefuseTextKey(int code)
{
    // Has to come first: most of these codes, such as 8 and 9, lie below 32 and would be refused
    // by the last line.
    if (IsEditingKey(code))
        return false;
    // Both characters lie within 32 to 125, so they must be refused before the next test lets that
    // range through.
    if (code == '"' || code == ',')
        return true;
    if (code >= 32 && code <= 125)
        return false;
    // What is left below 128 is refused: the other control codes and 126, the tilde. Codes from
    // 128 on pass, so an accented letter such as 233 can be typed.
    return code < 128;
}

// Judges a key by the text it would lead to, not by the key alone, because a minus sign is right
// in one place only. True means the key is refused.
bool RefuseThresholdKey(const QString &recordId, const QString &text, int selectionStart, int selectionLength,
                        const QString &key)
{
    // A key that gives no character has nothing to judge and passes.
    if (key.isEmpty())
        return false;
    const int code = key.at(0).unicode();
    // A digit passes at any place and in any number here. Whether the finished number fits the
    // record is left to ThresholdAccepted when the field is left.
    if (IsEditingKey(code) || (code >= '0' && code <= '9'))
        return false;
    // The minus sign is for H013 alone, whose range reaches down to -40. The ID is compared
    // exactly, letter case included.
    if (key != QLatin1String("-") || recordId != QLatin1String("H013"))
        return true;
    // Held within the text, so a start of -1 for no selection counts as the beginning.
    const int start = qBound(0, selectionStart, static_cast<int>(text.size()));
    // Builds the text with the selection replaced by the key. In "15" a minus at position 0 gives
    // "-15" and passes, at position 1 it gives "1-5" and is refused; with all of "-15" selected it
    // gives "-" and passes.
    QString after = text.left(start) + key + text.mid(start + qMax(0, selectionLength));
    return !(after.startsWith(QLatin1Char('-')) && after.count(QLatin1Char('-')) == 1);
}

// Judges a text that is already cleaned. The limits belong to the record, and each end of a range
// is itself accepted.
bool ThresholdAccepted(const QString &recordId, const QString &cleaned)
{
    // A threshold may be left blank, for H010 and H013 too.
    if (cleaned.isEmpty())
        return true;
    // The conversion also fails for a lone "-" and for a number too large for an int, so both are
    // refused for every record ID.
    bool number = false;
    const int value = cleaned.toInt(&number);
    if (!number)
        return false;
    // 3200 and 4200 pass, 3199 and 4201 do not.
    if (recordId == QLatin1String("H010"))
        return value >= 3200 && value <= 4200;
    if (recordId == QLatin1String("H013"))
        return value >= -40 && value <= 85;
    // Records other than H010 and H013 have no range here: whatever fits an int is accepted.
    return true;
}

} // namespace ChannelsOutputEditor

namespace {

namespace K = ModuleDynamicConstant;

// A change of an enabled control is an edit of the record shown; a change
// made while the control is disabled comes from the program.
void MarkIfEnabled(const QWidget *control)
{
    // The flag is only ever raised by these handlers; typing the old value back does not lower it.
    if (control->isEnabled())
        RowEditPending = true;
}

// A popup's choice counts as an edit only when it differs from what the
// popup showed when it took the focus.
void MarkIfChanged(const QComboBox *popup)
{
    // An empty PreviousComboText means that no earlier choice was noted, and the change then does
    // not count. The variable is shared by the popups, so it describes the one that took the focus
    // last.
    if (popup->isEnabled() && !PreviousComboText.isEmpty() && popup->currentText() != PreviousComboText)
        RowEditPending = true;
}

void EnableAll(std::initializer_list<QWidget *> controls, bool enabled)
{
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void EnableCaptions(const pages::ControlSet<QRadioButton> &enable)
{
    // Button 0 is Disable and button 1 is Enable. The Action handlers rely on this order when they
    // test button 0 to switch a form off.
    enable.at(0)->setText(K::KDisable(Language));
    enable.at(1)->setText(K::KEnable(Language));
}

// A description with the platform's line endings.
void ShowDescription(QLabel *label, QString text)
{
    // The pairs go first; otherwise the next line would turn each "\r\n" into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(text);
}

bool RefuseKey(const QString &key)
{
    // Only the first character of the key is judged, and an empty key passes.
    return !key.isEmpty() && ChannelsOutputEditor::RefuseTextKey(key.at(0).unicode());
}

void CleanField(QLineEdit *field)
{
    const QString clean = RemoveControlCharacters(field->text());
    // Set only when something was removed, since setting the text moves the cursor to the end and
    // drops the undo history.
    if (clean != field->text())
        field->setText(clean);
}

// The field's length limit holds for typing alone (a stored value shows
// whole): a character beyond it is refused here.
bool ThresholdKeyRefused(const QLineEdit *field, const QString &recordId, const QString &key)
{
    // A typed key replaces the selection, so its place is the selection's start; the cursor may
    // stand at the other end.
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int length = field->hasSelectedText() ? static_cast<int>(field->selectedText().size()) : 0;
    const int limit = ChannelsEditor::TypingLimit(field);
    // A limit of 0 or less means no limit. The selected characters are taken off first because the
    // key replaces them: with a limit of 5, a full field refuses a digit, but with two characters
    // selected 5 - 2 = 3 lets it through.
    if (limit > 0 && !key.isEmpty() && !ChannelsOutputEditor::IsEditingKey(key.at(0).unicode()) &&
        static_cast<int>(field->text().size()) - length >= limit)
        return true;
    return ChannelsOutputEditor::RefuseThresholdKey(recordId, field->text(), start, length, key);
}

// On leaving a threshold: only digits and a leading "-" stay; a value the
// record cannot hold is refused without a word and the field keeps it.
void CheckThreshold(QLineEdit *field, const QString &recordId)
{
    // Pasted text never passes the key check, so it is cleaned here, before the range is judged:
    // "3500 mV" is judged as 3500.
    const QString cleaned = FilterPhoneInput(field->text(), true);
    if (cleaned != field->text())
        field->setText(cleaned);
    if (!ChannelsOutputEditor::ThresholdAccepted(recordId, cleaned))
        pages::RefuseField(field);
}

bool ClipboardMenu(QLineEdit *field, QMenu *menu)
{
    // A disabled field gets no items and reports false, leaving the menu as it came.
    if (!field->isEnabled())
        return false;
    TextFieldMenu::AppendClipboardItems(field, menu);
    return true;
}

// A field the user reads but never types into offers only Copy.
bool CopyMenu(QLineEdit *field, QMenu *menu)
{
    if (!field->isEnabled())
        return false;
    // The item is known by its data and not by its caption, which changes with the language.
    // CopyOnly looks for the same word, so the two must stay alike.
    if (field->hasSelectedText())
        menu->addAction(K::KPopupMenuCopy(Language))->setData(QStringLiteral("Copy"));
    return true;
}

bool CopyOnly(QLineEdit *field, const QAction *chosen)
{
    // No chosen item, another item or a selection that is gone leaves the clipboard as it is; the
    // answer is true in each case.
    if (chosen && chosen->data().toString() == QLatin1String("Copy") && field->hasSelectedText())
        QApplication::clipboard()->setText(field->selectedText());
    return true;
}

// The trace fields: a paste leaves the focus where it was.
bool ActKeepingFocus(QLineEdit *field, const QAction *chosen)
{
    // Noted before the action runs, because the action may move the focus to the field.
    QWidget *focus = QApplication::focusWidget();
    const bool done = TextFieldMenu::Act(field, chosen);
    // Nothing is restored when no widget had the focus or when the field had it already.
    if (focus && focus != field)
        focus->setFocus();
    return done;
}

// Hours or minutes changed: the seconds list offers 0 s only while the time
// is a minute or more, and keeps the seconds chosen.
void TimePopupChanged(const pages::ControlSet<QComboBox> &time, QComboBox *popup)
{
    // While the popup is disabled neither the seconds list nor the edit flag is touched.
    // ShowActivationTime copes with that by asking the seconds popup for its row count instead of
    // assuming one.
    if (!popup->isEnabled())
        return;
    // Popup 2 is the seconds list itself. It is left out because only hours and minutes decide on
    // its 0 s row, and because changing that list can bring a change of the seconds popup back to
    // this function.
    if (pages::IndexOf(popup) != 2)
        ChannelsLists::UpdateSecondsRow({time.at(0), time.at(1), time.at(2)});
    // Comes after the list is adjusted and compares only the popup that was changed, whose text
    // the adjustment does not alter for hours or minutes.
    MarkIfChanged(popup);
}

} // namespace

void ChannelsPage::RBChannelsDigitalOutputsEnable_Action(QRadioButton *control)
{
    // The state is read from button 0 and not from the button that was clicked, so one handler
    // serves both. The record ID field is not in the list and keeps its state.
    EnableAll({m_TFChannelsDigitalOutputsEditName, m_ComboChannelsDigitalOutputsEditAudioCls,
               m_ComboChannelsDigitalOutputsEditAudioOpn, m_CBChannelsDigitalOutputsEditRitentive,
               m_CBChannelsDigitalOutputsEditRemote, m_ComboChannelsDigitalOutputsLocal, m_TFChannelsDigitalOutputsEditTrace},
              !m_RBChannelsDigitalOutputsEnable.at(0)->isChecked());
    // The argument is the radio button, not a field switched above, so choosing Disable counts as
    // an edit too.
    MarkIfEnabled(control);
}

void ChannelsPage::RBChannelsDigitalOutputsEnable_Open(QRadioButton *control)
{
    // Sets both captions whichever button is opened; doing it once for each button gives the same
    // result.
    EnableCaptions(m_RBChannelsDigitalOutputsEnable);
    (void)control;
}

void ChannelsPage::LblChannelsDigitalOutputsEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsNameOutputs(Language));
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_TextChange(QLineEdit *control)
{
    // Fires for text set by the program as well as for typing, so filling the field while it is
    // enabled would count as an edit.
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    // The position is not used: what the menu offers depends on the field alone, not on where it
    // was clicked.
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Undertakes no focus handling, unlike the trace fields, which go through ActKeepingFocus.
    return TextFieldMenu::Act(control, chosen);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditName_KeyDown(QLineEdit *control, const QString &key)
{
    (void)control;
    return RefuseKey(key);
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsDigitalOutputsEditName_LostFocus(QLineEdit *control)
{
    // Takes out control characters that a paste brought in past the key check.
    CleanField(control);
}

void ChannelsPage::LblChannelsDigitalOutputsEditAudioCls_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioActivate(Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_Change(QComboBox *control)
{
    // Relies on the GotFocus handler having noted the text first; without that the comparison has
    // nothing to go by and no edit is marked.
    MarkIfChanged(control);
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_Open(QComboBox *control)
{
    // Only the help text is set here. The rows depend on the model as well as the language, and
    // ChannelsLists::BringAudioList builds them.
    control->setToolTip(K::KTooltipEditChannelsAudioComboHelpTag(Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioCls_GotFocus(QComboBox *control)
{
    // Overwrites the text noted for the popup that had the focus before, so each popup of the form
    // needs a handler like this one.
    PreviousComboText = control->currentText();
}

void ChannelsPage::LblChannelsDigitalOutputsEditAudioOpn_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsAudioRelease(Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsAudioComboHelpTag(Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_GotFocus(QComboBox *control)
{
    // Noted anew even when the focus comes from the other audio popup, so that the two choices are
    // not compared with each other.
    PreviousComboText = control->currentText();
}

void ChannelsPage::ComboChannelsDigitalOutputsEditAudioOpn_Change(QComboBox *control)
{
    MarkIfChanged(control);
}

void ChannelsPage::CBChannelsDigitalOutputsEditRitentive_Action(QCheckBox *control)
{
    // A check box has no earlier state to compare with: each action on it counts as an edit, even
    // one that puts the first state back.
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsDigitalOutputsEditRitentive_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsDigitalOutputsRitentive(Language));
}

void ChannelsPage::CBChannelsDigitalOutputsEditRemote_Action(QCheckBox *control)
{
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsDigitalOutputsEditRemote_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsDigitalOutputsRemote(Language));
}

void ChannelsPage::LblChannelsDigitalOutputsLocal_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsDigitalOutputsLocal(Language));
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_Change(QComboBox *control)
{
    MarkIfChanged(control);
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_GotFocus(QComboBox *control)
{
    PreviousComboText = control->currentText();
}

void ChannelsPage::ComboChannelsDigitalOutputsLocal_Open(QComboBox *control)
{
    // Emptied first, so that opening the form again does not list the modes twice.
    control->clear();
    control->addItems(LocalControlModeTexts(Language));
    // Adding rows to an empty combo box makes it choose the first one. That choice is taken back,
    // so the popup shows no mode until one is chosen for the record; ChannelsLists::RowCell gives
    // the stored cell while there is none.
    control->setCurrentIndex(-1);
}

void ChannelsPage::LblChannelsDigitalOutputsEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(Language));
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_TextChange(QLineEdit *control)
{
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The focus goes back to where it was, so working in the trace field from its menu does not
    // pull the user out of another field.
    return ActKeepingFocus(control, chosen);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditTrace_KeyDown(QLineEdit *control, const QString &key)
{
    (void)control;
    return RefuseKey(key);
}

void ChannelsPage::TFChannelsDigitalOutputsEditTrace_LostFocus(QLineEdit *control)
{
    CleanField(control);
}

void ChannelsPage::RBChannelsBattTempEnable_Action(QRadioButton *control)
{
    // All three time popups are switched together. They have to be enabled before a change of
    // theirs can adjust the seconds list or count as an edit, as TimePopupChanged ignores a
    // disabled popup.
    EnableAll({m_TFChannelsBattTempEditName, m_ComboChannelsBattTempEditTime.at(0), m_ComboChannelsBattTempEditTime.at(1),
               m_ComboChannelsBattTempEditTime.at(2), m_ComboChannelsBattTempEditAudioB, m_ComboChannelsBattTempEditAudioA,
               m_TFChannelsBattTempEditThrB, m_TFChannelsBattTempEditThrA, m_TFChannelsBattTempEditUnit,
               m_TFChannelsBattTempUsersEditTrace},
              !m_RBChannelsBattTempEnable.at(0)->isChecked());
    MarkIfEnabled(control);
}

void ChannelsPage::RBChannelsBattTempEnable_Open(QRadioButton *control)
{
    // Shares its captions with the relay-output form through EnableCaptions, so the order of the
    // buttons must be the same in both forms.
    EnableCaptions(m_RBChannelsBattTempEnable);
    (void)control;
}

void ChannelsPage::LblChannelsBattTempEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsName(Language));
}

void ChannelsPage::TFChannelsBattTempEditName_TextChange(QLineEdit *control)
{
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsBattTempEditName_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsBattTempEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return TextFieldMenu::Act(control, chosen);
}

bool ChannelsPage::TFChannelsBattTempEditName_KeyDown(QLineEdit *control, const QString &key)
{
    (void)control;
    // The description follows the rule for free text, so a quote or a comma is refused while
    // letters and blanks pass.
    return RefuseKey(key);
}

void ChannelsPage::TFChannelsBattTempEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditName_LostFocus(QLineEdit *control)
{
    CleanField(control);
}

void ChannelsPage::LblChannelsBattTempEditTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsBattTempTime(Language));
}

void ChannelsPage::ComboChannelsBattTempEditTime_Open(QComboBox *control)
{
    // The popup's place in its set picks the rows: 0 hours, 1 minutes, 2 seconds. Another index
    // would leave the popup empty.
    ChannelsLists::FillActivationTimePopup(control, pages::IndexOf(control));
}

void ChannelsPage::ComboChannelsBattTempEditTime_GotFocus(QComboBox *control)
{
    // One handler serves the three popups. Moving from hours to minutes notes the minutes text, so
    // each popup is compared with its own earlier choice.
    PreviousComboText = control->currentText();
}

void ChannelsPage::ComboChannelsBattTempEditTime_Change(QComboBox *control)
{
    // Gets the whole set and not just the changed popup, because the seconds list depends on hours
    // and minutes together: going from 0 h 0 m to 0 h 1 m puts " 00 s" on top.
    TimePopupChanged(m_ComboChannelsBattTempEditTime, control);
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_Open(QComboBox *control)
{
    // The help text is the one used for the pulse counters' audio B, so a change of that text
    // shows here too.
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioB(Language));
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_GotFocus(QComboBox *control)
{
    PreviousComboText = control->currentText();
}

void ChannelsPage::ComboChannelsBattTempEditAudioB_Change(QComboBox *control)
{
    MarkIfChanged(control);
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_Change(QComboBox *control)
{
    MarkIfChanged(control);
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAudioA(Language));
}

void ChannelsPage::ComboChannelsBattTempEditAudioA_GotFocus(QComboBox *control)
{
    PreviousComboText = control->currentText();
}

void ChannelsPage::LblChannelsBattTempEditThrB_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsThrB(Language));
}

void ChannelsPage::LblChannelsBattTempEditThrA_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsThrA(Language));
}

void ChannelsPage::TFChannelsBattTempEditThrB_MouseExit(QLineEdit *control)
{
    // The help text shows by itself.
    (void)control;
}

bool ChannelsPage::TFChannelsBattTempEditThrB_KeyDown(QLineEdit *control, const QString &key)
{
    // The label holds the ID of the record shown and decides whether a minus is allowed. It has to
    // be set before the user types, or the key is judged by another record's rule.
    return ThresholdKeyRefused(control, m_LblChannelsIndex->text(), key);
}

void ChannelsPage::TFChannelsBattTempEditThrB_TextChange(QLineEdit *control)
{
    // Marks the edit with each change of the text, before the range is checked on leaving the
    // field. A pending edit therefore does not mean an accepted value.
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsBattTempEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsBattTempEditThrB_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return TextFieldMenu::Act(control, chosen);
}

void ChannelsPage::TFChannelsBattTempEditThrB_Open(QLineEdit *control)
{
    // An empty threshold is one that ThresholdAccepted takes, so a field left as it opened is not
    // refused.
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditThrB_LostFocus(QLineEdit *control)
{
    // The label must still name the record being left at this moment: 3500 is within the range of
    // H010 but far outside that of H013.
    CheckThreshold(control, m_LblChannelsIndex->text());
}

void ChannelsPage::TFChannelsBattTempEditThrB_GotFocus(QLineEdit *control)
{
    // The help text shows by itself.
    (void)control;
}

void ChannelsPage::TFChannelsBattTempEditThrB_MouseEnter(QLineEdit *control)
{
    // The help text shows by itself.
    (void)control;
}

void ChannelsPage::TFChannelsBattTempEditThrA_MouseExit(QLineEdit *control)
{
    // The help text shows by itself.
    (void)control;
}

void ChannelsPage::TFChannelsBattTempEditThrA_TextChange(QLineEdit *control)
{
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsBattTempEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsBattTempEditThrA_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return TextFieldMenu::Act(control, chosen);
}

void ChannelsPage::TFChannelsBattTempEditThrA_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditThrA_LostFocus(QLineEdit *control)
{
    // Each threshold is judged by itself against the record's range; this check does not compare A
    // with B.
    CheckThreshold(control, m_LblChannelsIndex->text());
}

bool ChannelsPage::TFChannelsBattTempEditThrA_KeyDown(QLineEdit *control, const QString &key)
{
    // Uses the same rule as threshold B, so for H013 both fields take a leading minus and for
    // other records neither does.
    return ThresholdKeyRefused(control, m_LblChannelsIndex->text(), key);
}

void ChannelsPage::TFChannelsBattTempEditThrA_GotFocus(QLineEdit *control)
{
    // The help text shows by itself.
    (void)control;
}

void ChannelsPage::TFChannelsBattTempEditThrA_MouseEnter(QLineEdit *control)
{
    // The help text shows by itself.
    (void)control;
}

void ChannelsPage::LblChannelsBattTempEditUnit_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsUnit(Language));
}

bool ChannelsPage::TFChannelsBattTempEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    // The unit offers Copy alone, although the Enable buttons switch the field on and off like the
    // fields that can be typed into.
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsBattTempEditUnit_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Goes with CopyMenu: a menu built by ClipboardMenu needs TextFieldMenu::Act instead, because
    // CopyOnly acts on no other item than its own.
    return CopyOnly(control, chosen);
}

void ChannelsPage::TFChannelsBattTempEditUnit_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempEditUnit_LostFocus(QLineEdit *control)
{
    // Control characters are removed here as well, though the menu offers no paste.
    CleanField(control);
}

void ChannelsPage::LblChannelsBattTempUsersEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(Language));
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_TextChange(QLineEdit *control)
{
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Paired with ClipboardMenu above: the items are those of a normal text field, and only the
    // handling of the focus differs.
    return ActKeepingFocus(control, chosen);
}

bool ChannelsPage::TFChannelsBattTempUsersEditTrace_KeyDown(QLineEdit *control, const QString &key)
{
    (void)control;
    return RefuseKey(key);
}

void ChannelsPage::TFChannelsBattTempUsersEditTrace_LostFocus(QLineEdit *control)
{
    CleanField(control);
}

void ChannelsPage::CBChannelsGeofenceEditMCC_Action(QCheckBox *control)
{
    // The four boxes of this form are independent here: an action on one marks the edit but
    // neither ticks nor disables the others.
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditMCC_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceMCC(Language));
}

void ChannelsPage::CBChannelsGeofenceEditMNC_Action(QCheckBox *control)
{
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditMNC_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceMNC(Language));
}

void ChannelsPage::CBChannelsGeofenceEditLAC_Action(QCheckBox *control)
{
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditLAC_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceLAC(Language));
}

void ChannelsPage::CBChannelsGeofenceEditCI_Action(QCheckBox *control)
{
    // As with the other three boxes, a disabled one can be set by the program without marking the
    // record as edited.
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsGeofenceEditCI_Open(QCheckBox *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceCI(Language));
}

void ChannelsPage::LblChannelsGeofenceEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsNameGeofence(Language));
}

void ChannelsPage::TFChannelsGeofenceEditName_TextChange(QLineEdit *control)
{
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsGeofenceEditName_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsGeofenceEditName_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return TextFieldMenu::Act(control, chosen);
}

bool ChannelsPage::TFChannelsGeofenceEditName_KeyDown(QLineEdit *control, const QString &key)
{
    (void)control;
    // Same rule as for the other descriptions, which keeps quotes and commas out of typed text;
    // pasted ones are not caught by a key check.
    return RefuseKey(key);
}

void ChannelsPage::TFChannelsGeofenceEditName_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsGeofenceEditName_LostFocus(QLineEdit *control)
{
    CleanField(control);
}

void ChannelsPage::LblChannelsGeofenceEditAudio_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsGeofenceAudio(Language));
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_Change(QComboBox *control)
{
    // Compares the texts shown, not the row tags, so a list rebuilt in another language while the
    // popup has the focus can look like a new choice.
    MarkIfChanged(control);
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_Open(QComboBox *control)
{
    control->setToolTip(K::KTooltipEditChannelsAudioComboHelpTag(Language));
}

void ChannelsPage::ComboChannelsGeofenceEditAudio_GotFocus(QComboBox *control)
{
    // Has to run before the choice changes; the text noted here is the one the Change handler
    // compares with.
    PreviousComboText = control->currentText();
}

void ChannelsPage::LblChannelsGeofenceEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditChannelsTrace(Language));
}

void ChannelsPage::TFChannelsGeofenceEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::TFChannelsGeofenceEditTrace_TextChange(QLineEdit *control)
{
    MarkIfEnabled(control);
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return ClipboardMenu(control, menu);
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Returns what the action itself reported; putting the focus back does not alter the answer.
    return ActKeepingFocus(control, chosen);
}

bool ChannelsPage::TFChannelsGeofenceEditTrace_KeyDown(QLineEdit *control, const QString &key)
{
    (void)control;
    return RefuseKey(key);
}

void ChannelsPage::TFChannelsGeofenceEditTrace_LostFocus(QLineEdit *control)
{
    CleanField(control);
}

void ChannelsPage::LblChannelsBattTempDescription_Open(QLabel *control)
{
    // The description goes through ShowDescription because a label breaks lines at "\n", whatever
    // line endings the text came with.
    ShowDescription(control, K::KDescriptionChannelsBattery(Language));
}

bool ChannelsPage::TFChannelsBattTempEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    // The ID menu is offered only while the field is enabled, and with nothing selected it gets no
    // item but still counts as handled.
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsBattTempEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // The copied text is the selected part, which need not be the whole ID.
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsBattTempEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsBattTempEditID_Open(QLineEdit *control)
{
    // The field starts without an ID and stays empty until a record is shown in the form.
    control->clear();
}

void ChannelsPage::LblChannelsGeofenceDescription_Open(QLabel *control)
{
    ShowDescription(control, K::KDescriptionChannelsGeofence(Language));
}

bool ChannelsPage::TFChannelsGeofenceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsGeofenceEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    // Never changes the field, so using this menu cannot mark the record as edited.
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsGeofenceEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsGeofenceEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsDigitalOutputDescription_Open(QLabel *control)
{
    ShowDescription(control, K::KDescriptionChannelsDigitalOutputs(Language));
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsDigitalOutputsEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsDigitalOutputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsPulseCounterDescription_Open(QLabel *control)
{
    // The counter, input and output descriptions differ only in the text they take; the conversion
    // of line endings is kept in one place.
    ShowDescription(control, K::KDescriptionChannelsPulseCounters(Language));
}

bool ChannelsPage::TFChannelsPulseCountersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsPulseCountersEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsPulseCountersEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsPulseCountersEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsTimeCounterDescription_Open(QLabel *control)
{
    ShowDescription(control, K::KDescriptionChannelsTimeCounters(Language));
}

bool ChannelsPage::TFChannelsTimeCountersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsTimeCountersEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsTimeCountersEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsTimeCountersEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsCounterInputDescription_Open(QLabel *control)
{
    ShowDescription(control, K::KDescriptionChannelsCounterInputs(Language));
}

bool ChannelsPage::TFChannelsCounterInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    // Built anew for each opening of the menu, so the Copy item reflects the selection of that
    // moment.
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsCounterInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsCounterInputsEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsCounterInputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsAnalogInputDescription_Open(QLabel *control)
{
    ShowDescription(control, K::KDescriptionChannelsAnalogInputs(Language));
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsAnalogInputsEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsAnalogInputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::LblChannelsDigitalInputDescription_Open(QLabel *control)
{
    ShowDescription(control, K::KDescriptionChannelsDigitalInputs(Language));
}

bool ChannelsPage::TFChannelsDigitalInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *menu, int x, int y)
{
    (void)x;
    (void)y;
    return CopyMenu(control, menu);
}

bool ChannelsPage::TFChannelsDigitalInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *chosen)
{
    return CopyOnly(control, chosen);
}

bool ChannelsPage::TFChannelsDigitalInputsEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // Read-only: every key goes through.
    (void)control;
    (void)key;
    return false;
}

void ChannelsPage::TFChannelsDigitalInputsEditID_Open(QLineEdit *control)
{
    control->clear();
}

void ChannelsPage::CBChannelsPulseCountersEditAuto_Action(QCheckBox *control)
{
    // The self reset belongs to the record like the form's other values, so switching it raises
    // the same edit flag.
    MarkIfEnabled(control);
}

void ChannelsPage::CBChannelsPulseCountersEditAuto_Open(QCheckBox *control)
{
    // Caption and help text are the same string, which keeps the words readable when the caption
    // is cut short. A change of language has to set both again.
    control->setText(K::KTooltipEditChannelsPulseCountersAuto(Language));
    control->setToolTip(K::KTooltipEditChannelsPulseCountersAuto(Language));
}

void ChannelsPage::LblChannelsPulseCountersEditThrBunit_Open(QLabel *control)
{
    // Emptied, not captioned: a unit depends on more than the language, so no fixed text is given
    // here.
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

void ChannelsPage::LblChannelsTimeCountersEditThrTunit_Open(QLabel *control)
{
    // The label keeps its fixed text and is never shown.
    (void)control;
}

void ChannelsPage::LblChannelsAnalogInputsEditThrBunit_Open(QLabel *control)
{
    // The thresholds of an analog input can stand for a temperature or for a scaled signal, as
    // AnalogMode shows, so no single unit would fit on opening.
    control->clear();
}

void ChannelsPage::LblChannelsAnalogInputsEditThrAunit_Open(QLabel *control)
{
    control->clear();
}

void ChannelsPage::LblGroupChannelsPrompt1_Open(QLabel *control)
{
    // The text is taken for the language current at this call. A later change of Language does not
    // reach a caption already set; the text has to be set again.
    control->setText(K::KTooltipChannels(Language));
}
