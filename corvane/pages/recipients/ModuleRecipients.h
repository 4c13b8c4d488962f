#pragma once

#include <QString>

class QPixmap;

// The Recipients page module: the recipients whom the device alerts when a
// chosen event occurs, one row of RecipientsListbox per record R001 to R100.
// Cells: 0 record ID, 1 name (empty: a free record), 2 event number (two
// digits, empty for none), 3 call, 4 alternate call, 5 SMS, 6 extended SMS
// (each a dial string or a special-recipient token "##0" to "##5"),
// 7 e-mail, 8 SMS text, 9 whether the text goes into the NOW report ("1" or
// "0"; below firmware 4 the record has no such field). The cell tag of
// column 0 is the row's change mark: red while the device has not accepted
// the record.
namespace ModuleRecipients {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The start-up value of SelectedRow.
void InitSelectedRecipientsRow();

// The record line of the row: its ID, then as many fields as the record has
// for the firmware, escaped; a single trailing comma is left off.
QString RecipientsRecordLineOfRow(int row);

// The first row whose name is empty, -1 when there is none. Rows of
// records the model lacks are passed over: a record put there would not be
// kept in the configuration.
int FirstEmptyRecipientsRow();

// Clears the row's change mark; the page's mark bar goes back to the
// window's colour when no row of the page is marked any more.
void ClearRecipientsRowMark(int row);

// Rebuilds the form's event list for the open model and firmware and
// chooses its first event.
void FillRecipientsEventList();

// Fills the form from the row SelectedRow: the fields whose cell is marked
// not applicable hidden with their labels and cycle buttons (the include
// box also below firmware 4), the event list rebuilt while it is shown, the
// record's event chosen (none when the list lacks it), special recipients
// shown by their texts with their pictures on the cycle buttons. Clears
// RowEditPending. Nothing for a row the list lacks.
void ShowRecipientsRecord();

// Stores the form, after "Are You Sure?", into the row SelectedRow (false)
// or into the first empty row (true, a clone, which then becomes the
// selected row). Local mode sends the record to the device and wants its
// "#WRITE=" echo; Remote mode from firmware 5 sends it through the relay;
// otherwise only the row changes. A refused or failed transfer leaves the
// rows as they were.
void WriteRecipientsRecord(bool toFirstEmptyRow);

// Empties the record of the list's selected row after "Are You Sure?",
// on the device or through the relay first as a write goes.
void DeleteRecipientsRecord();

// The play-message button of the edit toolbar: the device plays no message
// from here; nothing happens.
void PlayRecipientsMessage();

// The full check before a write: a name without double quote or comma, and
// of the shown fields a chosen event, destinations that are empty, a
// special recipient's text the field accepts or a dial string, an e-mail
// that is empty, begins with "!" or is an address, an SMS text without
// double quote. The first failing field is refused (beep, text selected,
// focus).
bool ValidateEditRecipients();

// Whether the form holds enough to be written; changes nothing on screen.
// True while the name field is hidden; otherwise a name, a shown and chosen
// event and at least one shown destination (call, alternate call, SMS,
// extended SMS, e-mail) that is filled.
bool ValidateEditRecipientWrite();

// The picture of a special recipient, by the digit of its token ("##0" to
// "##5"), on the cycle button of a field that shows it.
const QPixmap *SpecialRecipientPicture(int token);

void resetForTests();

} // namespace ModuleRecipients
