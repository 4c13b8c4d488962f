#pragma once

#include <QMainWindow>
#include <array>

class QSerialPort;
class QTimer;

namespace platform {
class ListBox;
}

// The configuration program's main window. The configuration being edited
// lives in its ten page lists.
class WindowMain : public QMainWindow {
    Q_OBJECT
public:
    WindowMain();
    ~WindowMain() override;

    platform::ListBox *SMUsersListbox() const { return m_pageLists[0]; }
    platform::ListBox *MEUsersListbox() const { return m_pageLists[1]; }
    platform::ListBox *RecipientsListbox() const { return m_pageLists[2]; }
    platform::ListBox *SystemListbox() const { return m_pageLists[3]; }
    platform::ListBox *ChannelsListbox() const { return m_pageLists[4]; }
    platform::ListBox *CommandsListbox() const { return m_pageLists[5]; }
    platform::ListBox *PolicyListbox() const { return m_pageLists[6]; }
    platform::ListBox *InteractiveSmsListbox() const { return m_pageLists[7]; }
    platform::ListBox *ForwardingListbox() const { return m_pageLists[8]; }
    platform::ListBox *ScheduleListbox() const { return m_pageLists[9]; }
    // The page list of page index 0..9 in the page order SURYHCPMFT.
    platform::ListBox *PageListbox(int page) const { return m_pageLists.at(page); }
    platform::ListBox *ListboxClone() const { return m_listboxClone; }

    // The serial port through which the program talks to a device, and the
    // reply time-out timer of the serial exchange.
    QSerialPort *SerialMain() const { return m_serialMain; }
    QTimer *TimerCOM() const { return m_timerCOM; }

private:
    std::array<platform::ListBox *, 10> m_pageLists{};
    platform::ListBox *m_listboxClone = nullptr;
    QSerialPort *m_serialMain = nullptr;
    QTimer *m_timerCOM = nullptr;
};

// The one main window, created on the first call.
WindowMain *WindowMainInstance();
// True while a main window exists (tests and the close sequence).
bool HasWindowMain();
