#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The Interactive SMS texts page's part of the main window: its controls, their
// accessors and their event handlers. Interactive SMS texts.
class InteractiveSmsPage {
public:
    platform::ListBox *InteractiveSmsListbox() const { return m_InteractiveSmsListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateInteractiveSmsPageControls(QWidget *page);

private:
    platform::ListBox *m_InteractiveSmsListbox = nullptr;
};
