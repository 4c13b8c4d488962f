/*
 * Binds the shared record exchange to this page by its number. Reading and emptying also hand over
 * the address of SelectedRow, so the shared code works on the module's own variable, not on a
 * copy.
 */
#include "corvane/pages/interactivesms/InteractiveSmsOperations.h"

#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleInteractiveSms {

namespace {
constexpr int ThisPage = 7;
}

void ReadInteractiveSmsPage() { RecordExchange::ReadPage(ThisPage, &SelectedRow); }

// ShowInteractiveSmsRecord goes along as a callback, which lets the shared code refill the edit
// pane without knowing this page's controls.
void DeleteAllInteractiveSms() { RecordExchange::DeleteAllRecords(ThisPage, &SelectedRow, ShowInteractiveSmsRecord); }

void ClearInteractiveSmsChangeMarks()
{
    RecordExchange::ClearChangeMarks(WindowMainInstance()->InteractiveSmsListbox(), ThisPage);
}

} // namespace ModuleInteractiveSms
