// The Commands page's record list and group buttons. They behave as those of
// every page (pages/common/PageList and GroupButtons); only the page differs.
#include "corvane/pages/commands/CommandsPage.h"

#include "corvane/pages/common/GroupButtons.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"

namespace {

// The unnamed namespace keeps this constant private to the file, so ModuleCommands.cpp can have a
// ThisPage of its own; both equal pages::CommandsPageIndex. Each handler below puts it first in
// its call, which is how the shared functions learn which page raised the event.
constexpr int ThisPage = pages::CommandsPageIndex;

} // namespace

void CommandsPage::CanvasGroupsCommands_MouseEnter(platform::ImageCanvas *control) { pages::GroupButtonMouseEnter(ThisPage, control); }

void CommandsPage::CanvasGroupsCommands_MouseExit(platform::ImageCanvas *control) { pages::GroupButtonMouseExit(ThisPage, control); }

// The pointer position is dropped: the shared function gets the page and the canvas alone. Its
// result goes back unchanged as the handler's own.
bool CommandsPage::CanvasGroupsCommands_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::GroupButtonMouseDown(ThisPage, control);
}

void CommandsPage::CanvasGroupsCommands_MouseUp(platform::ImageCanvas *control, int, int) { pages::GroupButtonMouseUp(ThisPage, control); }

// The column is left out, so the shared painter is told the row but not which of its cells it
// paints.
bool CommandsPage::CommandsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int)
{
    return pages::PageListCellBackgroundPaint(ThisPage, control, g, row);
}

bool CommandsPage::CommandsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int, int, int)
{
    return pages::PageListCellTextPaint(ThisPage, control, g, row);
}

// Column and position are left out here too; a click is passed on as a click on the row.
bool CommandsPage::CommandsListbox_CellClick(platform::ListBox *control, int row, int, int, int)
{
    return pages::PageListCellClick(ThisPage, control, row);
}

bool CommandsPage::CommandsListbox_KeyDown(platform::ListBox *control, const QString &key)
{
    return pages::PageListKeyDown(ThisPage, control, key);
}

void CommandsPage::CommandsListbox_KeyUp(platform::ListBox *control, const QString &key) { pages::PageListKeyUp(ThisPage, control, key); }

// Unlike the cell click, this one carries a position and no row.
bool CommandsPage::CommandsListbox_MouseDown(platform::ListBox *control, int x, int y)
{
    return pages::PageListMouseDown(ThisPage, control, x, y);
}

void CommandsPage::CommandsListbox_MouseUp(platform::ListBox *control, int x, int y) { pages::PageListMouseUp(ThisPage, control, x, y); }
