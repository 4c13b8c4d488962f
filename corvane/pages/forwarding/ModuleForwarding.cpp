#include "corvane/pages/forwarding/ModuleForwarding.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ModuleForwarding {

int &SelectedRow = MainModule::SelectedRows[8];

namespace {

constexpr int ThisPage = pages::ForwardingPageIndex;
constexpr int KeywordCount = 5;
constexpr int FirstKeywordColumn = 4;

platform::ListBox *List() { return MainModule::PageListbox(8); }

bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }

bool FieldAbsent(int row, int column)
{
    return List()->CellTag(row, column).toString().compare(QLatin1String("z"), Qt::CaseInsensitive) == 0;
}

bool Given(QLineEdit *field) { return pages::IsShownOnPage(field) && !field->text().isEmpty(); }

// The pane as a record: the record ID, the recipient, the sender, the
// operator and the five keywords.
QStringList PaneRecord(const QString &id)
{
    WindowMain *w = WindowMainInstance();
    QStringList record{id, RecordExchange::FieldText(w->TFFarwardingEditRecipient()->text()),
                       RecordExchange::FieldText(w->TFForwardingEditSender()->text()),
                       w->RBForwardingEditOpOR()->isChecked() ? QStringLiteral("O") : QStringLiteral("A")};
    for (int keyword = 0; keyword < KeywordCount; ++keyword)
        record << RecordExchange::FieldText(w->TFForwardingEditKeyword(keyword)->text());
    return record;
}

} // namespace

QString ForwardingRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

int FirstEmptyForwardingRow() { return pages::FirstFreeRow(List()); }

void ShowForwardingRecord()
{
    WindowMain *w = WindowMainInstance();
    platform::ListBox *list = List();
    const int row = SelectedRow;
    if (IsRow(row)) {
        const auto showColumn = [row](int column, QWidget *first, QWidget *second) {
            const bool shown = !FieldAbsent(row, column);
            first->setVisible(shown);
            second->setVisible(shown);
        };
        showColumn(1, w->LblFarwardingEditRecipient(), w->TFFarwardingEditRecipient());
        showColumn(2, w->LblForwardingEditSender(), w->TFForwardingEditSender());
        showColumn(3, w->RBForwardingEditOpAND(), w->RBForwardingEditOpOR());
        for (int keyword = 0; keyword < KeywordCount; ++keyword)
            showColumn(FirstKeywordColumn + keyword, w->LblForwardingEditKeyword(keyword),
                       w->TFForwardingEditKeyword(keyword));

        w->LblForwardingIndex()->setText(list->Cell(row, 0));
        w->TFForwardingEditSender()->setText(list->Cell(row, 2));
        if (list->Cell(row, 3).toUpper() == QLatin1String("O"))
            w->RBForwardingEditOpOR()->setChecked(true);
        else
            w->RBForwardingEditOpAND()->setChecked(true);
        for (int keyword = 0; keyword < KeywordCount; ++keyword)
            w->TFForwardingEditKeyword(keyword)->setText(list->Cell(row, FirstKeywordColumn + keyword));
        // Last: the recipient's change enables or disables the rest.
        w->TFFarwardingEditRecipient()->setText(list->Cell(row, 1));
        // The same text sets off no change; the rest must follow it all the same.
        w->TFFarwardingEditRecipient_TextChange(w->TFFarwardingEditRecipient());
    }
    MainModule::RowEditPending = false;
}

void DeleteForwardingRecord()
{
    const int row = List()->ListIndex();
    if (!IsRow(row))
        return;
    if (!RecordExchange::AskAreYouSure())
        return;
    if (!RecordExchange::SendEmptying(List()->Cell(row, 0), 3000))
        return;
    for (int column = 1; column < List()->ColumnCount(); ++column)
        List()->SetCell(row, column, QString());
    ClearForwardingRowMark(row);
    ShowForwardingRecord();
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void WriteForwardingRecord(bool toFirstEmptyRow)
{
    const int row = toFirstEmptyRow ? FirstEmptyForwardingRow() : SelectedRow;
    if (!IsRow(row))
        return;
    const QString id = List()->Cell(row, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    const QStringList record = PaneRecord(id);
    if (!RecordExchange::SendRecord(record))
        return;
    // The row takes the fields before it is selected, so that nothing that
    // follows the selection sees the old ones.
    for (int column = 1; column < List()->ColumnCount(); ++column)
        List()->SetCell(row, column, record.value(column));
    if (toFirstEmptyRow) {
        WindowMainInstance()->LblForwardingIndex()->setText(id);
        SelectedRow = row;
        List()->SetListIndex(row);
    } else {
        ClearForwardingRowMark(row);
    }
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void ClearForwardingRowMark(int row) { RecordExchange::ClearRowMark(List(), row, ThisPage); }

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

void InitSelectedForwardingRow() { SelectedRow = -1; }

void resetForTests() { InitSelectedForwardingRow(); }

} // namespace ModuleForwarding
