#include "corvane/pages/system/SystemOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"

namespace ModuleSystem {

void ShowSystemRecord()
{
    pages::ShowSelectedRecordId(pages::SystemPageIndex);
    // The Twitter record is neither shown as a QR code nor restored alone.
    WindowMain *window = WindowMainInstance();
    const bool twitter = window->SystemListbox()->Cell(SelectedRow, 0) == QLatin1String("Y006");
    if (platform::ImageCanvas *qr = window->CanvasGroupsSystems(2))
        qr->setVisible(!twitter);
    if (platform::ImageCanvas *restore = window->CanvasEditSystem(1))
        restore->setVisible(!twitter);
}

void ReadSystemPage() { pages::ReadPageFromDevice(pages::SystemPageIndex); }

void ResetSystemPage() { pages::ResetPageToFactory(pages::SystemPageIndex, &WriteDefaultSystemRecord); }

bool WriteDefaultSystemRecord(int row) { return pages::WriteFactoryRecord(pages::SystemPageIndex, row); }

void ClearSystemChangeMarks() { pages::ClearChangeMarksOfPage(pages::SystemPageIndex); }

} // namespace ModuleSystem
