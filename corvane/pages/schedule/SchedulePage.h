#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The Schedule page's part of the main window: its controls, their
// accessors and their event handlers. Schedule: timed actions.
class SchedulePage {
public:
    platform::ListBox *ScheduleListbox() const { return m_ScheduleListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateSchedulePageControls(QWidget *page);

private:
    platform::ListBox *m_ScheduleListbox = nullptr;
};
