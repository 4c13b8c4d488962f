/*
 * Owns the access to the page lists, their selected rows and the pointer to the window that shows
 * them. PageListbox makes a list on first use, and later calls return the same one until something
 * deletes it. The window pointer is only stored here, so a window has to withdraw with
 * SetShownIn(nullptr) before it goes, or ShownIn would return a dangling pointer.
 */
#include "corvane/records/PageListStore.h"

#include "platform/ListBox.h"

#include <QPointer>

namespace MainModule {

// Each page needs its own -1 here: an entry left out would start as 0, which is the first row and
// not "none".
int SelectedRows[PageCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

// Indexed by page, so the names must stay in the same order as the page letters.
const char *const ListNames[PageCount] = {
    "SMUsersListbox",        "MEUsersListbox",     "RecipientsListbox", "SystemListbox",  "ChannelsListbox",
    "CommandsListbox",       "PolicyListbox",      "InteractiveSmsListbox", "ForwardingListbox", "ScheduleListbox",
};

// A list goes only when something deletes it (a window that took it over
// and was destroyed without handing it back); the next reach makes it anew.
QPointer<platform::ListBox> &ListOf(int page)
{
    // QPointer turns null by itself when its list is deleted, which is how PageListbox notices
    // that it has to make a new one.
    static QPointer<platform::ListBox> lists[PageCount];
    return lists[page];
}

ConfigurationWindow *&Shown()
{
    static ConfigurationWindow *window = nullptr;
    return window;
}

bool IsAbsentRow(const platform::ListBox *list, int row) { return list->RowTag(row).toString() == QLatin1String("z"); }

} // namespace

platform::ListBox *PageListbox(int page)
{
    if (page < 0 || page >= PageCount)
        return nullptr;
    QPointer<platform::ListBox> &list = ListOf(page);
    if (!list) {
        list = new platform::ListBox(PageColumnCounts[page]);
        list->setObjectName(QLatin1String(ListNames[page]));
    }
    return list;
}

void SortListByRecordId(platform::ListBox *list)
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

// Rows tagged "z" are passed over. If row 0 is unnamed but tagged "z" and row 1 is unnamed without
// the tag, this gives 1 where FirstRowWithEmptyName gives 0.
int FirstFreeRow(const platform::ListBox *list)
{
    if (!list)
        return -1;
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 1).isEmpty() && !IsAbsentRow(list, row))
            return row;
    }
    return -1;
}

ConfigurationWindow *ShownIn() { return Shown(); }

void SetShownIn(ConfigurationWindow *window) { Shown() = window; }

QWidget *DialogParent() { return Shown() ? Shown()->DialogParent() : nullptr; }

void ResetPageListsForTests()
{
    for (int page = 0; page < PageCount; ++page) {
        // Goes through ListOf and not PageListbox, so a list that does not exist yet is not
        // created just to be emptied.
        if (platform::ListBox *list = ListOf(page))
            list->DeleteAllRows();
        SelectedRows[page] = -1;
    }
}

} // namespace MainModule
