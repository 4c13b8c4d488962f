#include "corvane/pages/forwarding/ForwardingOperations.h"

#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleForwarding {

namespace {
constexpr int ThisPage = 8;
}

void ReadForwardingPage() { RecordExchange::ReadPage(ThisPage, &SelectedRow); }

void DeleteAllForwarding() { RecordExchange::DeleteAllRecords(ThisPage, &SelectedRow, ShowForwardingRecord); }

void ClearForwardingChangeMarks()
{
    RecordExchange::ClearChangeMarks(WindowMainInstance()->ForwardingListbox(), ThisPage);
}

} // namespace ModuleForwarding
