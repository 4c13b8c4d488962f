#pragma once

#include "corvane/pages/policy/PolicyOperations.h"

#include <QString>
#include <QStringList>

// The Policy page module: the fixed records P001 to P008 and P011 to P020,
// one row of PolicyListbox each (column 0 the record ID, column 1 the
// label, or a Tamsel rule's name, then the record's fields). Each kind of
// record has its form on PagePanelPolicy: 1 users and recipients (P001 to
// P003), 2 incoming calls (P004), 3 originated calls (P005), 4 incoming SMS
// (P006), 5 originated SMS (P007), the web link (P008) 6 below firmware 5
// and 8 from firmware 5, 7 the Tamsel rules (P011 to P020).
//
// Every record write takes the same road: Local mode sends "at#write=" and
// wants the device's "#WRITE=" echo, Remote mode from firmware 5 sends
// "write=" through the relay, otherwise nothing is sent; only then does the
// row take the fields, lose its change mark, RowEditPending clear and the
// configuration count as modified. A failed write leaves all that alone.
namespace ModulePolicy {

// Row of the page list whose record the edit pane shows; -1 none.
extern int &SelectedRow;

// The form of PagePanelPolicy that shows a record ID (compared without regard
// to case), 0 for any other ID.
int PolicyFormOfRecord(const QString &recordId);

// The record line of a row: the ID cell as it stands, then the record's
// further cells escaped.
QString PolicyRecordLineOfRow(int row);

// Clears the row's change mark; the page's mark bar takes the window's
// colour when no row keeps one.
void ClearPolicyRowMark(int row);

// Shows the record of the row SelectedRow on its form; any other ID, or a
// row the list does not have, shows nothing.
void ShowPolicyRecord();

// After the beep and "Are You Sure?", writes the record of the row
// SelectedRow from its form.
void WritePolicyRecord();

// Puts the factory record of the row's ID back, on the device (Local), on
// the device by its ID alone through the relay (Remote from firmware 5) or
// into the row only. True when it stands in the row, and when there was
// nothing to write (no such row, or an ID without factory record); false
// when the write failed and the row is unchanged.
bool WriteDefaultPolicyRecord(int row);

// The show and write operations of each record kind, on the row SelectedRow.
void ShowPolicyUsers();
void WritePolicyUsers();
void ShowPolicyCallsIn();
void WritePolicyCallsIn();
void ShowPolicyCallsOut();
void WritePolicyCallsOut();
void ShowPolicySmsIn();
void WritePolicySmsIn();
void ShowPolicySmsOut();
void WritePolicySmsOut();
void ShowPolicyWeb();
void WritePolicyWeb();
void ShowPolicyWebV500();
void WritePolicyWebV500();
void ShowPolicyTamsel();
void WritePolicyTamsel();

// The Policy writers' common road for the fields of the row SelectedRow, its
// record ID first. Local mode only when localOnly is set. True when the row
// took the fields.
bool WritePolicyFields(const QStringList &fields, bool localOnly = false);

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

// SelectedRow to -1, as at program start.
void InitSelectedPolicyRow();

void resetForTests();

} // namespace ModulePolicy
