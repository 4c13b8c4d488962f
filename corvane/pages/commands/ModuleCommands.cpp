#include "corvane/pages/commands/ModuleCommands.h"

namespace ModuleCommands {

int SelectedRow = -1;

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleCommands
