#pragma once

#include <QChar>
#include <QColor>
#include <QString>

class QLabel;
class QPixmap;

namespace platform {
class ImageCanvas;
class ListBox;
class PagePanel;
} // namespace platform

// The ten pages of the main window, told apart by their index in the page
// order SURYHCPMFT: page i has page button i, mark bar i, panel i of the page
// area and one page list and page module. What the group list, the page
// lists and the group buttons need to know of each page is here.
namespace pages {

enum PageIndex {
    SMUsersPageIndex = 0,
    MEUsersPageIndex = 1,
    RecipientsPageIndex = 2,
    SystemPageIndex = 3,
    ChannelsPageIndex = 4,
    CommandsPageIndex = 5,
    PolicyPageIndex = 6,
    InteractiveSmsPageIndex = 7,
    ForwardingPageIndex = 8,
    SchedulePageIndex = 9,
};

inline constexpr int PageTotal = 10;

inline bool IsPageIndex(int page) { return page >= 0 && page < PageTotal; }

// The page letter, '\0' outside the ten pages.
QChar PageLetterOf(int page);

// The page's record list.
platform::ListBox *PageListOf(int page);

// The row of the page list whose record the page's edit pane shows; the
// page module's SelectedRow.
int &SelectedRowOf(int page);

// The label at the head of the page's edit pane that holds the record ID of
// the record shown.
QLabel *IndexLabelOf(int page);

// The page's inner panel of record forms (System, Channels, Policy), or
// nullptr for the pages that have one form only.
platform::PagePanel *FormPanelOf(int page);

// The page module's operations, called without arguments.
void ShowRecordOfPage(int page);
void ReadPageOfDevice(int page);
void ClearChangeMarksOf(int page);
// Group button 1's operation: the page's delete-all or factory reset.
void RunPageGroupAction(int page);
// Whether group button 1 restores the factory records (the fixed-record
// pages System, Channels, Commands and Policy) rather than emptying them.
bool ResetsToFactory(int page);

// Member 1 or 2 of the page's group-button set.
platform::ImageCanvas *GroupButtonOf(int page, int index);

// The pages whose names can be searched: SM users, ME users, Recipients and
// Schedule.
bool HasNameSearch(int page);

// The page button's faces: 'N' normal, 'O' pointer over, 'S' selected.
const QPixmap *PageButtonFace(int page, char face);
// The page button's prompt in the current language.
QString PageButtonPrompt(int page);

// Whether a page button shows its page's selected face; a face that did not
// load counts as no face at all.
bool ShowsSelectedFace(const platform::ImageCanvas *button, int page);

// The colour of the main window's background, which the mark bars show when
// they carry no mark.
QColor WindowBackground();

} // namespace pages
