#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The Commands page's part of the main window: its controls, their
// accessors and their event handlers. Commands: SMS keywords, DTMF codes and AT texts.
class CommandsPage {
public:
    platform::ListBox *CommandsListbox() const { return m_CommandsListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateCommandsPageControls(QWidget *page);

private:
    platform::ListBox *m_CommandsListbox = nullptr;
};
