#pragma once

// The ME users page module: the state and the record operations of the page.
namespace ModuleMEUsers {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose name (column 1) is empty, -1 when the
// list has no rows or no such row.
int FirstEmptyMEUsersRow();

// Fills the edit pane from the row SelectedRow; clears RowEditPending.
void ShowMEUsersRecord();

// Empties the record of the list's selected row after "Are You Sure?".
void DeleteMEUsersRecord();

// Stores the pane, after "Are You Sure?", into the first empty row (a clone,
// which then becomes the selected row) or into the row SelectedRow.
void WriteMEUsersRecord(bool toFirstEmptyRow);

// Whether the pane may be written: the name as on the SM users page, the
// number, e-mail address and Twitter account when given. The first failing
// field is refused (beep, text selected, focus).
bool ValidateEditMEUsers();

void resetForTests();

} // namespace ModuleMEUsers
