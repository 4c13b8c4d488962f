#pragma once

#include "corvane/records/PageListStore.h"

class WindowMain;

// The main window's side of the configuration's page lists: it registers the
// window as the one that shows the configuration, acts on what the
// configuration layer tells it (the modified mark of the title, the page
// buttons laid out anew, the saved file's name in the title) and answers what
// the layer asks of it. When the window goes, the page lists it
// showed are handed back to the store, emptied: a new window starts empty.
class WindowPageLists : public MainModule::ConfigurationWindow {
public:
    explicit WindowPageLists(WindowMain *window);
    ~WindowPageLists() override;
    WindowPageLists(const WindowPageLists &) = delete;
    WindowPageLists &operator=(const WindowPageLists &) = delete;

    void ConfigurationModifiedChanged(bool modified) override;
    void PageButtonsChanged() override;
    void ConfigurationFileSaved() override;
    platform::ImageCanvas *PageButton(int page) const override;
    bool PolicyWebMaxMinutesEnabled() const override;
    QWidget *DialogParent() const override;

private:
    WindowMain *m_window;
};

// The list helpers the window's code calls by their short names.
using MainModule::FirstRowWithEmptyName;
using MainModule::SortAndSelectFirstRow;
using MainModule::SortListByRecordId;
