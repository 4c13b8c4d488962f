/*
 * Hands the page-wide read, delete and mark clearing to RecordExchange, which learns from the page
 * index which page is meant.
 */
#include "corvane/pages/recipients/RecipientsOperations.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleRecipients {

namespace {
constexpr int ThisPage = pages::RecipientsPageIndex;
}

void ReadRecipientsPage() { RecordExchange::ReadPage(ThisPage, &SelectedRow); }

// Unlike the read, this also passes the function that shows a record.
void DeleteAllRecipients() { RecordExchange::DeleteAllRecords(ThisPage, &SelectedRow, ShowRecipientsRecord); }

void ClearRecipientsChangeMarks()
{
    RecordExchange::ClearChangeMarks(WindowMainInstance()->RecipientsListbox(), ThisPage);
}

} // namespace ModuleRecipients
