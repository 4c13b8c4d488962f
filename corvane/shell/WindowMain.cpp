#include "corvane/shell/WindowMain.h"

#include "corvane/device/DeviceCommand.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QProgressBar>
#include <QSerialPort>
#include <QTimer>

namespace {

WindowMain *&mainWindow()
{
    static WindowMain *window = nullptr;
    return window;
}

} // namespace

WindowMain::WindowMain()
{
    // The window counts as the main window from the moment it exists.
    mainWindow() = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Corvane"));
    setFixedSize(1000, 660);

    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_pagePanelGroups = new platform::PagePanel(central);
    for (int page = 0; page < 10; ++page)
        m_pagePanelGroups->AppendPage();
    CreateSMUsersPageControls(m_pagePanelGroups->widget(0));
    CreateMEUsersPageControls(m_pagePanelGroups->widget(1));
    CreateRecipientsPageControls(m_pagePanelGroups->widget(2));
    CreateSystemPageControls(m_pagePanelGroups->widget(3));
    CreateChannelsPageControls(m_pagePanelGroups->widget(4));
    CreateCommandsPageControls(m_pagePanelGroups->widget(5));
    CreatePolicyPageControls(m_pagePanelGroups->widget(6));
    CreateInteractiveSmsPageControls(m_pagePanelGroups->widget(7));
    CreateForwardingPageControls(m_pagePanelGroups->widget(8));
    CreateSchedulePageControls(m_pagePanelGroups->widget(9));
    // The controls' open events run once every control exists.
    OpenSMUsersPageControls();
    OpenMEUsersPageControls();
    OpenRecipientsPageControls();
    OpenSystemPageControls();
    OpenChannelsPageControls();
    OpenCommandsPageControls();
    OpenPolicyPageControls();
    OpenInteractiveSmsPageControls();
    OpenForwardingPageControls();
    OpenSchedulePageControls();
    m_pagePanelGroups->hide();
    m_listboxClone = new platform::ListBox(1, central);
    m_listboxClone->hide();

    m_serialMain = new QSerialPort(this);
    m_timerCOM = new QTimer(this);
    m_timerCOM->setSingleShot(false);
    MainModule::ConfigureSerialControls(*m_serialMain, *m_timerCOM);
    m_progressBarGroups = new QProgressBar(central);
    m_progressBarGroups->hide();
}

platform::ListBox *WindowMain::PageListbox(int page) const
{
    switch (page) {
    case 0: return SMUsersListbox();
    case 1: return MEUsersListbox();
    case 2: return RecipientsListbox();
    case 3: return SystemListbox();
    case 4: return ChannelsListbox();
    case 5: return CommandsListbox();
    case 6: return PolicyListbox();
    case 7: return InteractiveSmsListbox();
    case 8: return ForwardingListbox();
    case 9: return ScheduleListbox();
    default: return nullptr;
    }
}

WindowMain::~WindowMain()
{
    if (mainWindow() == this)
        mainWindow() = nullptr;
}

WindowMain *WindowMainInstance()
{
    if (!mainWindow())
        new WindowMain;
    return mainWindow();
}

bool HasWindowMain() { return mainWindow() != nullptr; }
