#include "corvane/pages/interactivesms/InteractiveSmsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleInteractiveSms {

void ReadInteractiveSmsPage() { pages::ReadPageFromDevice(pages::InteractiveSmsPageIndex); }

void DeleteAllInteractiveSms() { pages::DeleteAllRecordsOfPage(pages::InteractiveSmsPageIndex); }

void ClearInteractiveSmsChangeMarks() { pages::ClearChangeMarksOfPage(pages::InteractiveSmsPageIndex); }

} // namespace ModuleInteractiveSms
