#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The SMS forwarding rules page's part of the main window: its controls, their
// accessors and their event handlers. SMS forwarding rules.
class ForwardingPage {
public:
    platform::ListBox *ForwardingListbox() const { return m_ForwardingListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateForwardingPageControls(QWidget *page);

private:
    platform::ListBox *m_ForwardingListbox = nullptr;
};
