/*
 * Ties the shared whole-page operations to the Policy page: each call passes the page's index, and
 * reading and resetting add the address of this module's SelectedRow or WriteDefaultPolicyRecord.
 */
#include "corvane/pages/policy/PolicyOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/policy/ModulePolicy.h"

namespace ModulePolicy {

void ReadPolicyPage() { RecordExchange::ReadPage(pages::PolicyPageIndex, &SelectedRow); }

void ResetPolicyPage() { pages::ResetPageToFactory(pages::PolicyPageIndex, &WriteDefaultPolicyRecord); }

void ClearPolicyChangeMarks() { pages::ClearChangeMarksOfPage(pages::PolicyPageIndex); }

} // namespace ModulePolicy
