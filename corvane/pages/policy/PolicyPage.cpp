#include "corvane/pages/policy/PolicyPage.h"

#include "platform/ListBox.h"

void PolicyPage::CreatePolicyPageControls(QWidget *page)
{
    m_PolicyListbox = new platform::ListBox(14, page);
}
