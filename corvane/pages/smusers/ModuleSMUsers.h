#pragma once

#include <QString>

class QVariant;

// The SM users page module: the users stored in the phone book of the
// device's SIM card, one row of SMUsersListbox per record (column 0 the
// record ID S001 to S999, column 1 the name, column 2 the number). The cell
// tag of column 0 is the row's change mark: red while the record was refused
// by the last whole-configuration write and not written since.
namespace ModuleSMUsers {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The record line of the row: its ID, then the name and the number escaped
// ("," as \2C, the double quote as \22); empty fields stay.
QString SMUsersRecordLineOfRow(int row);

// The first row whose name is empty, -1 when there is none. Rows of
// records the model lacks are passed over: a record put there would not be
// kept in the configuration.
int FirstEmptySMUsersRow();

// Fills the form from the row SelectedRow: the fields whose cell is marked
// not applicable hidden with their labels, the record ID into the header,
// name and number unchanged. Clears RowEditPending. Nothing with no rows.
void ShowSMUsersRecord();

// The page's mark bar back to the window's colour, every row's mark cleared.
void ClearSMUsersChangeMarks();
// Clears the row's mark; the bar goes back to the window's colour when no
// row of the page is marked any more.
void ClearSMUsersRowMark(int row);
// Whether a column-0 cell tag is the red change mark.
bool IsChangeMark(const QVariant &tag);

// Writes the form's name and number into the row SelectedRow (false) or
// into the first empty row (true, a clone, which then becomes the selected
// row), after "Are You Sure?". The record goes out through the shared page
// exchange (RecordExchange): Local mode sends it to the device and wants
// its "#WRITE=" echo, Remote mode from firmware 5 through the relay with
// its fields escaped as on the serial line; otherwise only the row changes.
// A refused or failed transfer leaves the rows as they were.
void WriteSMUsersRecord(bool toFirstEmptyRow);

// Empties the record of the list's selected row after "Are You Sure?",
// carried to the device or relay as a write is.
void DeleteSMUsersRecord();

// Empties every record of the page after the pending edit and the user's
// consent, on the device's page first in Local and Remote mode
// (RecordExchange::DeleteAllRecords).
void DeleteAllSMUsers();

// Reads the page again from the device of the Local session and rebuilds
// the rows from its S records (RecordExchange::ReadPage); an answer of "OK"
// alone leaves them.
void ReadSMUsersPage();

// The start-up value of SelectedRow.
void InitSelectedSMUsersRow();

// Whether the form may be written: a name that is not empty and holds no
// double quote and no comma, and, while the number field is shown, a number
// that is empty or an SM user's number. The first failing field is refused
// (beep, text selected, focus).
bool ValidateEditSMUsers();

void resetForTests();

} // namespace ModuleSMUsers
