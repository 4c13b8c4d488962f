#include "corvane/pages/channels/ModuleChannels.h"

namespace ModuleChannels {

int SelectedRow = -1;

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleChannels
