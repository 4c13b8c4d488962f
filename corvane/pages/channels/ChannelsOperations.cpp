/*
 * Binds the shared whole-page read, factory reset and clearing of change marks to the Channels
 * page, handing over its page index and, where needed, the address of SelectedRow or of
 * WriteDefaultChannelsRecord.
 */
#include "corvane/pages/channels/ChannelsOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/common/RecordExchange.h"

namespace ModuleChannels {

void ReadChannelsPage() { RecordExchange::ReadPage(pages::ChannelsPageIndex, &SelectedRow); }

void ResetChannelsPage() { pages::ResetPageToFactory(pages::ChannelsPageIndex, &WriteDefaultChannelsRecord); }

void ClearChannelsChangeMarks() { pages::ClearChangeMarksOfPage(pages::ChannelsPageIndex); }

} // namespace ModuleChannels
