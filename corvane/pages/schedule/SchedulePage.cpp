#include "corvane/pages/schedule/SchedulePage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

void SchedulePage::CreateSchedulePageControls(QWidget *page)
{
    pages::Router<SchedulePage> route(this, m_events);

    // Heading
    m_LblGroupSCHEDULEPrompt1 = pages::Make<QLabel>(page, "LblGroupSCHEDULEPrompt1");
    PAGE_ROUTE(LblGroupSCHEDULEPrompt1, Open);
    m_CanvasScheduleIcon = pages::Make<platform::ImageCanvas>(page, "CanvasScheduleIcon");
    m_LblScheduleIndex = pages::Make<QLabel>(page, "LblScheduleIndex");

    // Record form
    m_LblScheduleEditName = pages::Make<QLabel>(page, "LblScheduleEditName");
    PAGE_ROUTE(LblScheduleEditName, Open);
    m_TFScheduleEditName = pages::Make<QLineEdit>(page, "TFScheduleEditName");
    PAGE_ROUTE_FIELD(TFScheduleEditName);
    m_LblScheduleDateTime = pages::Make<QLabel>(page, "LblScheduleDateTime");
    PAGE_ROUTE(LblScheduleDateTime, Open);
    m_TFScheduleDateTime = pages::Make<QLineEdit>(page, "TFScheduleDateTime");
    PAGE_ROUTE_MOUSE(TFScheduleDateTime);
    PAGE_ROUTE(TFScheduleDateTime, Open);
    PAGE_ROUTE(TFScheduleDateTime, TextChange);
    PAGE_ROUTE(TFScheduleDateTime, ConstructContextualMenu);
    m_LblScheduleCondition = pages::Make<QLabel>(page, "LblScheduleCondition");
    PAGE_ROUTE(LblScheduleCondition, Open);
    m_ComboScheduleCondition = pages::Make<QComboBox>(page, "ComboScheduleCondition");
    PAGE_ROUTE_POPUP(ComboScheduleCondition);
    m_LblScheduleFrequency = pages::Make<QLabel>(page, "LblScheduleFrequency");
    PAGE_ROUTE(LblScheduleFrequency, Open);
    m_ComboScheduleFrequency = pages::Make<QComboBox>(page, "ComboScheduleFrequency");
    PAGE_ROUTE_POPUP(ComboScheduleFrequency);
    m_LblScheduleEditATCommand = pages::Make<QLabel>(page, "LblScheduleEditATCommand");
    PAGE_ROUTE(LblScheduleEditATCommand, Open);
    m_TextAreaScheduleEditATCommand = pages::Make<QPlainTextEdit>(page, "TextAreaScheduleEditATCommand");
    PAGE_ROUTE_FIELD(TextAreaScheduleEditATCommand);
    m_LblScheduleDescription = pages::Make<QLabel>(page, "LblScheduleDescription");
    PAGE_ROUTE(LblScheduleDescription, Open);
    m_ComboScheduleCommandAT = pages::Make<QComboBox>(page, "ComboScheduleCommandAT");
    PAGE_ROUTE(ComboScheduleCommandAT, Change);
    PAGE_ROUTE(ComboScheduleCommandAT, GotFocus);
    m_CanvasScheduleHelp = pages::Make<platform::ImageCanvas>(page, "CanvasScheduleHelp");
    PAGE_ROUTE_MOUSE(CanvasScheduleHelp);
    m_LblScheduleDateTimeCopy = pages::Make<QLabel>(page, "LblScheduleDateTimeCopy");

    // List pane
    m_CanvasGroupsSchedule = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsScheduleClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsSchedule);
    m_ScheduleListbox = pages::MakeListbox(page, "ScheduleListbox", 6);
    pages::LayOutRecordList(m_ScheduleListbox, 9);
    PAGE_ROUTE_LIST(ScheduleListbox);
    m_LblGroupSCHEDULEPrompt = pages::MakeListPrompt(m_ScheduleListbox, "LblGroupSCHEDULEPrompt");
    m_CanvasEditSchedule = imagebuttons::MakeSet(page, imagebuttons::CanvasEditScheduleClass());
    PAGE_ROUTE_MOUSE(CanvasEditSchedule);
}

void SchedulePage::OpenSchedulePageControls()
{
    m_events.RunOpenEvents();
}
