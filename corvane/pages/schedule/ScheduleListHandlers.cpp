// The Schedule page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/schedule/SchedulePage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// Each handler below passes this index along with the control it received. The shared functions
// are given no pointer to this page, so the index is what tells them which page is meant.
constexpr int ThisPage = pages::SchedulePageIndex;

} // namespace

void SchedulePage::CanvasGroupsSchedule_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void SchedulePage::CanvasGroupsSchedule_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The shared function's answer goes back unchanged, here and in the list's bool handlers below, so
// the decision about the event is made there and not on this page.
bool SchedulePage::CanvasGroupsSchedule_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void SchedulePage::CanvasGroupsSchedule_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

// The row is passed on and the column is dropped, so the shared painter is not told which cell of
// the row it paints. The text painter and the click handler below do the same.
bool SchedulePage::ScheduleListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

bool SchedulePage::ScheduleListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

bool SchedulePage::ScheduleListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool SchedulePage::ScheduleListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void SchedulePage::ScheduleListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

bool SchedulePage::ScheduleListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void SchedulePage::ScheduleListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
