#pragma once

// The ME users page module: the state and the record operations of the page.
namespace ModuleMEUsers {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose name (column 1) is empty, -1 when the
// list has no rows or no such row.
int FirstEmptyMEUsersRow();

void resetForTests();

} // namespace ModuleMEUsers
