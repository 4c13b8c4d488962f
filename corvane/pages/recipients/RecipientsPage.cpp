#include "corvane/pages/recipients/RecipientsPage.h"

#include "platform/ListBox.h"

void RecipientsPage::CreateRecipientsPageControls(QWidget *page)
{
    m_RecipientsListbox = new platform::ListBox(10, page);
}
