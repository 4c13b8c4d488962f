#pragma once

#include "corvane/pages/interactivesms/InteractiveSmsOperations.h"

#include <QString>

// The Interactive SMS page module: the texts M001 to M009 that the device
// sends to users, one row of InteractiveSmsListbox each (column 0 the record
// ID, column 1 the text; an empty text marks a free record). The list is the
// only store of the records; the module keeps the row on show.
namespace ModuleInteractiveSms {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The record line of a row: its ID, then the text escaped.
QString InteractiveSmsRecordLineOfRow(int row);

// The first row of the page list whose SMS text (column 1) is empty, -1
// when there is none. Rows of records the model lacks cannot take a text
// and are passed over.
int FirstEmptyInteractiveSmsRow();

// Fills the edit pane from the row SelectedRow: the text field (hidden with
// its caption where the model lacks the field) and the record ID in the
// index label; clears RowEditPending. The list's selection is not touched.
// Nothing is filled for a row the list does not have.
void ShowInteractiveSmsRecord();

// Empties the record of the list's selected row after "Are You Sure?": on
// the device (Local), through the relay (Remote from firmware 5) or in the
// list only. Nothing happens without a selected row.
void DeleteInteractiveSmsRecord();

// Writes the pane's SMS text, after "Are You Sure?", into the first empty
// row (a clone, which then becomes the selected row) or into the row
// SelectedRow; on the device in Local mode ("#WRITE=" echo required),
// through the relay in Remote mode from firmware 5, into the list only
// otherwise. A refusal leaves the row and the pane as they were.
void WriteInteractiveSmsRecord(bool toFirstEmptyRow);

// Empties the change mark of the row; the page's mark bar follows when no
// row keeps a mark.
void ClearInteractiveSmsRowMark(int row);

// Whether the SMS text may be written: not empty and without a double quote;
// otherwise it is refused (beep, text selected, focus).
bool ValidateEditInteractiveSms();

// SelectedRow to -1, as at program start.
void InitSelectedInteractiveSmsRow();

void resetForTests();

} // namespace ModuleInteractiveSms
