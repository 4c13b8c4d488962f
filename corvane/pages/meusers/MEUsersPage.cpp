#include "corvane/pages/meusers/MEUsersPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

void MEUsersPage::CreateMEUsersPageControls(QWidget *page)
{
    pages::Router<MEUsersPage> route(this, m_events);

    // List pane
    m_CanvasGroupsMEUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsMEUsersClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsMEUsers);
    m_MEUsersListbox = pages::MakeListbox(page, "MEUsersListbox", 11);
    pages::LayOutRecordList(m_MEUsersListbox, 1);
    PAGE_ROUTE_LIST(MEUsersListbox);
    m_LblGroupMEUserPrompt = pages::MakeListPrompt(m_MEUsersListbox, "LblGroupMEUserPrompt");
    m_CanvasEditMEUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasEditMEUsersClass());
    PAGE_ROUTE_MOUSE(CanvasEditMEUsers);

    // Record form
    m_LblGroupMEUserPrompt1 = pages::Make<QLabel>(page, "LblGroupMEUserPrompt1");
    PAGE_ROUTE(LblGroupMEUserPrompt1, Open);
    m_CanvasMEUsersIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasMEUsersIconClass());
    m_LblMEUserIndex = pages::Make<QLabel>(page, "LblMEUserIndex");
    PAGE_ROUTE(LblMEUserIndex, Open);
    m_LblMEUsersEditName = pages::Make<QLabel>(page, "LblMEUsersEditName");
    PAGE_ROUTE(LblMEUsersEditName, Open);
    m_TFMEUsersEditName = pages::Make<QLineEdit>(page, "TFMEUsersEditName");
    PAGE_ROUTE_FIELD(TFMEUsersEditName);
    m_LblMEUsersEditNumber = pages::Make<QLabel>(page, "LblMEUsersEditNumber");
    PAGE_ROUTE(LblMEUsersEditNumber, Open);
    m_TFMEUsersEditNumber = pages::Make<QLineEdit>(page, "TFMEUsersEditNumber");
    PAGE_ROUTE_FIELD(TFMEUsersEditNumber);
    m_LblTicketsMEUsers = pages::Make<QLabel>(page, "LblTicketsMEUsers");
    PAGE_ROUTE(LblTicketsMEUsers, Open);
    m_LblTicketsSmsMEUsers = pages::Make<QLabel>(page, "LblTicketsSmsMEUsers");
    PAGE_ROUTE(LblTicketsSmsMEUsers, Open);
    m_CBTicketsMEUsers = pages::Make<QCheckBox>(page, "CBTicketsMEUsers");
    PAGE_ROUTE(CBTicketsMEUsers, Action);
    m_ComboTicketsMEUsers = pages::Make<QComboBox>(page, "ComboTicketsMEUsers");
    PAGE_ROUTE_POPUP(ComboTicketsMEUsers);
    m_ComboTicketsSmsMEUsers = pages::Make<QComboBox>(page, "ComboTicketsSmsMEUsers");
    PAGE_ROUTE_POPUP(ComboTicketsSmsMEUsers);
    m_LblStartMEUsers = pages::Make<QLabel>(page, "LblStartMEUsers");
    PAGE_ROUTE(LblStartMEUsers, Open);
    m_LblStartSmsMEUsers = pages::Make<QLabel>(page, "LblStartSmsMEUsers");
    PAGE_ROUTE(LblStartSmsMEUsers, Open);
    m_CBStartMEUsers = pages::Make<QCheckBox>(page, "CBStartMEUsers");
    PAGE_ROUTE(CBStartMEUsers, Action);
    m_TFStartMEUsers = pages::Make<QLineEdit>(page, "TFStartMEUsers");
    PAGE_ROUTE_MOUSE(TFStartMEUsers);
    PAGE_ROUTE(TFStartMEUsers, Open);
    PAGE_ROUTE(TFStartMEUsers, TextChange);
    PAGE_ROUTE(TFStartMEUsers, ConstructContextualMenu);
    m_ComboStartSmsMEUsers = pages::Make<QComboBox>(page, "ComboStartSmsMEUsers");
    PAGE_ROUTE_POPUP(ComboStartSmsMEUsers);
    m_LblExpiryMEUsers = pages::Make<QLabel>(page, "LblExpiryMEUsers");
    PAGE_ROUTE(LblExpiryMEUsers, Open);
    m_LblExpirySmsMEUsers = pages::Make<QLabel>(page, "LblExpirySmsMEUsers");
    PAGE_ROUTE(LblExpirySmsMEUsers, Open);
    m_CBExpiryMEUsers = pages::Make<QCheckBox>(page, "CBExpiryMEUsers");
    PAGE_ROUTE(CBExpiryMEUsers, Action);
    m_TFExpiryMEUsers = pages::Make<QLineEdit>(page, "TFExpiryMEUsers");
    PAGE_ROUTE_MOUSE(TFExpiryMEUsers);
    PAGE_ROUTE(TFExpiryMEUsers, Open);
    PAGE_ROUTE(TFExpiryMEUsers, TextChange);
    PAGE_ROUTE(TFExpiryMEUsers, ConstructContextualMenu);
    m_ComboExpirySmsMEUsers = pages::Make<QComboBox>(page, "ComboExpirySmsMEUsers");
    PAGE_ROUTE_POPUP(ComboExpirySmsMEUsers);
    m_LblMEUsersEmail = pages::Make<QLabel>(page, "LblMEUsersEmail");
    PAGE_ROUTE(LblMEUsersEmail, Open);
    m_TFMEUsersEmail = pages::Make<QLineEdit>(page, "TFMEUsersEmail");
    PAGE_ROUTE_FIELD(TFMEUsersEmail);
    m_LblMEUsersTwitter = pages::Make<QLabel>(page, "LblMEUsersTwitter");
    PAGE_ROUTE(LblMEUsersTwitter, Open);
    m_TFMEUsersTwitter = pages::Make<QLineEdit>(page, "TFMEUsersTwitter");
    PAGE_ROUTE_FIELD(TFMEUsersTwitter);
    m_LblMEUsersDescription = pages::Make<QLabel>(page, "LblMEUsersDescription");
    PAGE_ROUTE(LblMEUsersDescription, Open);
}

void MEUsersPage::OpenMEUsersPageControls()
{
    m_events.RunOpenEvents();
}
