#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The Policy page's part of the main window: its controls, their
// accessors and their event handlers. Policy: users, calls, SMS, the web link and logic rules.
class PolicyPage {
public:
    platform::ListBox *PolicyListbox() const { return m_PolicyListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreatePolicyPageControls(QWidget *page);

private:
    platform::ListBox *m_PolicyListbox = nullptr;
};
