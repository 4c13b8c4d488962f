// The handlers of the Schedule page's controls. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/schedule/SchedulePage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/common/RecordRows.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The name is the key field, and so is the date and time while it is shown.
// A confirm also refuses an AT command that still holds a placeholder.
pages::EditToolbar EditToolbar(SchedulePage *page)
{
    auto nameGiven = [page] { return !page->TFScheduleEditName()->text().isEmpty(); };
    auto keyGiven = [page, nameGiven] {
        QLineEdit *dateTime = page->TFScheduleDateTime();
        return nameGiven() && (!pages::IsShownOnPage(dateTime) || !dateTime->text().isEmpty());
    };
    auto noPlaceholder = [page] {
        QPlainTextEdit *command = page->TextAreaScheduleEditATCommand();
        const std::optional<pages::TextPart> part = pages::PlaceholderPart(command->toPlainText());
        if (part)
            pages::ShowPlaceholder(command, *part);
        return !part;
    };
    return pages::NumberedRecordsToolbar({imagebuttons::CanvasEditScheduleClass(), page->ScheduleListbox(), keyGiven,
                                          ModuleSchedule::FirstEmptyScheduleRow, ModuleSchedule::ValidateEditSchedule,
                                          ModuleSchedule::DeleteScheduleRecord, ModuleSchedule::WriteScheduleRecord,
                                          nameGiven, noPlaceholder});
}

} // namespace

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

bool SchedulePage::CanvasGroupsSchedule_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void SchedulePage::CanvasGroupsSchedule_MouseEnter(platform::ImageCanvas *)
{
}

void SchedulePage::CanvasGroupsSchedule_MouseExit(platform::ImageCanvas *)
{
}

void SchedulePage::CanvasGroupsSchedule_MouseUp(platform::ImageCanvas *, int, int)
{
}

bool SchedulePage::ScheduleListbox_CellBackgroundPaint(platform::ListBox *, QPainter *, int, int)
{
    return false;
}

bool SchedulePage::ScheduleListbox_CellTextPaint(platform::ListBox *, QPainter *, int, int, int, int)
{
    return false;
}

bool SchedulePage::ScheduleListbox_CellClick(platform::ListBox *, int, int, int, int)
{
    return false;
}

void SchedulePage::ScheduleListbox_KeyUp(platform::ListBox *, const QString &)
{
}

bool SchedulePage::ScheduleListbox_KeyDown(platform::ListBox *, const QString &)
{
    return false;
}

bool SchedulePage::ScheduleListbox_MouseDown(platform::ListBox *, int, int)
{
    return false;
}

void SchedulePage::ScheduleListbox_MouseUp(platform::ListBox *, int, int)
{
}

void SchedulePage::CanvasEditSchedule_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void SchedulePage::CanvasEditSchedule_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void SchedulePage::CanvasEditSchedule_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool SchedulePage::CanvasEditSchedule_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}
