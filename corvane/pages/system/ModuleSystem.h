#pragma once

#include <QString>

// The System page module: the state and the record operations of the page.
namespace ModuleSystem {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The panel of PagePanelSystem that shows a record: 1 device (Y001), 2 APN,
// 3 SMTP, 4 POP3, 5 remote trace, 6 Twitter (Y006), IFTTT (Y007) 7 below
// firmware 5 and 8 from firmware 5; 0 for any other ID.
int SystemFormOfRecord(const QString &recordId);

// Shows the record of the row SelectedRow on its form. While the Twitter
// record is shown the restore button of the edit toolbar and the QR-code
// group button are hidden; for every other record they show. Clears
// RowEditPending.
void ShowSystemRecord();

// Stores the record of the edit pane into the row SelectedRow after
// "Are You Sure?".
void WriteSystemRecord();

// Puts the factory record of the row's record ID into the row; true when it
// stands there.
bool WriteDefaultSystemRecord(int row);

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
