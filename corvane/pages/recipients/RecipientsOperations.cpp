#include "corvane/pages/recipients/RecipientsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleRecipients {

void ReadRecipientsPage() { pages::ReadPageFromDevice(pages::RecipientsPageIndex); }

void DeleteAllRecipients() { pages::DeleteAllRecordsOfPage(pages::RecipientsPageIndex); }

void ClearRecipientsChangeMarks() { pages::ClearChangeMarksOfPage(pages::RecipientsPageIndex); }

} // namespace ModuleRecipients
