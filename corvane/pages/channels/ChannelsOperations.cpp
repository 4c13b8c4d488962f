#include "corvane/pages/channels/ChannelsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/channels/ModuleChannels.h"

namespace ModuleChannels {

void ReadChannelsPage() { pages::ReadPageFromDevice(pages::ChannelsPageIndex); }

void ResetChannelsPage() { pages::ResetPageToFactory(pages::ChannelsPageIndex, &WriteDefaultChannelsRecord); }

void ClearChannelsChangeMarks() { pages::ClearChangeMarksOfPage(pages::ChannelsPageIndex); }

} // namespace ModuleChannels
