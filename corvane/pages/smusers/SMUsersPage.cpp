#include "corvane/pages/smusers/SMUsersPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

void SMUsersPage::CreateSMUsersPageControls(QWidget *page)
{
    pages::Router<SMUsersPage> route(this, m_events);

    // List pane
    m_CanvasButtonGroupSMUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasButtonGroupSMUsersClass());
    PAGE_ROUTE_MOUSE(CanvasButtonGroupSMUsers);
    m_SMUsersListbox = pages::MakeListbox(page, "SMUsersListbox", 3);
    pages::LayOutRecordList(m_SMUsersListbox, 0);
    PAGE_ROUTE_LIST(SMUsersListbox);
    m_LblGroupSMUserPrompt = pages::MakeListPrompt(m_SMUsersListbox, "LblGroupSMUserPrompt");
    m_CanvasEditSMUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasEditSMUsersClass());
    PAGE_ROUTE_MOUSE(CanvasEditSMUsers);

    // Record form
    m_LblGroupSMUserPrompt1 = pages::Make<QLabel>(page, "LblGroupSMUserPrompt1");
    PAGE_ROUTE(LblGroupSMUserPrompt1, Open);
    m_CanvasSMUsersIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasSMUsersIconClass());
    m_LblSMUserIndex = pages::Make<QLabel>(page, "LblSMUserIndex");
    m_LblSMUsersEditName = pages::Make<QLabel>(page, "LblSMUsersEditName");
    PAGE_ROUTE(LblSMUsersEditName, Open);
    m_TFSMUsersEditName = pages::Make<QLineEdit>(page, "TFSMUsersEditName");
    PAGE_ROUTE_FIELD(TFSMUsersEditName);
    m_LblSMUsersEditNumber = pages::Make<QLabel>(page, "LblSMUsersEditNumber");
    PAGE_ROUTE(LblSMUsersEditNumber, Open);
    m_TFSMUsersEditNumber = pages::Make<QLineEdit>(page, "TFSMUsersEditNumber");
    PAGE_ROUTE_FIELD(TFSMUsersEditNumber);
    m_LblSMUsersDescription = pages::Make<QLabel>(page, "LblSMUsersDescription");
    PAGE_ROUTE(LblSMUsersDescription, Open);
}

void SMUsersPage::OpenSMUsersPageControls()
{
    m_events.RunOpenEvents();
}
