#include "corvane/pages/meusers/ModuleMEUsers.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"

#include <QLineEdit>

namespace ModuleMEUsers {

int SelectedRow = -1;

namespace {

// The fields the pane shows as they stand in the row; the ticket, start and
// expiry cells pass through unchanged.
pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->MEUsersListbox(),
            &SelectedRow,
            w->LblMEUserIndex(),
            {pages::TextField(1, w->TFMEUsersEditName()), pages::TextField(2, w->TFMEUsersEditNumber()),
             pages::TextField(9, w->TFMEUsersEmail()), pages::TextField(10, w->TFMEUsersTwitter())}};
}

} // namespace

int FirstEmptyMEUsersRow() { return pages::FirstFreeRow(WindowMainInstance()->MEUsersListbox()); }

void ShowMEUsersRecord() { pages::ShowRowRecord(Page()); }

void DeleteMEUsersRecord() { pages::DeleteRowRecord(Page(), ShowMEUsersRecord); }

void WriteMEUsersRecord(bool toFirstEmptyRow)
{
    pages::WriteRowRecord(Page(), toFirstEmptyRow ? FirstEmptyMEUsersRow() : SelectedRow, toFirstEmptyRow);
}

bool ValidateEditMEUsers()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *name = w->TFMEUsersEditName();
    QLineEdit *number = w->TFMEUsersEditNumber();
    QLineEdit *email = w->TFMEUsersEmail();
    QLineEdit *twitter = w->TFMEUsersTwitter();
    auto given = [](QLineEdit *field) { return pages::IsShownOnPage(field) && !field->text().isEmpty(); };
    return pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           pages::FieldPasses(number, !given(number) || MainModule::IsValidUserNumber(number->text())) &&
           pages::FieldPasses(email, !given(email) || MainModule::IsValidEmail(email->text())) &&
           pages::FieldPasses(twitter, !given(twitter) || pages::FreeOfQuoteAndComma(twitter->text()));
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleMEUsers
