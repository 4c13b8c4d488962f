// The handlers of the Schedule page's heading and record form: the captions
// and popup rows in the program's language, the key filters, the clean-up
// when a field loses the focus, the enabling rule of the name, the edit
// marks, the date and time picker, the ready-made AT commands, the command
// help and the context menus of the name and the AT text.
#include "corvane/pages/schedule/SchedulePage.h"
#include "corvane/shell/WindowMain.h"

#include "corvane/device/DeviceTime.h"
#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/windows/frmCalendar.h"
#include "corvane/pages/schedule/ScheduleRules.h"
#include "corvane/pages/common/TextAreaMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/ImageCanvas.h"
#include "platform/Network.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

namespace K = ModuleDynamicConstant;

// The longest AT text the area takes by typing.
constexpr int CommandLimit = 100;

using fields::KeyCode;
using fields::MarkPopupChange;

// Clearing first means a repeated call replaces the rows instead of adding to them. The order of
// the rows is part of the record format, because WriteScheduleRecord stores the row index and not
// the text.
void FillPopup(QComboBox *popup, const QStringList &rows)
{
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(0);
}

} // namespace

// Heading

void SchedulePage::LblGroupSCHEDULEPrompt1_Open(QLabel *control)
{
    control->setText(K::KTooltipSchedule(MainModule::Language));
}

// Record form

void SchedulePage::LblScheduleEditName_Open(QLabel *control)
{
    control->setText(K::KTooltipEditScheduleDescription(MainModule::Language));
}

// True refuses the key. An empty key is let through without asking the rule.
bool SchedulePage::TFScheduleEditName_KeyDown(QLineEdit *, const QString &key)
{
    return !key.isEmpty() && ScheduleRules::RefuseNameKey(KeyCode(key));
}

// An empty name marks a free record, so the other fields can be used only once there is a name.
// ShowScheduleRecord depends on this as well: by setting the name first it brings the fields into
// the right state before filling them.
void SchedulePage::TFScheduleEditName_TextChange(QLineEdit *control)
{
    const bool named = !control->text().isEmpty();
    TFScheduleDateTime()->setEnabled(named);
    ComboScheduleCondition()->setEnabled(named);
    ComboScheduleFrequency()->setEnabled(named);
    // Without ready-made commands the popup stays disabled even for a named record.
    ComboScheduleCommandAT()->setEnabled(named && ComboScheduleCommandAT()->count() > 0);
    TextAreaScheduleEditATCommand()->setEnabled(named);
    fields::MarkIfEnabled(control);
}

bool SchedulePage::TFScheduleEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return fields::EditMenu(control, base);
}

bool SchedulePage::TFScheduleEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void SchedulePage::TFScheduleEditName_Open(QLineEdit *control)
{
    control->clear();
}

// The key filter sees typed keys only; text that was pasted in is cleaned when the focus leaves.
void SchedulePage::TFScheduleEditName_LostFocus(QLineEdit *control) { fields::CleanUp(control); }

void SchedulePage::LblScheduleDateTime_Open(QLabel *control)
{
    control->setText(K::KTooltipEditScheduleDateTime(MainModule::Language));
}

// True whether or not the field is enabled; the test for that is made in MouseUp, which opens the
// picker.
bool SchedulePage::TFScheduleDateTime_MouseDown(QLineEdit *, int, int)
{
    return true;
}

void SchedulePage::TFScheduleDateTime_MouseEnter(QLineEdit *control)
{
    if (control->isEnabled())
        control->setCursor(Qt::PointingHandCursor);
}

// Not tied to the enabled state, so a field that was disabled under the pointer still loses the
// hand cursor.
void SchedulePage::TFScheduleDateTime_MouseExit(QLineEdit *control)
{
    control->unsetCursor();
}

// Carries the stored value through the picker and back. The start values come from the hidden copy
// label, with the current time passed along, and are put into MainModule's Calendar variables. The
// picker changes those variables, which are then turned into a stored value again.
void SchedulePage::TFScheduleDateTime_MouseUp(QLineEdit *control, int, int)
{
    if (!control->isEnabled())
        return;
    using namespace MainModule;
    const ScheduleRules::PickerValues start =
        ScheduleRules::PickerValuesOf(LblScheduleDateTimeCopy()->text(), QDateTime::currentDateTime());
    CalendarDate = start.date;
    CalendarSunrise = start.sunrise;
    CalendarSunset = start.sunset;
    CalendarOffset = start.offset;
    // The variables are read straight after this call, so the picker has to be closed by the time
    // it returns.
    ShowCalendarPicker();
    const QString stored =
        ScheduleRules::StoredValueOf({CalendarDate, CalendarSunrise, CalendarSunset, CalendarOffset});
    // An empty result means there is nothing to store; label and field both keep their former
    // value.
    if (stored.isEmpty())
        return;
    // Label and field must change together: the record is written from the label, while
    // ValidateEditSchedule looks at the field. Setting the field also runs its change handler,
    // which marks the edit.
    LblScheduleDateTimeCopy()->setText(stored);
    control->setText(DeviceTimeToText(stored));
}

void SchedulePage::TFScheduleDateTime_Open(QLineEdit *control)
{
    control->clear();
}

void SchedulePage::TFScheduleDateTime_TextChange(QLineEdit *control)
{
    fields::MarkIfEnabled(control);
}

bool SchedulePage::TFScheduleDateTime_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    // The date comes from the picker only: an empty menu in place of the
    // field's own.
    return true;
}

void SchedulePage::LblScheduleCondition_Open(QLabel *control)
{
    control->setText(K::KTooltipEditScheduleCondition(MainModule::Language));
}

void SchedulePage::ComboScheduleCondition_Change(QComboBox *control)
{
    MarkPopupChange(control);
}

// The row index is what the record stores: 0 for no condition up to 5 for the last Sunday, so a
// stored "3" shows the Monday row. Putting a new row anywhere but at the end would change the
// meaning of records already stored.
void SchedulePage::ComboScheduleCondition_Open(QComboBox *control)
{
    const QString &language = MainModule::Language;
    FillPopup(control, {K::KScheduleConditionNone(language), K::KScheduleConditionWeekend(language),
                        K::KScheduleConditionWorking(language), K::KScheduleConditionMonday(language),
                        K::KScheduleConditionFriday(language), K::KScheduleConditionLastSunday(language)});
}

// The text is taken on focus, before the user can choose another row, so it is the one from before
// the change.
void SchedulePage::ComboScheduleCondition_GotFocus(QComboBox *control)
{
    fields::RememberPopupText(control);
}

void SchedulePage::LblScheduleFrequency_Open(QLabel *control)
{
    control->setText(K::KTooltipEditScheduleFrequency(MainModule::Language));
}

void SchedulePage::ComboScheduleFrequency_Change(QComboBox *control)
{
    MarkPopupChange(control);
}

// Stored by index like the condition: "0" is once, "2" weekly, "4" yearly. ShowScheduleRecord
// shows "5" or more as row 0.
void SchedulePage::ComboScheduleFrequency_Open(QComboBox *control)
{
    const QString &language = MainModule::Language;
    FillPopup(control, {K::KScheduleFrequencyOnce(language), K::KScheduleFrequencyDaily(language),
                        K::KScheduleFrequencyWeekly(language), K::KScheduleFrequencyMonthly(language),
                        K::KScheduleFrequencyYearly(language)});
}

void SchedulePage::ComboScheduleFrequency_GotFocus(QComboBox *control)
{
    fields::RememberPopupText(control);
}

void SchedulePage::LblScheduleEditATCommand_Open(QLabel *control)
{
    control->setText(K::KTooltipEditScheduleActivity(MainModule::Language));
}

bool SchedulePage::TextAreaScheduleEditATCommand_ConstructContextualMenu(QPlainTextEdit *control, QMenu *base, int,
                                                                         int)
{
    return fields::EditMenu(control, base);
}

// The limit is handed on so that the menu's actions know the same 100 characters as the key
// handler.
bool SchedulePage::TextAreaScheduleEditATCommand_ContextualMenuAction(QPlainTextEdit *control, QAction *hitItem)
{
    return TextAreaMenu::Act(control, hitItem, CommandLimit);
}

bool SchedulePage::TextAreaScheduleEditATCommand_KeyDown(QPlainTextEdit *control, const QString &key)
{
    const int code = fields::KeyCode(key);
    // The rule for the character and the length limit are separate: the first verdict is passed to
    // RefuseAreaKey, which also receives the area and the limit.
    return !key.isEmpty() && fields::RefuseAreaKey(control, code, ScheduleRules::RefuseCommandKey(code), CommandLimit);
}

void SchedulePage::TextAreaScheduleEditATCommand_TextChange(QPlainTextEdit *control)
{
    fields::MarkIfEnabled(control);
}

void SchedulePage::TextAreaScheduleEditATCommand_Open(QPlainTextEdit *control)
{
    control->clear();
}

void SchedulePage::TextAreaScheduleEditATCommand_LostFocus(QPlainTextEdit *control) { fields::CleanUp(control); }

void SchedulePage::LblScheduleDescription_Open(QLabel *control) { fields::ShowDescription(control, K::KDescriptionSchedule); }

// Copies the chosen preset into the AT text. The link runs one way: editing the text afterwards
// leaves the popup on its row.
void SchedulePage::ComboScheduleCommandAT_Change(QComboBox *control)
{
    // A row set by code while the popup is disabled, as for a record without a name, must not
    // overwrite the text.
    if (!control->isEnabled())
        return;
    QPlainTextEdit *area = TextAreaScheduleEditATCommand();
    const QString command = control->currentData().toString();
    // An equal text is not set again, because setPlainText would discard the undo history and move
    // the cursor.
    if (area->toPlainText() != command)
        area->setPlainText(command);
    MarkPopupChange(control);
}

void SchedulePage::ComboScheduleCommandAT_GotFocus(QComboBox *control)
{
    fields::RememberPopupText(control);
}

// True only while the canvas is enabled, unlike the date field's handler, which leaves that test
// to MouseUp.
bool SchedulePage::CanvasScheduleHelp_MouseDown(platform::ImageCanvas *control, int, int)
{
    return control->isEnabled();
}

void SchedulePage::CanvasScheduleHelp_MouseEnter(platform::ImageCanvas *control)
{
    if (!control->isEnabled())
        return;
    control->setCursor(Qt::PointingHandCursor);
    control->SetBackdrop(R_help_O());
}

// Restores cursor and picture without testing the enabled state, so the highlight cannot remain if
// the canvas was disabled under the pointer.
void SchedulePage::CanvasScheduleHelp_MouseExit(platform::ImageCanvas *control)
{
    control->unsetCursor();
    control->SetBackdrop(R_help_N());
}

void SchedulePage::CanvasScheduleHelp_MouseUp(platform::ImageCanvas *, int, int)
{
    WindowMainInstance()->ShowCommandHelp();
}
