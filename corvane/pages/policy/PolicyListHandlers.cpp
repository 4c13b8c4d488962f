// The Policy page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/policy/PolicyPage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// Each handler below passes this first; it is how the shared functions tell whose list or buttons
// they are serving.
constexpr int ThisPage = pages::PolicyPageIndex;

} // namespace

void PolicyPage::CanvasGroupsPolicy_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void PolicyPage::CanvasGroupsPolicy_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The position goes unnamed because the shared function does not take it: the canvas itself says
// which button was pressed. Its answer goes back to the caller as it is.
bool PolicyPage::CanvasGroupsPolicy_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void PolicyPage::CanvasGroupsPolicy_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

// The column is dropped, so the shared painter works from page and row and is not told which cell
// of the row it paints.
bool PolicyPage::PolicyListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

bool PolicyPage::PolicyListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

bool PolicyPage::PolicyListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool PolicyPage::PolicyListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void PolicyPage::PolicyListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

bool PolicyPage::PolicyListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    // Unlike a cell click, this event brings no row, so the position is passed on as the clue to
    // where in the list the button went down.
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void PolicyPage::PolicyListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
