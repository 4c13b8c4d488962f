#include "corvane/pages/smusers/ModuleSMUsers.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"

#include <QLineEdit>

namespace ModuleSMUsers {

int SelectedRow = -1;

namespace {

pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->SMUsersListbox(),
            &SelectedRow,
            w->LblSMUserIndex(),
            {pages::TextField(1, w->TFSMUsersEditName()), pages::TextField(2, w->TFSMUsersEditNumber())}};
}

} // namespace

int FirstEmptySMUsersRow() { return pages::FirstFreeRow(WindowMainInstance()->SMUsersListbox()); }

void ShowSMUsersRecord() { pages::ShowRowRecord(Page()); }

void DeleteSMUsersRecord() { pages::DeleteRowRecord(Page(), ShowSMUsersRecord); }

void WriteSMUsersRecord(bool toFirstEmptyRow)
{
    pages::WriteRowRecord(Page(), toFirstEmptyRow ? FirstEmptySMUsersRow() : SelectedRow, toFirstEmptyRow);
}

bool ValidateEditSMUsers()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *name = w->TFSMUsersEditName();
    QLineEdit *number = w->TFSMUsersEditNumber();
    return pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           pages::FieldPasses(number, !pages::IsShownOnPage(number) || number->text().isEmpty() ||
                                          MainModule::IsValidUserNumber(number->text()));
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSMUsers
