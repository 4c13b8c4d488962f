#include "corvane/pages/channels/ChannelsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"

namespace ModuleChannels {

void ShowChannelsRecord() { pages::ShowSelectedRecordId(pages::ChannelsPageIndex); }

void ReadChannelsPage() { pages::ReadPageFromDevice(pages::ChannelsPageIndex); }

void ResetChannelsPage() { pages::ResetPageToFactory(pages::ChannelsPageIndex, &WriteDefaultChannelsRecord); }

bool WriteDefaultChannelsRecord(int row) { return pages::WriteFactoryRecord(pages::ChannelsPageIndex, row); }

void ClearChannelsChangeMarks() { pages::ClearChangeMarksOfPage(pages::ChannelsPageIndex); }

} // namespace ModuleChannels
