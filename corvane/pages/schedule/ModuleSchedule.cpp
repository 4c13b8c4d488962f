#include "corvane/pages/schedule/ModuleSchedule.h"

#include "corvane/shell/PageLists.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleSchedule {

int SelectedRow = -1;

int FirstEmptyScheduleRow() { return FirstRowWithEmptyName(WindowMainInstance()->ScheduleListbox()); }

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSchedule
