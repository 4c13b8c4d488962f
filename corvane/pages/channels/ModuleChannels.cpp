#include "corvane/pages/channels/ModuleChannels.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

namespace ModuleChannels {

int &SelectedRow = MainModule::SelectedRows[4];

namespace {

namespace K = ModuleDynamicConstant;
using platform::MessageBox;

platform::ListBox *List() { return MainModule::PageListbox(4); }

bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }

// The number of a Channels record ID ("H001" to "H024", letter case
// aside); 0 for any other text.
int ChannelNumber(const QString &recordId)
{
    if (recordId.size() != 4 || recordId.at(0).toUpper() != QLatin1Char('H'))
        return 0;
    for (int i = 1; i < 4; ++i) {
        if (!recordId.at(i).isDigit() || recordId.at(i).unicode() > 127)
            return 0;
    }
    const int n = recordId.mid(1).toInt();
    return n >= 1 && n <= 24 ? n : 0;
}

bool RelayTakesRecords() { return MainModule::ConnectionMode == 3 && MainModule::FirmwareAtLeast(5); }

// The row takes the record's cells after the ID; columns beyond stay.
void StoreWrittenRecord(int row, const QStringList &cells)
{
    ClearChannelsRowMark(row);
    for (int column = 1; column < cells.size(); ++column)
        List()->SetCell(row, column, cells.at(column));
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

// The factory records of all 24 IDs, whatever the open model carries: a
// row may hold a record its model lacks (from a file or a device). No model
// carries all of them; the Orvel and the Ilvar together do.
QHash<QString, QStringList> ChannelsFactoryRecords()
{
    platform::ListBox *list = List();
    QHash<QString, QStringList> records =
        pages::FactoryRowsOf(list, [](const QString &) { MainModule::LoadDefaultChannels(QStringLiteral("Ilvar")); });
    records.insert(
        pages::FactoryRowsOf(list, [](const QString &) { MainModule::LoadDefaultChannels(QStringLiteral("Orvel")); }));
    return records;
}

} // namespace

void InitSelectedChannelsRow() { SelectedRow = -1; }

int ChannelsFormOfRecord(const QString &recordId)
{
    const int n = ChannelNumber(recordId);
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
    default: return n >= 21 ? 6 : 0;
    }
}

QString ChannelsRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

void ClearChannelsRowMark(int row) { RecordExchange::ClearRowMark(List(), row, pages::ChannelsPageIndex); }

void ShowChannelsRecord()
{
    if (!IsRow(SelectedRow))
        return;
    switch (ChannelsFormOfRecord(List()->Cell(SelectedRow, 0))) {
    case DigitalInputsKind: ShowChannelsDigitalInputs(); break;
    case AnalogInputsKind: ShowChannelsAnalogInputs(); break;
    case CounterInputsKind: ShowChannelsCounterInputs(); break;
    case TimeCountersKind: ShowChannelsTimeCounters(); break;
    case PulseCountersKind: ShowChannelsPulseCounters(); break;
    case DigitalOutputsKind: ShowChannelsDigitalOutputs(); break;
    case BattTempKind: ShowChannelsBattTemp(); break;
    case GeofenceKind: ShowChannelsGeofence(); break;
    default: break;
    }
}

void WriteChannelsRecord()
{
    if (!IsRow(SelectedRow))
        return;
    const QString id = List()->Cell(SelectedRow, 0);
    // A row of a record the model lacks has no form to write from.
    if (ChannelsFormOfRecord(id) == 0) {
        platform::Beep();
        MessageBox::Show(K::KInfoRecordNotOnModel(MainModule::Language), MessageBox::OkOnly, MainModule::AppTitle,
                         MessageBox::Warning, WindowMainInstance());
        return;
    }
    platform::Beep();
    if (MessageBox::Show(K::KAreYouSure(QString()), MessageBox::YesNo, MainModule::AppTitle, MessageBox::Question,
                         WindowMainInstance())
        != MessageBox::Yes)
        return;
    switch (ChannelsFormOfRecord(id)) {
    case DigitalInputsKind: WriteChannelsDigitalInputs(); break;
    case AnalogInputsKind: WriteChannelsAnalogInputs(); break;
    case CounterInputsKind: WriteChannelsCounterInputs(); break;
    case TimeCountersKind: WriteChannelsTimeCounters(); break;
    case PulseCountersKind: WriteChannelsPulseCounters(); break;
    case DigitalOutputsKind: WriteChannelsDigitalOutputs(); break;
    case BattTempKind: WriteChannelsBattTemp(); break;
    case GeofenceKind: WriteChannelsGeofence(); break;
    default: break;
    }
}

void SendChannelsRecord(const QStringList &cells)
{
    // The exchange lets the window work while it waits: the record goes back
    // to the row it came from, wherever the selection is by then.
    const int row = SelectedRow;
    if (!IsRow(row) || cells.isEmpty())
        return;
    // The relay gets the fields escaped as the device does: unescaped, a
    // comma or a double quote would shift the record's fields.
    if (!RecordExchange::SendRecord(cells))
        return;
    StoreWrittenRecord(row, cells);
}

bool WriteDefaultChannelsRecord(int row)
{
    if (!IsRow(row))
        return true;
    const QString id = List()->Cell(row, 0);
    if (ChannelNumber(id) == 0)
        return true;
    const QHash<QString, QStringList> factory = ChannelsFactoryRecords();
    const auto found = factory.constFind(id.toUpper());
    if (found == factory.constEnd())
        return true;
    QStringList cells = found->mid(0, MainModule::RecordFieldCount(id));
    cells[0] = id;
    if (RelayTakesRecords()) {
        if (RelayCommand(QStringLiteral("write=\"") + id + QLatin1Char('"')) != 0)
            return false;
    } else if (MainModule::ConnectionMode == 2) {
        if (!RecordExchange::SendRecord(cells))
            return false;
    }
    StoreWrittenRecord(row, cells);
    return true;
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleChannels
