/*
 * Connects the Policy page's rows with the form operations and with the device. PolicyFormOfRecord
 * turns a record ID into a form number, and KindOfForm turns that number into a show and a write
 * operation, which ShowPolicyRecord and WritePolicyRecord call. A form's write operation gathers
 * its fields and hands them to WritePolicyFields, which sends first and stores in the row only
 * after the send succeeded. WriteDefaultPolicyRecord goes the same way with factory values. Which
 * row is meant is shared through SelectedRow, so it has to be set before a show or write is
 * called.
 */
#include "corvane/pages/policy/ModulePolicy.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

namespace ModulePolicy {

// A reference into MainModule's array, not a copy: code that reads or sets slot 6 there works on
// this same selection.
int &SelectedRow = MainModule::SelectedRows[6];

namespace {

platform::ListBox *List() { return MainModule::PageListbox(6); }

bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }

// Without a valid row the ID is empty, which PolicyFormOfRecord maps to form 0 and KindOfForm to
// null operations, so the callers do nothing.
QString SelectedRecordId() { return IsRow(SelectedRow) ? List()->Cell(SelectedRow, 0) : QString(); }

using Operation = void (*)();

struct Kind {
    Operation show;
    Operation write;
};

// Unknown forms give null pointers, so a caller has to test the operation before calling it.
Kind KindOfForm(int form)
{
    switch (form) {
    case 1: return {ShowPolicyUsers, WritePolicyUsers};
    case 2: return {ShowPolicyCallsIn, WritePolicyCallsIn};
    case 3: return {ShowPolicyCallsOut, WritePolicyCallsOut};
    case 4: return {ShowPolicySmsIn, WritePolicySmsIn};
    case 5: return {ShowPolicySmsOut, WritePolicySmsOut};
    case 6: return {ShowPolicyWeb, WritePolicyWeb};
    case 7: return {ShowPolicyTamsel, WritePolicyTamsel};
    case 8: return {ShowPolicyWebV500, WritePolicyWebV500};
    default: return {nullptr, nullptr};
    }
}

// The fields travel without the characters below code 32: a line end inside
// a field would end the command line there and hand the rest to the device
// as a command of its own. Commas and double quotes travel escaped on both
// roads, so that no field can run into the next one.
QStringList FieldsToSend(const QStringList &fields)
{
    QStringList sent;
    for (const QString &field : fields)
        sent << RecordExchange::FieldText(field);
    return sent;
}

// Puts the fields after the record ID into the row's cells, marks it
// written and the configuration modified.
void StoreFields(int row, const QStringList &fields)
{
    ClearPolicyRowMark(row);
    // Starts at 1 because field 0 is the record ID, which the row keeps as it stands. Cells beyond
    // the given fields are left alone.
    for (int column = 1; column < fields.size(); ++column)
        List()->SetCell(row, column, fields.at(column));
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

} // namespace

int PolicyFormOfRecord(const QString &recordId)
{
    const QString id = recordId.toUpper();
    if (id.size() != 4 || !id.startsWith(QLatin1Char('P')))
        return 0;
    bool number = false;
    const int n = id.mid(1).toInt(&number);
    // toInt also takes a sign, so "P+12" would otherwise pass as record 12.
    if (!number || !id.at(1).isDigit())
        return 0;
    if (n >= 1 && n <= 3)
        return 1;
    // P004 to P007 follow the form numbers two behind: P004 gives form 2, P007 gives form 5.
    if (n >= 4 && n <= 7)
        return n - 2;
    if (n == 8)
        return MainModule::FirmwareAtLeast(5) ? 8 : 6;
    if (n >= 11 && n <= 20)
        return 7;
    return 0;
}

QString PolicyRecordLineOfRow(int row) { return IsRow(row) ? MainModule::RecordLineOfRow(List(), row) : QString(); }

void ClearPolicyRowMark(int row)
{
    if (IsRow(row))
        RecordExchange::ClearRowMark(List(), row, pages::PolicyPageIndex);
}

void ShowPolicyRecord()
{
    if (const Operation show = KindOfForm(PolicyFormOfRecord(SelectedRecordId())).show)
        show();
}

void WritePolicyRecord()
{
    if (!IsRow(SelectedRow))
        return;
    const QString id = SelectedRecordId();
    if (!RecordExchange::AskAreYouSure())
        return;
    if (const Operation write = KindOfForm(PolicyFormOfRecord(id)).write)
        write();
}

bool WritePolicyFields(const QStringList &fields, bool localOnly)
{
    // The row is taken before the exchange, so the fields are stored in the row they were meant
    // for.
    const int row = SelectedRow;
    if (!IsRow(row) || fields.isEmpty())
        return false;
    const QStringList sent = FieldsToSend(fields);
    // With localOnly set and a connection mode other than 2, the send is skipped and the row still
    // takes the fields.
    if (!localOnly || MainModule::ConnectionMode == 2) {
        if (!RecordExchange::SendRecord(sent))
            return false;
    }
    StoreFields(row, sent);
    return true;
}

bool WriteDefaultPolicyRecord(int row)
{
    using namespace MainModule;
    if (!IsRow(row))
        return true;
    const QString id = List()->Cell(row, 0);
    if (PolicyFormOfRecord(id) == 0)
        return true;
    const auto factoryRows = pages::FactoryRowsOf(List(), LoadDefaultPolicy);
    const auto found = factoryRows.constFind(id);
    if (found == factoryRows.constEnd())
        return true;
    // Keeps at least the record ID, even when the field count is 0.
    const QStringList fields = found->mid(0, qMax(1, RecordFieldCount(id)));

    bool accepted = true;
    if (ConnectionMode == 2) {
        accepted = RecordExchange::SendRecord(FieldsToSend(fields));
    } else if (ConnectionMode == 3 && FirmwareAtLeast(5)) {
        // The device puts the record back to its own factory values.
        SetWaitCursor();
        // The command names the record without any fields. A result of 0 counts as accepted, and
        // the row then takes the factory fields found above.
        accepted = RelayCommand(QStringLiteral("write=\"") + id + QLatin1Char('"')) == 0;
        SetDefaultCursor();
    }
    if (!accepted)
        return false;
    StoreFields(row, fields);
    return true;
}

void InitSelectedPolicyRow() { SelectedRow = -1; }

void resetForTests() { InitSelectedPolicyRow(); }

} // namespace ModulePolicy
