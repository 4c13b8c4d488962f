#pragma once

#include <QString>

// The System page module: the seven System records Y001 to Y007, one row of
// SystemListbox each (cell 0 the record ID, cell 1 the record name, the
// fields from cell 2 on), the forms of PagePanelSystem that show them, and
// their writes to the device (Local mode, "at#write="), through the relay
// (Remote mode from firmware 5, "write=") or into the row alone.
//
// Every writer follows one protocol: the write list (ID, name, the form's
// fields as they stand) goes to the device or the relay by the connection
// mode; only when it was taken (or nothing had to be sent) is the row's
// change mark cleared, its cells set, RowEditPending cleared and the
// configuration marked modified. A refused write leaves row, mark and form
// as they were, so that the user can confirm again.
namespace ModuleSystem {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The form of PagePanelSystem that shows the record at the open
// configuration's firmware; 0 for an ID that is no System record.
int SystemFormOfRecord(const QString &recordId);

// The record line of the row, built from its cells (fields escaped); the
// ID alone for a row whose ID is no record ID.
QString SystemRecordLineOfRow(int row);

// Clears the row's change mark; the page's mark bar goes back to the
// window's colour when no row of the page is marked any more.
void ClearSystemRowMark(int row);

// Shows the record of the row SelectedRow on its form. While the Twitter
// record is shown the Default button of the edit toolbar and the QR-code
// group button are hidden; for every other record they show. An ID that is
// no System record leaves the form as it was.
void ShowSystemRecord();

// After "Are You Sure?" writes the record of the row SelectedRow from its
// form, with the wait cursor meanwhile.
void WriteSystemRecord();

// Puts the factory record of the row's ID back, on the device (Local) or
// through the relay (Remote from firmware 5: the record ID alone) first.
// True when it was applied or there was nothing to do (a negative row, an
// ID that is no System record, a record the firmware does not use); false
// when the device or the relay did not take it. A Local reset of the device
// record takes the WebID that the device echoes, which must have 30
// characters. The form is not refreshed.
bool WriteDefaultSystemRecord(int row);

// The forms: each fills its page from the row SelectedRow. The page's
// heading, icon and the visibility of its fields (a field whose cell is
// tagged "z" is hidden with its label) are settled only when the panel turns
// to the page; the fields are refilled every time; RowEditPending ends
// false.
void ShowSystemDevice();
void ShowSystemAPN();
void ShowSystemSMTP();
void ShowSystemPOP3();
void ShowSystemRemoteTrace();
// Also settles the registration controls: the START/STOP button (usable in
// Local mode only), the fields locked while registered, the description.
void ShowSystemTwitter();
void ShowSystemIFTTT();
void ShowSystemIFTTTv500();

// The writers of the forms. SMTP, POP3 and the IFTTT record below firmware 5
// never go through the relay; in Remote mode only their row changes.
void WriteSystemDevice();
void WriteSystemAPN();
void WriteSystemSMTP();
void WriteSystemPOP3();
void WriteSystemRemoteTrace();
// 0 when the record was applied to the row, -1 when it was not.
int WriteSystemTwitter();
void WriteSystemIFTTT();
void WriteSystemIFTTTv500();

// The Twitter registration of the device on the serial port (Local mode
// only; elsewhere nothing happens): the device texts GO (once) or STOP
// (twice) to the short code with remote tracing on, and on success the
// Twitter record is written registered (flag "1") or emptied. A failed SMS
// shows the Twitter warning and changes nothing.
void RegisterTwitter();
void UnregisterTwitter();

// True when no Y001 row holds the device's phone number (cell 3).
bool IsDevicePhoneMissing();

// The start-up value of SelectedRow.
void InitSelectedSystemRow();

// The checks of the forms before a write. Each refuses its first failing
// field (beep, text selected, focus).
bool ValidateEditSystemDevice();
bool ValidateEditSystemAPN();
bool ValidateEditSystemSMTP();
bool ValidateEditSystemPOP3();
// Changes nothing on screen: true while the Twitter record of the row
// SelectedRow is registered (cell 3 "1"), otherwise only when both the
// account and the short code are filled in.
bool ValidateEditSystemTWITTER();

void resetForTests();

} // namespace ModuleSystem
