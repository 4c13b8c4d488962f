#pragma once

#include "corvane/pages/forwarding/ForwardingOperations.h"

#include <QString>

// The Forwarding page module: the SMS forwarding rules F001 to F010, one row
// of ForwardingListbox each: column 0 the record ID, 1 the recipient (a
// phone number or an e-mail address; empty marks a free rule), 2 the
// sender, 3 the operator ("O" at least one keyword, "A" all of them), 4 to 8
// the five keywords. The list is the only store of the rules; the module
// keeps the row on show.
namespace ModuleForwarding {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The record line of a row: its ID cell as it stands, then the record's
// further cells escaped; the ID alone for a row whose ID is no record ID.
QString ForwardingRecordLineOfRow(int row);

// The first row of the page list whose recipient (column 1) is empty, -1
// when there is none. Rows of records the model lacks cannot take a rule
// and are passed over.
int FirstEmptyForwardingRow();

// Fills the edit pane from the row SelectedRow: each field hidden with its
// caption where the row's cell is tagged "z", the record ID into the index
// label, the sender, the operator, the keywords and last the recipient,
// whose change enables or disables the rest of the pane; clears
// RowEditPending. Nothing is filled for a row the list does not have.
void ShowForwardingRecord();

// Empties the rule of the list's selected row after "Are You Sure?": on the
// device (Local), through the relay (Remote from firmware 5) or in the list
// only. Nothing happens without a selected row.
void DeleteForwardingRecord();

// Writes the pane, after "Are You Sure?", into the first empty row (a clone,
// which then becomes the selected row) or into the row SelectedRow; on the
// device in Local mode ("#WRITE=" echo required), through the relay in
// Remote mode from firmware 5, into the list only otherwise. A refusal
// leaves the row and the pane as they were.
void WriteForwardingRecord(bool toFirstEmptyRow);

// Empties the change mark of the row; the page's mark bar follows when no
// row keeps a mark.
void ClearForwardingRowMark(int row);

// Whether the pane may be written: a shown, given recipient is a dial
// string or an e-mail address, a shown, given sender a dial string, and no
// shown keyword holds a blank, a double quote or a comma. The first failing
// field is refused (beep, text selected, focus).
bool ValidateEditForwarding();

// SelectedRow to -1, as at program start.
void InitSelectedForwardingRow();

void resetForTests();

} // namespace ModuleForwarding
