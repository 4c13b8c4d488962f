// The handlers of the Schedule page's edit toolbar, which hand their member
// to the shared edit toolbar. The record form's handlers are in
// ScheduleEditor.cpp.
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

// List pane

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
