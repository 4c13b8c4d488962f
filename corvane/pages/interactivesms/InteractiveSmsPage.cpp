#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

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
    m_CanvasGroupsInteractiveSMS = pages::MakeSet<platform::ImageCanvas>(page, "CanvasGroupsInteractiveSMS", 1, 2);
    PAGE_ROUTE_MOUSE(CanvasGroupsInteractiveSMS);
    m_InteractiveSmsListbox = pages::MakeListbox(page, "InteractiveSmsListbox", 2);
    PAGE_ROUTE_LIST(InteractiveSmsListbox);
    m_LblGroupInteractiveSmsPrompt = pages::MakeListPrompt(m_InteractiveSmsListbox, "LblGroupInteractiveSmsPrompt");
    m_CanvasEditInteractiveSms = pages::MakeSet<platform::ImageCanvas>(page, "CanvasEditInteractiveSms", 1, 3);
    PAGE_ROUTE_MOUSE(CanvasEditInteractiveSms);
}

void InteractiveSmsPage::OpenInteractiveSmsPageControls()
{
    m_events.RunOpenEvents();
}
