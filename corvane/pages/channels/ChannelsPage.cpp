#include "corvane/pages/channels/ChannelsPage.h"

#include "platform/ListBox.h"

void ChannelsPage::CreateChannelsPageControls(QWidget *page)
{
    m_ChannelsListbox = new platform::ListBox(15, page);
}
