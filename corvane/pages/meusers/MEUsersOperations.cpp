#include "corvane/pages/meusers/MEUsersOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleMEUsers {

void ReadMEUsersPage() { pages::ReadPageFromDevice(pages::MEUsersPageIndex); }

void DeleteAllMEUsers() { pages::DeleteAllRecordsOfPage(pages::MEUsersPageIndex); }

void ClearMEUsersChangeMarks() { pages::ClearChangeMarksOfPage(pages::MEUsersPageIndex); }

} // namespace ModuleMEUsers
