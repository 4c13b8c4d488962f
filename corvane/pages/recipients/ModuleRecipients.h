#pragma once

// The Recipients page module: the state and the record operations of the page.
namespace ModuleRecipients {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose name (column 1) is empty, -1 when the
// list has no rows or no such row.
int FirstEmptyRecipientsRow();

// Fills the edit pane from the row SelectedRow; clears RowEditPending.
void ShowRecipientsRecord();

// Empties the record of the list's selected row after "Are You Sure?".
void DeleteRecipientsRecord();

// Stores the pane, after "Are You Sure?", into the first empty row (a clone,
// which then becomes the selected row) or into the row SelectedRow.
void WriteRecipientsRecord(bool toFirstEmptyRow);

// Whether the pane may be written: a name without double quote or comma and
// an e-mail address, when given, of an address's form. The first failing
// field is refused (beep, text selected, focus).
bool ValidateEditRecipients();

// Whether the pane holds enough to be written; changes nothing on screen.
// True while the name field is hidden; otherwise a name, a chosen event and
// at least one shown destination (phone 1, phone 2, SMS, extended SMS,
// e-mail) that is filled.
bool ValidateEditRecipientWrite();

void resetForTests();

} // namespace ModuleRecipients
