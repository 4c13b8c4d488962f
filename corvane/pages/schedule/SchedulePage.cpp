#include "corvane/pages/schedule/SchedulePage.h"

#include "platform/ListBox.h"

void SchedulePage::CreateSchedulePageControls(QWidget *page)
{
    m_ScheduleListbox = new platform::ListBox(6, page);
}
