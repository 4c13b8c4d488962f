#pragma once

#include <QString>
#include <QStringList>

// The ME users page module: the users stored in the device's own memory,
// one row of MEUsersListbox per record U001 to U400. Columns: 0 the record
// ID, 1 the name, 2 the number (or a special-recipient token "##0" to
// "##4"), 3 the ticket count ("000" to "999") and 4 its SMS notice, 5 the
// start time (DDMMYYhhmm) and 6 its notice, 7 the expiry time and 8 its
// notice, 9 the e-mail address, 10 the Twitter account. A notice is the
// number of the Interactive SMS record to send, "0" for none; a limit that
// is off leaves its value and its notice empty. The cell tag of column 0 is
// the row's change mark.
namespace ModuleMEUsers {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// Shows the date and time picker modally within the main window over
// MainModule::CalendarDate and its options, and returns once it has closed
// (ShowCalendarPicker). Unset, the start and expiry fields keep their text
// when clicked.
extern void (*ShowDateTimePicker)();

// The record line of the row: its ID, then its ten fields escaped ("," as
// \2C, the double quote as \22).
QString MEUsersRecordLineOfRow(int row);

// The first row whose name is empty, -1 when there is none. Rows of
// records the model lacks are passed over: a record put there would not be
// kept in the configuration.
int FirstEmptyMEUsersRow();

// The page's mark bar back to the window's colour, every row's mark cleared.
void ClearMEUsersChangeMarks();
// Clears the row's mark; the bar goes back to the window's colour when no
// row of the page is marked any more.
void ClearMEUsersRowMark(int row);

// Fills the pane from the row SelectedRow: the fields the model lacks
// hidden, the notice popups rebuilt from the Interactive SMS records that
// hold a text, every field from its cell, the name last (its change handling
// enables the rest). Clears RowEditPending. Nothing for a row the list lacks.
void ShowMEUsersRecord();

// The pane as a record for the row's record ID: the eleven cells as they
// are written, a limit that is off giving two empty cells.
QStringList PaneRecord(const QString &recordId);

// Writes the pane into the row SelectedRow (false) or into the first empty
// row (true, a clone, which then becomes the selected row), after "Are You
// Sure?". Local mode sends the record to the device and wants its "#WRITE="
// echo; Remote mode from firmware 5 sends it through the relay; otherwise
// only the row changes. A refused or failed transfer leaves the row as it
// was.
void WriteMEUsersRecord(bool toFirstEmptyRow);

// Empties the record of the list's selected row after "Are You Sure?",
// carried to the device or relay as a write is.
void DeleteMEUsersRecord();

// Whether the pane may be written: a name that is not empty and holds no
// double quote and no comma; the number, e-mail address and Twitter account
// when shown and given. The first failing field is refused (beep, text
// selected, focus).
bool ValidateEditMEUsers();

// The start-up value of SelectedRow.
void InitSelectedMEUsersRow();

void resetForTests();

} // namespace ModuleMEUsers
