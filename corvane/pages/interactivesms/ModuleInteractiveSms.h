#pragma once

// The Interactive SMS page module: the state and the record operations of the page.
namespace ModuleInteractiveSms {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose SMS text (column 1) is empty, -1
// when there is none.
int FirstEmptyInteractiveSmsRow();

// Fills the edit pane from the row SelectedRow and shows its record ID in
// the index label; clears RowEditPending.
void ShowInteractiveSmsRecord();

// Empties the record of the list's selected row after "Are You Sure?".
void DeleteInteractiveSmsRecord();

// Stores the pane's SMS text, after "Are You Sure?", into the first empty
// row (a clone, which then becomes the selected row) or into the row
// SelectedRow.
void WriteInteractiveSmsRecord(bool toFirstEmptyRow);

// Whether the SMS text may be written: not empty and without a double quote;
// otherwise it is refused (beep, text selected, focus).
bool ValidateEditInteractiveSms();

void resetForTests();

} // namespace ModuleInteractiveSms
