#include "corvane/pages/commands/CommandsPage.h"

#include "platform/ListBox.h"

void CommandsPage::CreateCommandsPageControls(QWidget *page)
{
    m_CommandsListbox = new platform::ListBox(6, page);
}
