#pragma once

#include <QString>

// The Policy page module: the state and the record operations of the page.
namespace ModulePolicy {

// Row of the page list whose record the edit pane shows; -1 none.
extern int SelectedRow;

// The panel of PagePanelPolicy that shows a record: 1 users and recipients
// (P001 to P003), 2 incoming calls (P004), 3 originated calls (P005),
// 4 incoming SMS (P006), 5 originated SMS (P007), the web link (P008) 6
// below firmware 5 and 8 from firmware 5, 7 the Tamsel rules (P011 to
// P020); 0 for any other ID.
int PolicyFormOfRecord(const QString &recordId);

// Shows the record of the row SelectedRow on its form; any other ID shows
// nothing. Clears RowEditPending.
void ShowPolicyRecord();

// Stores the record of the edit pane into the row SelectedRow after
// "Are You Sure?".
void WritePolicyRecord();

// Puts the factory record of the row's record ID into the row; true when it
// stands there.
bool WriteDefaultPolicyRecord(int row);

// The checks of the forms before a write. Each refuses its first failing
// field (beep, text selected, focus).
bool ValidateEditPolicyUsers();
bool ValidateEditPolicyCallsIn();
bool ValidateEditPolicyCallsOut();
bool ValidateEditPolicySmsIn();
bool ValidateEditPolicySmsOut();
bool ValidateEditPolicyWeb();
bool ValidateEditPolicyTamsel();
bool ValidateEditPolicyWebV500();

void resetForTests();

} // namespace ModulePolicy
