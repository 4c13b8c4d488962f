#pragma once

#include "corvane/records/RecordLines.h"

class QWidget;

namespace platform {
class ImageCanvas;
class ListBox;
} // namespace platform

// The configuration being edited: the ten page lists, each with its selected
// row, held here below the windows. Reading, writing, comparing and moving a
// configuration reach the lists directly, with or without a main window; the
// main window's pages take their list over when they are built and show it.
namespace MainModule {

// The page list of page index 0..9 in the page order SURYHCPMFT, with the
// page's columns; made, empty, the first time it is reached. nullptr outside
// the ten pages.
platform::ListBox *PageListbox(int page);

// The selected row of each page in page order: the row whose record the
// page's edit pane shows, -1 for none. Each page module's SelectedRow is its
// page's entry.
extern int SelectedRows[PageCount];

// Sorts a page list ascending by column 0 (the record ID), so its rows come
// in record-number order; selects no row. An empty list is not touched.
void SortListByRecordId(platform::ListBox *list);

// SortListByRecordId under the name the template's sorting calls it by.
inline void SortAndSelectFirstRow(platform::ListBox *list) { SortListByRecordId(list); }

// The first row whose column 1 (the name) is empty, -1 when there is none.
int FirstRowWithEmptyName(const platform::ListBox *list);

// The first row whose column 1 is empty and whose record the model has (no
// row tag "z"), -1 when there is none: where a new record goes.
int FirstFreeRow(const platform::ListBox *list);

// What the configuration layer tells the window that shows it, and asks of
// it. Without such a window nothing is told, and the answers are those of a
// window that shows every enabled page.
class ConfigurationWindow {
public:
    virtual ~ConfigurationWindow() = default;

    // The configuration became modified or not modified.
    virtual void ConfigurationModifiedChanged(bool modified) = 0;
    // A configuration was loaded and the page buttons' enabled states set
    // for it: the window lays its page buttons out anew.
    virtual void PageButtonsChanged() = 0;
    // The configuration was saved to the file LastFolder names.
    virtual void ConfigurationFileSaved() = 0;

    // The page button of a page, nullptr for none.
    virtual platform::ImageCanvas *PageButton(int page) const = 0;
    // Whether the minutes popup of the web link's maximum interval is enabled
    // in itself, which decides the default of that interval.
    virtual bool PolicyWebMaxMinutesEnabled() const = 0;
    // The window that the configuration layer's dialogs and messages belong to.
    virtual QWidget *DialogParent() const = 0;
};

// The window that shows the configuration; nullptr while there is none. The
// window registers itself when it is made and withdraws when it goes.
ConfigurationWindow *ShownIn();
void SetShownIn(ConfigurationWindow *window);

// The parent for the configuration layer's dialogs: the showing window's
// choice, nullptr without one.
QWidget *DialogParent();

// Empties the ten lists and puts the selected rows back to -1.
void ResetPageListsForTests();

} // namespace MainModule
