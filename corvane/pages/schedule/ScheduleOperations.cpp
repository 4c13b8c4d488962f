#include "corvane/pages/schedule/ScheduleOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleSchedule {

void ReadSchedulePage() { pages::ReadPageFromDevice(pages::SchedulePageIndex); }

void DeleteAllSchedule() { pages::DeleteAllRecordsOfPage(pages::SchedulePageIndex); }

void ClearScheduleChangeMarks() { pages::ClearChangeMarksOfPage(pages::SchedulePageIndex); }

} // namespace ModuleSchedule
