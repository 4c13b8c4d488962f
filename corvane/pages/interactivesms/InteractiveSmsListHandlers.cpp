// The Interactive SMS page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// Goes first into each shared call below, since the pages/common functions serve several pages and
// learn only from it whose list or buttons raised the event. The handlers keep no state and decide
// nothing themselves.
constexpr int ThisPage = pages::InteractiveSmsPageIndex;

} // namespace

void InteractiveSmsPage::CanvasGroupsInteractiveSMS_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void InteractiveSmsPage::CanvasGroupsInteractiveSMS_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The pointer position is dropped: the shared code works from the page and the button alone. Its
// bool goes back unchanged, here and in the list handlers below.
bool InteractiveSmsPage::CanvasGroupsInteractiveSMS_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void InteractiveSmsPage::CanvasGroupsInteractiveSMS_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

// Only the row is handed on, so the background cannot differ between the ID and text columns on
// the strength of this call.
bool InteractiveSmsPage::InteractiveSmsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

bool InteractiveSmsPage::InteractiveSmsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

bool InteractiveSmsPage::InteractiveSmsListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool InteractiveSmsPage::InteractiveSmsListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void InteractiveSmsPage::InteractiveSmsListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

// Unlike the group buttons, the list passes the position on, because this event names no row and
// the shared code has only x and y to go by.
bool InteractiveSmsPage::InteractiveSmsListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void InteractiveSmsPage::InteractiveSmsListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
