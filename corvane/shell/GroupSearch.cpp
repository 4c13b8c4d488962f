#include "corvane/shell/GroupSearch.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QLineEdit>

namespace {

bool Matches(const platform::ListBox *list, int row, const QString &text)
{
    return list->RowTag(row).toString() != QLatin1String("z")
        && list->Cell(row, 1).contains(text, Qt::CaseInsensitive);
}

} // namespace

int FindRowContaining(const platform::ListBox *list, const QString &text)
{
    const int rows = list->RowCount();
    if (rows == 0)
        return -1;
    int start = list->ListIndex();
    if (start < 0 || start >= rows)
        start = rows - 1;
    const int first = start == rows - 1 ? 0 : start + 1;
    for (int row = first; row < rows; ++row) {
        if (Matches(list, row, text))
            return row;
    }
    if (first == 0)
        return -1;
    for (int row = 0; row <= start; ++row) {
        if (Matches(list, row, text))
            return row;
    }
    return -1;
}

void FindInCurrentPage()
{
    WindowMain *window = WindowMainInstance();
    QLineEdit *field = window->GroupTFSearch();
    const QString text = field->placeholderText();
    const int page = window->PagePanelGroups()->Value();
    if (!pages::HasNameSearch(page))
        return;
    platform::ListBox *list = pages::PageListOf(page);
    const int row = FindRowContaining(list, text);
    field->hide();
    window->LabelMainPrompt()->show();
    if (row < 0) {
        field->setFocus();
        return;
    }
    // A found row replaces the record on show, and with it any edit of it.
    if (!ConfirmDiscardChanges()) {
        list->setFocus();
        return;
    }
    pages::SelectedRowOf(page) = row;
    list->SetListIndex(row);
    pages::ShowRecordOfPage(page);
    list->setFocus();
}
