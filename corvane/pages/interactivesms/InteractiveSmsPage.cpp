#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

#include "platform/ListBox.h"

void InteractiveSmsPage::CreateInteractiveSmsPageControls(QWidget *page)
{
    m_InteractiveSmsListbox = new platform::ListBox(2, page);
}
