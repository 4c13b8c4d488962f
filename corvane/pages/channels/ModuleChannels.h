#pragma once

// The Channels page module: the state and the record operations of the page.
namespace ModuleChannels {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

void resetForTests();

} // namespace ModuleChannels
