#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The Recipients of the device's notifications page's part of the main window: its controls, their
// accessors and their event handlers. Recipients of the device's notifications.
class RecipientsPage {
public:
    platform::ListBox *RecipientsListbox() const { return m_RecipientsListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateRecipientsPageControls(QWidget *page);

private:
    platform::ListBox *m_RecipientsListbox = nullptr;
};
