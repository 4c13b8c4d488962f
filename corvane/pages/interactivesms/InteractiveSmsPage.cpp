#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

void InteractiveSmsPage::CreateInteractiveSmsPageControls(QWidget *page)
{
    pages::Router<InteractiveSmsPage> route(this, m_events);

    // Heading
    m_LblGroupInteractiveSmsPrompt1 = pages::Make<QLabel>(page, "LblGroupInteractiveSmsPrompt1");
    PAGE_ROUTE(LblGroupInteractiveSmsPrompt1, Open);
    m_CanvasInteractiveSmsIcon = pages::Make<platform::ImageCanvas>(page, "CanvasInteractiveSmsIcon");
    m_LblInteractiveSmsIndex = pages::Make<QLabel>(page, "LblInteractiveSmsIndex");

    // Record form
    m_LblInteractiveSmsEditSmsText = pages::Make<QLabel>(page, "LblInteractiveSmsEditSmsText");
    PAGE_ROUTE(LblInteractiveSmsEditSmsText, Open);
    m_TFInteractiveSmsEditSmsText = pages::Make<QLineEdit>(page, "TFInteractiveSmsEditSmsText");
    PAGE_ROUTE_FIELD(TFInteractiveSmsEditSmsText);
    m_LblInteractiveSmsDescription = pages::Make<QLabel>(page, "LblInteractiveSmsDescription");
    PAGE_ROUTE(LblInteractiveSmsDescription, Open);

    // List pane
    m_CanvasGroupsInteractiveSMS = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsInteractiveSMSClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsInteractiveSMS);
    m_InteractiveSmsListbox = pages::MakeListbox(page, "InteractiveSmsListbox", 2);
    pages::LayOutRecordList(m_InteractiveSmsListbox, 7);
    PAGE_ROUTE_LIST(InteractiveSmsListbox);
    m_LblGroupInteractiveSmsPrompt = pages::MakeListPrompt(m_InteractiveSmsListbox, "LblGroupInteractiveSmsPrompt");
    m_CanvasEditInteractiveSms = imagebuttons::MakeSet(page, imagebuttons::CanvasEditInteractiveSmsClass());
    PAGE_ROUTE_MOUSE(CanvasEditInteractiveSms);
}

void InteractiveSmsPage::OpenInteractiveSmsPageControls()
{
    m_events.RunOpenEvents();
}
