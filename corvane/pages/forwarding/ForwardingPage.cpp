#include "corvane/pages/forwarding/ForwardingPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

void ForwardingPage::CreateForwardingPageControls(QWidget *page)
{
    pages::Router<ForwardingPage> route(this, m_events);

    // Heading
    m_LblGroupForwardingPrompt1 = pages::Make<QLabel>(page, "LblGroupForwardingPrompt1");
    PAGE_ROUTE(LblGroupForwardingPrompt1, Open);
    m_CanvasFarwardingIcon = pages::Make<platform::ImageCanvas>(page, "CanvasFarwardingIcon");
    m_LblForwardingIndex = pages::Make<QLabel>(page, "LblForwardingIndex");

    // Record form
    m_LblFarwardingEditRecipient = pages::Make<QLabel>(page, "LblFarwardingEditRecipient");
    PAGE_ROUTE(LblFarwardingEditRecipient, Open);
    m_TFFarwardingEditRecipient = pages::Make<QLineEdit>(page, "TFFarwardingEditRecipient");
    PAGE_ROUTE_FIELD(TFFarwardingEditRecipient);
    m_LblForwardingEditSender = pages::Make<QLabel>(page, "LblForwardingEditSender");
    PAGE_ROUTE(LblForwardingEditSender, Open);
    m_TFForwardingEditSender = pages::Make<QLineEdit>(page, "TFForwardingEditSender");
    PAGE_ROUTE_FIELD(TFForwardingEditSender);
    m_RBForwardingEditOpAND = pages::Make<QRadioButton>(page, "RBForwardingEditOpAND");
    PAGE_ROUTE_CHOICE(RBForwardingEditOpAND);
    m_RBForwardingEditOpOR = pages::Make<QRadioButton>(page, "RBForwardingEditOpOR");
    PAGE_ROUTE_CHOICE(RBForwardingEditOpOR);
    // The two operators exclude each other.
    auto *const operators = new QButtonGroup(page);
    operators->addButton(m_RBForwardingEditOpAND);
    operators->addButton(m_RBForwardingEditOpOR);
    m_LblForwardingEditKeyword = pages::MakeSet<QLabel>(page, "LblForwardingEditKeyword", 0, 4);
    PAGE_ROUTE(LblForwardingEditKeyword, Open);
    m_TFForwardingEditKeyword = pages::MakeSet<QLineEdit>(page, "TFForwardingEditKeyword", 0, 4);
    PAGE_ROUTE_FIELD(TFForwardingEditKeyword);
    m_LblForwardingDescription = pages::Make<QLabel>(page, "LblForwardingDescription");
    PAGE_ROUTE(LblForwardingDescription, Open);

    // List pane
    m_CanvasGroupsForwarding = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsForwardingClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsForwarding);
    m_ForwardingListbox = pages::MakeListbox(page, "ForwardingListbox", 9);
    pages::LayOutRecordList(m_ForwardingListbox, 8);
    PAGE_ROUTE_LIST(ForwardingListbox);
    m_LblGroupForwardingPrompt = pages::MakeListPrompt(m_ForwardingListbox, "LblGroupForwardingPrompt");
    m_CanvasEditForwarding = imagebuttons::MakeSet(page, imagebuttons::CanvasEditForwardingClass());
    PAGE_ROUTE_MOUSE(CanvasEditForwarding);
}

void ForwardingPage::OpenForwardingPageControls()
{
    m_events.RunOpenEvents();
}
