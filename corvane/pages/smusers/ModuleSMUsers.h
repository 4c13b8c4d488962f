#pragma once

// The SM users page module: the state and the record operations of the page.
namespace ModuleSMUsers {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose name (column 1) is empty, -1 when the
// list has no rows or no such row.
int FirstEmptySMUsersRow();

// Fills the edit pane (record ID, name, number) from the row SelectedRow;
// clears RowEditPending.
void ShowSMUsersRecord();

// Empties the record of the list's selected row after "Are You Sure?".
void DeleteSMUsersRecord();

// Stores the pane's name and number, after "Are You Sure?", into the first
// empty row (a clone, which then becomes the selected row) or into the row
// SelectedRow (a confirm).
void WriteSMUsersRecord(bool toFirstEmptyRow);

// Whether the pane may be written: a name without double quote or comma, and
// a number, when shown and given, that an SM user may have. The first
// failing field is refused (beep, text selected, focus).
bool ValidateEditSMUsers();

void resetForTests();

} // namespace ModuleSMUsers
