/*
 * Binds the shared record exchange to page 9. Reading and deleting get the address of the same
 * SelectedRow, so either can change the selection the rest of ModuleSchedule sees.
 */
#include "corvane/pages/schedule/ScheduleOperations.h"

#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleSchedule {

namespace {
constexpr int ThisPage = 9;
}

void ReadSchedulePage() { RecordExchange::ReadPage(ThisPage, &SelectedRow); }

void DeleteAllSchedule() { RecordExchange::DeleteAllRecords(ThisPage, &SelectedRow, ShowScheduleRecord); }

void ClearScheduleChangeMarks() { RecordExchange::ClearChangeMarks(WindowMainInstance()->ScheduleListbox(), ThisPage); }

} // namespace ModuleSchedule
