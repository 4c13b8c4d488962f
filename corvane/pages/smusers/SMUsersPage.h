#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The SM users page's part of the main window: its controls, their
// accessors and their event handlers. SM users: the users stored on the SIM.
class SMUsersPage {
public:
    platform::ListBox *SMUsersListbox() const { return m_SMUsersListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateSMUsersPageControls(QWidget *page);

private:
    platform::ListBox *m_SMUsersListbox = nullptr;
};
