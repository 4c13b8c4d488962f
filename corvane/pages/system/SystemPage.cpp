#include "corvane/pages/system/SystemPage.h"

#include "platform/ListBox.h"

void SystemPage::CreateSystemPageControls(QWidget *page)
{
    m_SystemListbox = new platform::ListBox(8, page);
}
