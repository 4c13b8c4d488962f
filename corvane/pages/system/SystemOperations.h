#pragma once

// The System page's operations on the record shown and on the page as a
// whole, as the page list, the page switch and the group buttons call them.
// What they do to a whole page is the same on every page and lives in
// pages/common/PageOperations.
namespace ModuleSystem {

// Shows the record of row SelectedRow in the edit pane: its record ID in the
// index label; RowEditPending becomes false.
void ShowSystemRecord();
// Reads the page anew from the device of the Local session.
void ReadSystemPage();
// Puts the factory records back into the whole page, after the user agreed;
// in Local and Remote mode on the device too.
void ResetSystemPage();
// Puts the factory record of the row's record ID into the row, sending it to
// the device or the relay first when connected; false when that failed and
// the row is unchanged. A row without a factory record is left alone.
bool WriteDefaultSystemRecord(int row);
// Clears the change marks of every row and the page's mark bar.
void ClearSystemChangeMarks();

} // namespace ModuleSystem
