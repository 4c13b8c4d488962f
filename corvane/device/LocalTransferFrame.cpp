/*
 * Marks changed rows in the page lists and colours the bar under each page button to match. Row
 * marks live in the lists' cell tags, and a bar's colour is derived from them only when
 * RefreshGroupMark runs, so call it after changing marks.
 */
#include "corvane/device/LocalTransferFrame.h"

#include "corvane/records/PageButtonStates.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

namespace LocalTransfer {

bool IsRowMarked(const platform::ListBox *list, int row)
{
    const QVariant tag = list->CellTag(row, 0);
    // The type is checked first because QVariant can convert a colour name held as a string to a
    // QColor.
    return tag.userType() == QMetaType::QColor && tag.value<QColor>() == ChangeMarkColour();
}

void SetRowMark(platform::ListBox *list, int row, bool marked)
{
    list->SetCellTag(row, 0, marked ? QVariant(ChangeMarkColour()) : QVariant(QString()));
}

RectangleShape *RectangleGroups(int page) { return WindowMainInstance()->RectangleGroups(page); }

bool IsGroupMarkShown(int page) { return RectangleGroups(page) && MainModule::PageButtonVisible(page); }

QColor GroupMarkColour(int page)
{
    RectangleShape *bar = RectangleGroups(page);
    // An invalid QColor tells the caller that the page has no bar.
    return bar ? bar->FillColor() : QColor();
}

void SetGroupMarkColour(int page, const QColor &colour)
{
    if (RectangleShape *bar = RectangleGroups(page))
        bar->SetFillColor(colour);
}

void RefreshGroupMark(int page)
{
    const platform::ListBox *list = MainModule::PageListbox(page);
    bool marked = false;
    // Stops at the first marked row; a missing or empty list counts as unmarked.
    for (int row = 0; list && row < list->RowCount() && !marked; ++row)
        marked = IsRowMarked(list, row);
    SetGroupMarkColour(page, marked ? ChangeMarkColour() : WindowMainInstance()->palette().color(QPalette::Window));
}

} // namespace LocalTransfer
