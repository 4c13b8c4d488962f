#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The ME users page's part of the main window: its controls, their
// accessors and their event handlers. ME users: the users stored in the device's memory.
class MEUsersPage {
public:
    platform::ListBox *MEUsersListbox() const { return m_MEUsersListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateMEUsersPageControls(QWidget *page);

private:
    platform::ListBox *m_MEUsersListbox = nullptr;
};
