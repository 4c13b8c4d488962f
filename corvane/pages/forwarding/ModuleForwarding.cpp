#include "corvane/pages/forwarding/ModuleForwarding.h"

namespace ModuleForwarding {

int SelectedRow = -1;

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleForwarding
