#include "corvane/pages/forwarding/ModuleForwarding.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"

#include <QLineEdit>

namespace ModuleForwarding {

int SelectedRow = -1;

namespace {

constexpr int KeywordCount = 5;

pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    pages::RecordPage page{w->ForwardingListbox(),
                           &SelectedRow,
                           w->LblForwardingIndex(),
                           {pages::TextField(1, w->TFFarwardingEditRecipient()),
                            pages::TextField(2, w->TFForwardingEditSender()),
                            pages::ChoiceOf(3, w->RBForwardingEditOpOR(), QStringLiteral("O"),
                                            w->RBForwardingEditOpAND(), QStringLiteral("A"))}};
    for (int keyword = 0; keyword < KeywordCount; ++keyword)
        page.fields.push_back(pages::TextField(4 + keyword, w->TFForwardingEditKeyword(keyword)));
    return page;
}

bool Given(QLineEdit *field) { return pages::IsShownOnPage(field) && !field->text().isEmpty(); }

} // namespace

int FirstEmptyForwardingRow() { return pages::FirstFreeRow(WindowMainInstance()->ForwardingListbox()); }

void ShowForwardingRecord() { pages::ShowRowRecord(Page()); }

void DeleteForwardingRecord() { pages::DeleteRowRecord(Page(), ShowForwardingRecord); }

void WriteForwardingRecord(bool toFirstEmptyRow)
{
    pages::WriteRowRecord(Page(), toFirstEmptyRow ? FirstEmptyForwardingRow() : SelectedRow, toFirstEmptyRow);
}

bool ValidateEditForwarding()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *recipient = w->TFFarwardingEditRecipient();
    QLineEdit *sender = w->TFForwardingEditSender();
    if (!pages::FieldPasses(recipient, !Given(recipient) || MainModule::IsValidDialString(recipient->text(), false) ||
                                           MainModule::IsValidEmail(recipient->text())))
        return false;
    if (!pages::FieldPasses(sender, !Given(sender) || MainModule::IsValidDialString(sender->text(), false)))
        return false;
    for (int keyword = 0; keyword < KeywordCount; ++keyword) {
        QLineEdit *field = w->TFForwardingEditKeyword(keyword);
        const QString text = field->text();
        if (!pages::FieldPasses(field, !Given(field) ||
                                           (pages::FreeOfQuoteAndComma(text) && !text.contains(QLatin1Char(' ')))))
            return false;
    }
    return true;
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleForwarding
