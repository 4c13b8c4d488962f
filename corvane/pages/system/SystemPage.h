#pragma once

class QWidget;

namespace platform {
class ListBox;
}

// The System page's part of the main window: its controls, their
// accessors and their event handlers. System: the device, APN, SMTP, POP3, remote trace, Twitter and IFTTT records.
class SystemPage {
public:
    platform::ListBox *SystemListbox() const { return m_SystemListbox; }

protected:
    // Creates the page's controls on its panel of the page area.
    void CreateSystemPageControls(QWidget *page);

private:
    platform::ListBox *m_SystemListbox = nullptr;
};
