#pragma once

#include <QString>
#include <QStringList>

// The Commands page module: the shortcut commands C001 to C020, one row of
// CommandsListbox each (column 0 the record ID, 1 the name, 2 the SMS
// keyword, 3 the DTMF key, 4 the trace text, 5 the AT command text). The
// cell tag of column 0 is the row's change mark: red while the record was
// refused by the last whole-configuration write and not written since.
namespace ModuleCommands {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The start-up value of SelectedRow.
void InitSelectedCommandsRow();

// The record line of the row: its ID, then its five fields escaped ("," as
// \2C, the double quote as \22); empty fields keep their separator.
QString CommandsRecordLineOfRow(int row);

// Fills the edit pane from the row SelectedRow: each label and field hidden
// where the row's cell is marked not applicable, the record ID into the
// header, the name first (its change enables or disables the rest of the
// pane), the preset whose AT text is the record's chosen in the popup (the
// first preset when none is), the record's own AT text last. Clears
// RowEditPending. Nothing is filled for a row the list does not have.
void ShowCommandsRecord();

// Writes the pane into the row SelectedRow after "Are You Sure?": on the
// device in Local mode ("#WRITE=" echo required), through the relay in
// Remote mode from firmware 5, into the row only otherwise. The fields are
// escaped in both device forms. A refusal leaves the row as it was.
void WriteCommandsRecord();

// The factory fields 1 to 5 of a Commands record ID in the open
// configuration's language: the seven ready-made commands C001 to C007,
// five empty fields for any other ID.
QStringList CommandsDefaults(const QString &recordId);

// Puts the factory record of the row's record ID into the row: sent as a
// record in Local mode, as the bare record ID through the relay in Remote
// mode from firmware 5, not sent otherwise. True when the row holds its
// factory record afterwards, and for a negative row, which changes nothing.
bool WriteDefaultCommandsRecord(int row);

// Empties the row's change mark; the page's mark bar takes the window's
// colour when no row of the page is marked any more.
void ClearCommandsRowMark(int row);

// Whether the pane may be written, field by field in record order, a
// hidden field passed over: a name that is not empty and holds no double
// quote and no comma; an SMS keyword and a trace text without either; a
// DTMF key (while enabled and given) of digits; an AT text without "<",
// ">", line feed and carriage return. The first failing field is refused
// (beep, text selected, focus).
bool ValidateEditCommands();

// The address of the on-line commands help for a device model and a
// language word ("IT" gives the Italian page, any other the English one),
// under the maker's site.
QString CommandHelpAddress(const QString &site, const QString &model, const QString &languageWord);

void resetForTests();

} // namespace ModuleCommands
