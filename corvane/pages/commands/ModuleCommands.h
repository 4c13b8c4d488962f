#pragma once

// The Commands page module: the state and the record operations of the page.
namespace ModuleCommands {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// Fills the edit pane (name, SMS keyword, DTMF digit, trace, AT command)
// from the row SelectedRow; clears RowEditPending.
void ShowCommandsRecord();

// Stores the pane into the row SelectedRow after "Are You Sure?".
void WriteCommandsRecord();

// Puts the factory record of the row's record ID into the row; true when it
// stands there.
bool WriteDefaultCommandsRecord(int row);

// Whether the pane may be written: a name without double quote or comma, an
// SMS keyword and a trace without either, a DTMF digit (when shown, enabled
// and given) of digits, an AT command without "<", ">", line feed and
// carriage return. The first failing field is refused (beep, text
// selected, focus).
bool ValidateEditCommands();

void resetForTests();

} // namespace ModuleCommands
