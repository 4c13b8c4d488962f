#include "corvane/pages/forwarding/ForwardingOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleForwarding {

void ReadForwardingPage() { pages::ReadPageFromDevice(pages::ForwardingPageIndex); }

void DeleteAllForwarding() { pages::DeleteAllRecordsOfPage(pages::ForwardingPageIndex); }

void ClearForwardingChangeMarks() { pages::ClearChangeMarksOfPage(pages::ForwardingPageIndex); }

} // namespace ModuleForwarding
