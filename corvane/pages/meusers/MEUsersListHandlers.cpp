// The ME users page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/meusers/MEUsersPage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// This index is all that ties the handlers below to this page. The shared functions receive it
// first, followed by the control that raised the event.
constexpr int ThisPage = pages::MEUsersPageIndex;

} // namespace

void MEUsersPage::CanvasGroupsMEUsers_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void MEUsersPage::CanvasGroupsMEUsers_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The mouse position is dropped, since the control passed in already tells which group button was
// pressed.
bool MEUsersPage::CanvasGroupsMEUsers_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void MEUsersPage::CanvasGroupsMEUsers_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

// The column is not passed on, so the shared background is decided by page and row and is the same
// across a row.
bool MEUsersPage::MEUsersListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

bool MEUsersPage::MEUsersListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

// A click counts for the whole row: column and position are dropped, and the shared list's answer
// is returned as it stands.
bool MEUsersPage::MEUsersListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool MEUsersPage::MEUsersListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void MEUsersPage::MEUsersListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

// Unlike a cell click, a press passes its position on, as no row comes with this event.
bool MEUsersPage::MEUsersListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void MEUsersPage::MEUsersListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
