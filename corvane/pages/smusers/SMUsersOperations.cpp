/*
 * Hands each request for the whole SM users page on to the shared page operations, adding only the
 * page's index.
 */
#include "corvane/pages/smusers/SMUsersOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleSMUsers {

void ReadSMUsersPage() { pages::ReadPageFromDevice(pages::SMUsersPageIndex); }

void DeleteAllSMUsers() { pages::DeleteAllRecordsOfPage(pages::SMUsersPageIndex); }

void ClearSMUsersChangeMarks() { pages::ClearChangeMarksOfPage(pages::SMUsersPageIndex); }

} // namespace ModuleSMUsers
