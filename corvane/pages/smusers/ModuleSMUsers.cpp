/*
 * Moves SM user records between the page list, the edit form and the device. ShowSMUsersRecord
 * fills the form from SelectedRow. WriteSMUsersRecord and DeleteSMUsersRecord ask first, send the
 * record next and change the list cells only after the transfer has succeeded; both then clear
 * RowEditPending and mark the configuration modified. Work on the whole page is handed to
 * RecordExchange.
 */
#include "corvane/pages/smusers/ModuleSMUsers.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QLineEdit>

namespace ModuleSMUsers {

// A reference to the shared slot 0, not a copy, so code that changes MainModule::SelectedRows[0]
// changes this too.
int &SelectedRow = MainModule::SelectedRows[0];

namespace {

// The cell tag text that makes ShowSMUsersRecord hide that column's field and label.
const QString NotApplicable = QStringLiteral("z");
constexpr int PageIndex = 0;
// The device's time for one record; a whole page takes the shared erase's.
constexpr int RecordTimeoutMs = 3000;

WindowMain *Window() { return WindowMainInstance(); }
platform::ListBox *List() { return MainModule::PageListbox(0); }

void EmptyRecordCells(platform::ListBox *list, int row)
{
    // Starts at 1 so that the record ID in column 0 stays and the row can be written again.
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, QString());
}

void MarkWritten()
{
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

} // namespace

QString SMUsersRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

int FirstEmptySMUsersRow() { return pages::FirstFreeRow(List()); }

void ShowSMUsersRecord()
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    if (list->RowCount() == 0)
        return;
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;
    const bool nameApplies = list->CellTag(row, 1).toString() != NotApplicable;
    w->LblSMUsersEditName()->setVisible(nameApplies);
    w->TFSMUsersEditName()->setVisible(nameApplies);
    const bool numberApplies = list->CellTag(row, 2).toString() != NotApplicable;
    w->LblSMUsersEditNumber()->setVisible(numberApplies);
    w->TFSMUsersEditNumber()->setVisible(numberApplies);
    w->LblSMUserIndex()->setText(list->Cell(row, 0));
    // The name's change handler enables the number field as it goes.
    w->TFSMUsersEditName()->setText(list->Cell(row, 1));
    w->TFSMUsersEditNumber()->setText(list->Cell(row, 2));
    // Comes last, because filling the fields can run their change handlers, which set this flag
    // for an enabled field.
    MainModule::RowEditPending = false;
}

bool IsChangeMark(const QVariant &tag) { return RecordExchange::IsChangeMark(tag); }

void ClearSMUsersChangeMarks() { RecordExchange::ClearChangeMarks(List(), PageIndex); }

void ClearSMUsersRowMark(int row) { RecordExchange::ClearRowMark(List(), row, PageIndex); }

void WriteSMUsersRecord(bool toFirstEmptyRow)
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    const int target = toFirstEmptyRow ? FirstEmptySMUsersRow() : SelectedRow;
    // With no free row for a clone the target is -1, and nothing is asked or sent.
    if (target < 0 || target >= list->RowCount())
        return;
    // The ID comes from the target row, not from the form, so a clone is sent under the free row's
    // own ID.
    const QString id = list->Cell(target, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    const QString name = w->TFSMUsersEditName()->text();
    const QString number = w->TFSMUsersEditNumber()->text();
    if (!RecordExchange::SendRecord({id, name, number}))
        return;
    if (toFirstEmptyRow) {
        w->LblSMUserIndex()->setText(id);
        SelectedRow = target;
        list->SetListIndex(target);
    } else {
        ClearSMUsersRowMark(target);
    }
    list->SetCell(target, 1, name);
    list->SetCell(target, 2, number);
    MarkWritten();
}

void DeleteSMUsersRecord()
{
    platform::ListBox *list = List();
    const int target = list->ListIndex();
    if (target < 0 || target >= list->RowCount())
        return;
    const QString id = list->Cell(target, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    // The list still holds the record at this point, so a failed transfer can simply return.
    if (!RecordExchange::SendEmptying(id, RecordTimeoutMs))
        return;
    EmptyRecordCells(list, target);
    ClearSMUsersRowMark(target);
    ShowSMUsersRecord();
    MarkWritten();
}

void DeleteAllSMUsers() { RecordExchange::DeleteAllRecords(PageIndex, &SelectedRow, ShowSMUsersRecord); }

void ReadSMUsersPage() { RecordExchange::ReadPage(PageIndex, &SelectedRow); }

void InitSelectedSMUsersRow() { SelectedRow = -1; }

bool ValidateEditSMUsers()
{
    WindowMain *w = Window();
    QLineEdit *name = w->TFSMUsersEditName();
    QLineEdit *number = w->TFSMUsersEditNumber();
    // The && stops at a failing name, so one field at most is refused per call. A hidden or empty
    // number passes without reaching IsValidUserNumber.
    return pages::FieldPasses(name, pages::FreeOfQuoteAndComma(name->text()) && !name->text().isEmpty()) &&
           pages::FieldPasses(number, !pages::IsShownOnPage(number) || number->text().isEmpty() ||
                                          MainModule::IsValidUserNumber(number->text()));
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSMUsers
