#include "corvane/pages/smusers/SMUsersPage.h"

#include "platform/ListBox.h"

void SMUsersPage::CreateSMUsersPageControls(QWidget *page)
{
    m_SMUsersListbox = new platform::ListBox(3, page);
}
