/*
 * Binds the shared page operations to the Commands page: reading receives the address of
 * SelectedRow, so the shared code can reach the selection itself, and the reset receives
 * WriteDefaultCommandsRecord as its writer of one row.
 */
#include "corvane/pages/commands/CommandsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/common/RecordExchange.h"

namespace ModuleCommands {

void ReadCommandsPage() { RecordExchange::ReadPage(pages::CommandsPageIndex, &SelectedRow); }

void ResetCommandsPage() { pages::ResetPageToFactory(pages::CommandsPageIndex, &WriteDefaultCommandsRecord); }

void ClearCommandsChangeMarks() { pages::ClearChangeMarksOfPage(pages::CommandsPageIndex); }

} // namespace ModuleCommands
