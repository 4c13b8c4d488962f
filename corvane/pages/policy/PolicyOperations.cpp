#include "corvane/pages/policy/PolicyOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModulePolicy {

void ShowPolicyRecord() { pages::ShowSelectedRecordId(pages::PolicyPageIndex); }

void ReadPolicyPage() { pages::ReadPageFromDevice(pages::PolicyPageIndex); }

void ResetPolicyPage() { pages::ResetPageToFactory(pages::PolicyPageIndex, &WriteDefaultPolicyRecord); }

bool WriteDefaultPolicyRecord(int row) { return pages::WriteFactoryRecord(pages::PolicyPageIndex, row); }

void ClearPolicyChangeMarks() { pages::ClearChangeMarksOfPage(pages::PolicyPageIndex); }

} // namespace ModulePolicy
