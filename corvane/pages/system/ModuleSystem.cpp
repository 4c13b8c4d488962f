#include "corvane/pages/system/ModuleSystem.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QLineEdit>

namespace ModuleSystem {

int SelectedRow = -1;

namespace {

const QLatin1String TwitterRecord("Y006");

QString SelectedRecordId()
{
    platform::ListBox *list = WindowMainInstance()->SystemListbox();
    return SelectedRow >= 0 && SelectedRow < list->RowCount() ? list->Cell(SelectedRow, 0) : QString();
}

// The fields the pane shows as they stand in the row: those of the Twitter
// record; the other records' cells pass through unchanged.
pages::RecordPage Page(const QString &recordId)
{
    WindowMain *w = WindowMainInstance();
    pages::RecordPage page{w->SystemListbox(), &SelectedRow, w->LblSystemIndex(), {}};
    if (recordId == TwitterRecord)
        page.fields = {pages::TextField(2, w->TFSystemTwitterEditAccount()),
                       pages::TextField(3, w->TFSystemTwitterEditUserName()),
                       pages::TextField(4, w->TFSystemTwitterEditShortCode())};
    return page;
}

} // namespace

int SystemFormOfRecord(const QString &recordId)
{
    static const QStringList ids = {"Y001", "Y002", "Y003", "Y004", "Y005", "Y006"};
    const int form = static_cast<int>(ids.indexOf(recordId)) + 1;
    if (form > 0)
        return form;
    if (recordId == QLatin1String("Y007"))
        return MainModule::FirmwareAtLeast(5) ? 8 : 7;
    return 0;
}

void ShowSystemRecord()
{
    WindowMain *w = WindowMainInstance();
    const QString id = SelectedRecordId();
    if (id.isEmpty())
        return;
    const bool twitter = id == TwitterRecord;
    w->CanvasEditSystem(1)->setVisible(!twitter);
    w->CanvasGroupsSystems(2)->setVisible(!twitter);
    const int form = SystemFormOfRecord(id);
    if (form == 0)
        return;
    w->PagePanelSystem()->SetValue(form);
    pages::ShowRowRecord(Page(id));
}

void WriteSystemRecord() { pages::WriteRowRecord(Page(SelectedRecordId()), SelectedRow, false); }

bool WriteDefaultSystemRecord(int row)
{
    return pages::WriteFactoryRecord(WindowMainInstance()->SystemListbox(), row, MainModule::LoadDefaultSystem);
}

bool ValidateEditSystemDevice() { return true; }
bool ValidateEditSystemAPN() { return true; }
bool ValidateEditSystemSMTP() { return true; }
bool ValidateEditSystemPOP3() { return true; }

bool ValidateEditSystemTWITTER()
{
    WindowMain *w = WindowMainInstance();
    platform::ListBox *list = w->SystemListbox();
    if (SelectedRow >= 0 && SelectedRow < list->RowCount() && list->Cell(SelectedRow, 3) == QLatin1String("1"))
        return true;
    return !w->TFSystemTwitterEditAccount()->text().isEmpty() && !w->TFSystemTwitterEditShortCode()->text().isEmpty();
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSystem
