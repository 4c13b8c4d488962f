#include "corvane/pages/commands/CommandsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleCommands {

void ShowCommandsRecord() { pages::ShowSelectedRecordId(pages::CommandsPageIndex); }

void ReadCommandsPage() { pages::ReadPageFromDevice(pages::CommandsPageIndex); }

void ResetCommandsPage() { pages::ResetPageToFactory(pages::CommandsPageIndex, &WriteDefaultCommandsRecord); }

bool WriteDefaultCommandsRecord(int row) { return pages::WriteFactoryRecord(pages::CommandsPageIndex, row); }

void ClearCommandsChangeMarks() { pages::ClearChangeMarksOfPage(pages::CommandsPageIndex); }

} // namespace ModuleCommands
