/*
 * Hands reading and emptying the whole page to RecordExchange, with the address of SelectedRow so
 * that shared code works on this page's selection.
 */
#include "corvane/pages/meusers/MEUsersOperations.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"

namespace ModuleMEUsers {

void ReadMEUsersPage() { RecordExchange::ReadPage(pages::MEUsersPageIndex, &SelectedRow); }

void DeleteAllMEUsers() { RecordExchange::DeleteAllRecords(pages::MEUsersPageIndex, &SelectedRow, ShowMEUsersRecord); }

} // namespace ModuleMEUsers
