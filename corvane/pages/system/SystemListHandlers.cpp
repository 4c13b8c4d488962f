// The System page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/system/SystemPage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// Every handler below passes this index on; it is how the shared functions know which page the
// event belongs to.
constexpr int ThisPage = pages::SystemPageIndex;

} // namespace

void SystemPage::CanvasGroupsSystems_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void SystemPage::CanvasGroupsSystems_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The two unnamed integers are dropped and the shared function gets only the control. Its result
// is returned unchanged, so the shared code decides the answer to the event.
bool SystemPage::CanvasGroupsSystems_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void SystemPage::CanvasGroupsSystems_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

bool SystemPage::SystemListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

// Of the cell's details only the row goes on; the other integers are dropped, so the shared
// painter works from the list and the row.
bool SystemPage::SystemListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

bool SystemPage::SystemListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool SystemPage::SystemListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void SystemPage::SystemListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

// Unlike the group buttons, the list passes x and y on, so the shared code can work from where the
// press fell.
bool SystemPage::SystemListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void SystemPage::SystemListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
