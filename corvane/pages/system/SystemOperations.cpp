#include "corvane/pages/system/SystemOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/system/ModuleSystem.h"

namespace ModuleSystem {

void ReadSystemPage() { pages::ReadPageFromDevice(pages::SystemPageIndex); }

void ResetSystemPage() { pages::ResetPageToFactory(pages::SystemPageIndex, &WriteDefaultSystemRecord); }

void ClearSystemChangeMarks() { pages::ClearChangeMarksOfPage(pages::SystemPageIndex); }

} // namespace ModuleSystem
