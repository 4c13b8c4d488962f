#include "corvane/pages/meusers/MEUsersPage.h"

#include "platform/ListBox.h"

void MEUsersPage::CreateMEUsersPageControls(QWidget *page)
{
    m_MEUsersListbox = new platform::ListBox(11, page);
}
