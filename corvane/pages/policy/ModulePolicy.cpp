#include "corvane/pages/policy/ModulePolicy.h"

namespace ModulePolicy {

int SelectedRow = -1;

void resetForTests() { SelectedRow = -1; }

} // namespace ModulePolicy
