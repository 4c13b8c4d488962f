#pragma once

// The Channels page's operations on the page as a whole, as the page switch and
// the group buttons call them.
// What they do to a whole page is the same on every page and lives in
// pages/common/PageOperations.
namespace ModuleChannels {

// Reads the page anew from the device of the Local session: the rows are
// rebuilt from the records of the answer, untagged; an answer without
// records or a failure leaves them. SelectedRow -1 becomes 0.
void ReadChannelsPage();
// Puts the factory records back into the whole page, after the user agreed;
// in Local and Remote mode on the device too.
void ResetChannelsPage();
// Clears the change marks of every row and the page's mark bar.
void ClearChannelsChangeMarks();

} // namespace ModuleChannels
