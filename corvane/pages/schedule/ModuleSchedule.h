#pragma once

#include "corvane/pages/schedule/ScheduleOperations.h"

#include <QString>

// The Schedule page module: the timed actions T001 to T100, one row of
// ScheduleListbox each (column 0 the record ID, then the name, the stored
// date and time, the condition index, the frequency index and the AT
// command; an empty name marks a free record). The list is the only store
// of the records; the module keeps the row on show.
namespace ModuleSchedule {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The record line of a row: its ID, then its five fields escaped, empty
// ones included.
QString ScheduleRecordLineOfRow(int row);

// The first row of the page list whose name (column 1) is empty, -1 when
// there is none. Rows of records the model lacks cannot take a record and
// are passed over.
int FirstEmptyScheduleRow();

// Fills the edit pane from the row SelectedRow and makes it the list's
// selected row: the fields the model lacks hidden with their captions, the
// record ID in the index label, the stored date and time in the hidden copy
// label and its display form in the date field, the condition and frequency
// rows (0 for a value out of their range), the preset whose command is the
// stored one (else the first) and the AT text. Clears RowEditPending.
void ShowScheduleRecord();

// Empties the record of the list's selected row after "Are You Sure?": on
// the device (Local), through the relay (Remote from firmware 5) or in the
// list only; then shows it. Nothing happens without a selected row.
void DeleteScheduleRecord();

// Writes the pane (name, stored date and time, condition, frequency, AT
// command), after "Are You Sure?", into the first empty row (a clone, which
// then becomes the selected row) or into the row SelectedRow; on the device
// in Local mode ("#WRITE=" echo required), through the relay in Remote mode
// from firmware 5 (escaped as for the device), into the list only
// otherwise. A refusal leaves the row and the pane as they were.
void WriteScheduleRecord(bool toFirstEmptyRow);

// Empties the change mark of the row; the page's mark bar follows when no
// row keeps a mark.
void ClearScheduleRowMark(int row);

// Whether the pane may be written, checked in this order: a name, without
// double quote or comma; a date and time while that field is shown; an AT
// command without "<", ">", line feed or carriage return while it is shown.
// The first failing field is refused (beep, text selected, focus).
bool ValidateEditSchedule();

// SelectedRow to -1, as at program start.
void InitSelectedScheduleRow();

void resetForTests();

} // namespace ModuleSchedule
