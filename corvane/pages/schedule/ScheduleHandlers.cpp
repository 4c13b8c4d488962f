// The handlers of the Schedule page's controls. Each of them still takes its
// least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/schedule/SchedulePage.h"

// Heading

void SchedulePage::LblGroupSCHEDULEPrompt1_Open(QLabel *)
{
}

// Record form

void SchedulePage::LblScheduleEditName_Open(QLabel *)
{
}

bool SchedulePage::TFScheduleEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SchedulePage::TFScheduleEditName_TextChange(QLineEdit *)
{
}

bool SchedulePage::TFScheduleEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SchedulePage::TFScheduleEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SchedulePage::TFScheduleEditName_Open(QLineEdit *)
{
}

void SchedulePage::TFScheduleEditName_LostFocus(QLineEdit *)
{
}

void SchedulePage::LblScheduleDateTime_Open(QLabel *)
{
}

bool SchedulePage::TFScheduleDateTime_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void SchedulePage::TFScheduleDateTime_MouseEnter(QLineEdit *)
{
}

void SchedulePage::TFScheduleDateTime_MouseExit(QLineEdit *)
{
}

void SchedulePage::TFScheduleDateTime_MouseUp(QLineEdit *, int, int)
{
}

void SchedulePage::TFScheduleDateTime_Open(QLineEdit *)
{
}

void SchedulePage::TFScheduleDateTime_TextChange(QLineEdit *)
{
}

bool SchedulePage::TFScheduleDateTime_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void SchedulePage::LblScheduleCondition_Open(QLabel *)
{
}

void SchedulePage::ComboScheduleCondition_Change(QComboBox *)
{
}

void SchedulePage::ComboScheduleCondition_Open(QComboBox *)
{
}

void SchedulePage::ComboScheduleCondition_GotFocus(QComboBox *)
{
}

void SchedulePage::LblScheduleFrequency_Open(QLabel *)
{
}

void SchedulePage::ComboScheduleFrequency_Change(QComboBox *)
{
}

void SchedulePage::ComboScheduleFrequency_Open(QComboBox *)
{
}

void SchedulePage::ComboScheduleFrequency_GotFocus(QComboBox *)
{
}

void SchedulePage::LblScheduleEditATCommand_Open(QLabel *)
{
}

bool SchedulePage::TextAreaScheduleEditATCommand_ConstructContextualMenu(QPlainTextEdit *, QMenu *, int, int)
{
    return false;
}

bool SchedulePage::TextAreaScheduleEditATCommand_ContextualMenuAction(QPlainTextEdit *, QAction *)
{
    return false;
}

bool SchedulePage::TextAreaScheduleEditATCommand_KeyDown(QPlainTextEdit *, const QString &)
{
    return false;
}

void SchedulePage::TextAreaScheduleEditATCommand_TextChange(QPlainTextEdit *)
{
}

void SchedulePage::TextAreaScheduleEditATCommand_Open(QPlainTextEdit *)
{
}

void SchedulePage::TextAreaScheduleEditATCommand_LostFocus(QPlainTextEdit *)
{
}

void SchedulePage::LblScheduleDescription_Open(QLabel *)
{
}

void SchedulePage::ComboScheduleCommandAT_Change(QComboBox *)
{
}

void SchedulePage::ComboScheduleCommandAT_GotFocus(QComboBox *)
{
}

bool SchedulePage::CanvasScheduleHelp_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void SchedulePage::CanvasScheduleHelp_MouseEnter(platform::ImageCanvas *)
{
}

void SchedulePage::CanvasScheduleHelp_MouseExit(platform::ImageCanvas *)
{
}

void SchedulePage::CanvasScheduleHelp_MouseUp(platform::ImageCanvas *, int, int)
{
}

// List pane

void SchedulePage::CanvasEditSchedule_MouseUp(platform::ImageCanvas *, int, int)
{
}

void SchedulePage::CanvasEditSchedule_MouseExit(platform::ImageCanvas *)
{
}

void SchedulePage::CanvasEditSchedule_MouseEnter(platform::ImageCanvas *)
{
}

bool SchedulePage::CanvasEditSchedule_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}
