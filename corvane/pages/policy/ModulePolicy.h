#pragma once

// The Policy page module: the state and the record operations of the page.
namespace ModulePolicy {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

void resetForTests();

} // namespace ModulePolicy
