#pragma once

// The Schedule page module: the state and the record operations of the page.
namespace ModuleSchedule {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The first row of the page list whose name (column 1) is empty, -1 when the
// list has no rows or no such row.
int FirstEmptyScheduleRow();

// Fills the edit pane from the row SelectedRow, makes that row the list's
// selected row and shows its record ID in the index label; clears
// RowEditPending.
void ShowScheduleRecord();

// Empties the record of the list's selected row after "Are You Sure?".
void DeleteScheduleRecord();

// Stores the pane (name, date and time, condition, frequency, AT command),
// after "Are You Sure?", into the first empty row (a clone, which then
// becomes the selected row) or into the row SelectedRow.
void WriteScheduleRecord(bool toFirstEmptyRow);

// Whether the pane may be written, checked in this order: a name without
// double quote or comma; a date and time while that field is shown; an AT
// command without "<", ">", line feed or carriage return while it is shown.
// The first failing field is refused (beep, text selected, focus).
bool ValidateEditSchedule();

void resetForTests();

} // namespace ModuleSchedule
