#pragma once

// The Forwarding page module: the state and the record operations of the page.
namespace ModuleForwarding {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose recipient (column 1) is empty, -1
// when there is none.
int FirstEmptyForwardingRow();

// Fills the edit pane from the row SelectedRow and shows its record ID in
// the index label; clears RowEditPending.
void ShowForwardingRecord();

// Empties the record of the list's selected row after "Are You Sure?".
void DeleteForwardingRecord();

// Stores the pane (recipient, sender, "O" for OR or "A" for AND, the five
// keywords), after "Are You Sure?", into the first empty row (a clone,
// which then becomes the selected row) or into the row SelectedRow.
void WriteForwardingRecord(bool toFirstEmptyRow);

// Whether the pane may be written: a shown, given recipient is a dial
// string or an e-mail address, a shown, given sender a dial string, and no
// shown keyword holds a blank, a double quote or a comma. The first failing
// field is refused (beep, text selected, focus).
bool ValidateEditForwarding();

void resetForTests();

} // namespace ModuleForwarding
