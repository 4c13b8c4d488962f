#pragma once

#include <QMainWindow>

#include "corvane/pages/smusers/SMUsersPage.h"
#include "corvane/pages/meusers/MEUsersPage.h"
#include "corvane/pages/recipients/RecipientsPage.h"
#include "corvane/pages/system/SystemPage.h"
#include "corvane/pages/channels/ChannelsPage.h"
#include "corvane/pages/commands/CommandsPage.h"
#include "corvane/pages/policy/PolicyPage.h"
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"
#include "corvane/pages/forwarding/ForwardingPage.h"
#include "corvane/pages/schedule/SchedulePage.h"

class QProgressBar;
class QSerialPort;
class QTimer;

namespace platform {
class PagePanel;
}

namespace platform {
class ListBox;
}

// The configuration program's main window. The configuration being edited
// lives in its ten page lists.
class WindowMain : public QMainWindow,
                   public SMUsersPage,
                   public MEUsersPage,
                   public RecipientsPage,
                   public SystemPage,
                   public ChannelsPage,
                   public CommandsPage,
                   public PolicyPage,
                   public InteractiveSmsPage,
                   public ForwardingPage,
                   public SchedulePage {
    Q_OBJECT
public:
    WindowMain();
    ~WindowMain() override;

    // The page list of page index 0..9 in the page order SURYHCPMFT.
    platform::ListBox *PageListbox(int page) const;
    platform::ListBox *ListboxClone() const { return m_listboxClone; }

    // The serial port through which the program talks to a device, and the
    // reply time-out timer of the serial exchange.
    QSerialPort *SerialMain() const { return m_serialMain; }
    QTimer *TimerCOM() const { return m_timerCOM; }
    // The progress bar beside the page buttons (page clears and reads).
    QProgressBar *ProgressBarGroups() const { return m_progressBarGroups; }

    // The panel of the ten pages; page i belongs to page button i.
    platform::PagePanel *PagePanelGroups() const { return m_pagePanelGroups; }

private:
    platform::ListBox *m_listboxClone = nullptr;
    platform::PagePanel *m_pagePanelGroups = nullptr;
    QSerialPort *m_serialMain = nullptr;
    QTimer *m_timerCOM = nullptr;
    QProgressBar *m_progressBarGroups = nullptr;
};

// The one main window, created on the first call.
WindowMain *WindowMainInstance();
// True while a main window exists (tests and the close sequence).
bool HasWindowMain();
