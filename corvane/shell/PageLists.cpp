#include "corvane/shell/PageLists.h"

#include "platform/ListBox.h"

void SortAndSelectFirstRow(platform::ListBox *list)
{
    if (!list || list->RowCount() == 0)
        return;
    list->Sort();
}

int FirstRowWithEmptyName(const platform::ListBox *list)
{
    if (!list)
        return -1;
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 1).isEmpty())
            return row;
    }
    return -1;
}
