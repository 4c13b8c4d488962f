#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"

namespace ModuleInteractiveSms {

int SelectedRow = -1;

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleInteractiveSms
