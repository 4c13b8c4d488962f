// The Channels page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// Each handler below hands this index to a shared function as its first argument. It is the one
// value that ties the shared code to this page, so a wrong index would make these handlers act for
// another page.
constexpr int ThisPage = pages::ChannelsPageIndex;

} // namespace

void ChannelsPage::CanvasGroupsChannels_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void ChannelsPage::CanvasGroupsChannels_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The two position arguments stay unnamed because the shared function gets only the page and the
// control; its result is passed back unchanged.
bool ChannelsPage::CanvasGroupsChannels_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void ChannelsPage::CanvasGroupsChannels_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

bool ChannelsPage::ChannelsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

// Only the row is passed on. The column and the two numbers after it are dropped, so a rule for a
// single column would need the shared function to take one more argument.
bool ChannelsPage::ChannelsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

bool ChannelsPage::ChannelsListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool ChannelsPage::ChannelsListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void ChannelsPage::ChannelsListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

// Unlike the cell handlers this one passes the position, so the shared function gets no row
// number.
bool ChannelsPage::ChannelsListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void ChannelsPage::ChannelsListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
