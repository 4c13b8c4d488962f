#include "corvane/pages/system/ModuleSystem.h"

namespace ModuleSystem {

int SelectedRow = -1;

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSystem
