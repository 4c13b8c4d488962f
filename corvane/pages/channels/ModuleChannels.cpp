#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

namespace ModuleChannels {

int SelectedRow = -1;

namespace {

// The records' cells pass through the pane unchanged until the forms show
// them.
pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->ChannelsListbox(), &SelectedRow, w->LblChannelsIndex(), {}};
}

} // namespace

int ChannelsFormOfRecord(const QString &recordId)
{
    if (recordId.size() != 4 || !recordId.startsWith(QLatin1Char('H')))
        return 0;
    bool number = false;
    const int n = recordId.mid(1).toInt(&number);
    if (!number)
        return 0;
    if (n >= 1 && n <= 9)
        return 1;
    switch (n) {
    case 10:
    case 13: return 7;
    case 11:
    case 12: return 2;
    case 14:
    case 15: return 3;
    case 16:
    case 17: return 4;
    case 18:
    case 19: return 5;
    case 20: return 8;
    default: return n >= 21 && n <= 24 ? 6 : 0;
    }
}

void ShowChannelsRecord()
{
    WindowMain *w = WindowMainInstance();
    platform::ListBox *list = w->ChannelsListbox();
    if (SelectedRow < 0 || SelectedRow >= list->RowCount())
        return;
    w->PagePanelChannels()->SetValue(ChannelsFormOfRecord(list->Cell(SelectedRow, 0)));
    pages::ShowRowRecord(Page());
}

void WriteChannelsRecord() { pages::WriteRowRecord(Page(), SelectedRow, false); }

bool WriteDefaultChannelsRecord(int row)
{
    return pages::WriteFactoryRecord(WindowMainInstance()->ChannelsListbox(), row, MainModule::LoadDefaultChannels);
}

bool ValidateEditChannelsDigitalInputs() { return true; }
bool ValidateEditChannelsAnalogInputs() { return true; }
bool ValidateEditChannelsCounterInputs() { return true; }
bool ValidateEditChannelsTimeCounters() { return true; }
bool ValidateEditChannelsPulseCounters() { return true; }
bool ValidateEditChannelsDigitalOutputs() { return true; }
bool ValidateEditChannelsBattTemp() { return true; }

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleChannels
