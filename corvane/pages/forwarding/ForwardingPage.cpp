#include "corvane/pages/forwarding/ForwardingPage.h"

#include "platform/ListBox.h"

void ForwardingPage::CreateForwardingPageControls(QWidget *page)
{
    m_ForwardingListbox = new platform::ListBox(9, page);
}
