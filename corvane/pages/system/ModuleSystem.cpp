#include "corvane/pages/system/ModuleSystem.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/system/SystemForms.h"
#include "corvane/pages/system/SystemRecords.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include <QLineEdit>

namespace ModuleSystem {

int &SelectedRow = MainModule::SelectedRows[3];

namespace {

namespace K = ModuleDynamicConstant;

const QLatin1String TwitterRecord("Y006");

platform::ListBox *List() { return MainModule::PageListbox(3); }

bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }

QString SelectedRecordId() { return IsRow(SelectedRow) ? List()->Cell(SelectedRow, 0) : QString(); }

// The write list goes to the device or the relay by the connection mode;
// true when it was taken or nothing had to be sent. A record without a relay
// write changes only its row in Remote mode.
bool SendSystemRecord(const QStringList &record, bool relayWrite)
{
    if (MainModule::ConnectionMode == 3 && !relayWrite)
        return true;
    // The relay gets the fields escaped as the device does: unescaped, a
    // comma or a double quote would split the record on the device.
    return RecordExchange::SendRecord(record);
}

// The taken record into its row: the mark cleared first, then the cells
// from 1 on (cell 0 stays), RowEditPending cleared, the configuration
// marked modified.
void ApplyRecord(int row, const QStringList &record)
{
    ClearSystemRowMark(row);
    for (int i = 1; i < record.size(); ++i)
        List()->SetCell(row, i, record.at(i));
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

// The record writer protocol for the form of the row SelectedRow.
bool WriteForm(const systemforms::Form &form, bool relayWrite)
{
    const int row = SelectedRow;
    if (!IsRow(row))
        return false;
    const QStringList record = systemforms::WriteList(form, List()->Cell(row, 0), List()->Cell(row, 1));
    if (!SendSystemRecord(record, relayWrite))
        return false;
    ApplyRecord(row, record);
    return true;
}

void ShowForm(const systemforms::Form &form)
{
    if (IsRow(SelectedRow))
        systemforms::Show(form, List(), SelectedRow);
    MainModule::RowEditPending = false;
}

} // namespace

int SystemFormOfRecord(const QString &recordId)
{
    return SystemRecords::FormOfRecord(recordId, MainModule::FirmwareAtLeast(5));
}

QString SystemRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

void ClearSystemRowMark(int row) { RecordExchange::ClearRowMark(List(), row, pages::SystemPageIndex); }

void ShowSystemRecord()
{
    const QString id = SelectedRecordId();
    const int form = SystemFormOfRecord(id);
    if (form == 0)
        return;
    WindowMain *w = WindowMainInstance();
    const bool twitter = id == TwitterRecord;
    w->CanvasGroupsSystems(2)->setVisible(!twitter);
    w->CanvasEditSystem(1)->setVisible(!twitter);
    switch (form) {
    case 1: ShowSystemDevice(); break;
    case 2: ShowSystemAPN(); break;
    case 3: ShowSystemSMTP(); break;
    case 4: ShowSystemPOP3(); break;
    case 5: ShowSystemRemoteTrace(); break;
    case 6: ShowSystemTwitter(); break;
    case 7: ShowSystemIFTTT(); break;
    case 8: ShowSystemIFTTTv500(); break;
    default: break;
    }
}

void WriteSystemRecord()
{
    const QString id = SelectedRecordId();
    if (id.isEmpty())
        return;
    if (!RecordExchange::AskAreYouSure()) {
        SetDefaultCursor();
        return;
    }
    SetWaitCursor();
    switch (SystemFormOfRecord(id)) {
    case 1: WriteSystemDevice(); break;
    case 2: WriteSystemAPN(); break;
    case 3: WriteSystemSMTP(); break;
    case 4: WriteSystemPOP3(); break;
    case 5: WriteSystemRemoteTrace(); break;
    case 6: WriteSystemTwitter(); break;
    case 7: WriteSystemIFTTT(); break;
    case 8: WriteSystemIFTTTv500(); break;
    default: break;
    }
    SetDefaultCursor();
}

bool WriteDefaultSystemRecord(int row)
{
    using namespace MainModule;
    if (!IsRow(row))
        return true;
    platform::ListBox *list = List();
    const QString id = list->Cell(row, 0);
    const bool keepsWebId = ConnectionMode == 2 || ConnectionMode == 3;
    QStringList record = SystemRecords::FactoryRecord(
        id, {Language, FirmwareVersion, keepsWebId ? list->Cell(row, 7) : QString(), FactoryDevicePassword()});
    if (record.isEmpty())
        return true;

    if (ConnectionMode == 2) {
        if (!RecordExchange::SendRecord(record))
            return false;
        // The device record is judged by the ID of its echo, as every record
        // is; the row then takes the WebID the device holds, which a device
        // that has none echoes empty.
        bool deviceRecord = false;
        const QString webId = SystemRecords::EchoedWebId(LastReply, &deviceRecord);
        if (id == QLatin1String("Y001")) {
            if (!deviceRecord) {
                RecordExchange::ShowDeviceRefusal();
                return false;
            }
            record[7] = webId;
        }
    } else if (ConnectionMode == 3 && FirmwareAtLeast(5)) {
        // The relay resets the record by its ID alone.
        if (RelayCommand(SystemRecords::RelayResetCommand(id)) != 0)
            return false;
    }
    ApplyRecord(row, record);
    return true;
}

void ShowSystemDevice() { ShowForm(systemforms::DeviceForm()); }
void ShowSystemAPN() { ShowForm(systemforms::ApnForm()); }
void ShowSystemSMTP() { ShowForm(systemforms::SmtpForm()); }
void ShowSystemPOP3() { ShowForm(systemforms::Pop3Form()); }
void ShowSystemRemoteTrace() { ShowForm(systemforms::RemoteTraceForm()); }
void ShowSystemTwitter() { ShowForm(systemforms::TwitterForm()); }
void ShowSystemIFTTT() { ShowForm(systemforms::IftttForm()); }
void ShowSystemIFTTTv500() { ShowForm(systemforms::IftttV500Form()); }

void WriteSystemDevice() { WriteForm(systemforms::DeviceForm(), true); }
void WriteSystemAPN() { WriteForm(systemforms::ApnForm(), true); }
void WriteSystemSMTP() { WriteForm(systemforms::SmtpForm(), false); }
void WriteSystemPOP3() { WriteForm(systemforms::Pop3Form(), false); }
void WriteSystemRemoteTrace() { WriteForm(systemforms::RemoteTraceForm(), true); }
int WriteSystemTwitter() { return WriteForm(systemforms::TwitterForm(), true) ? 0 : -1; }
void WriteSystemIFTTT() { WriteForm(systemforms::IftttForm(), false); }
void WriteSystemIFTTTv500() { WriteForm(systemforms::IftttV500Form(), true); }

bool IsDevicePhoneMissing()
{
    platform::ListBox *list = List();
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0) == QLatin1String("Y001") && !list->Cell(row, 3).isEmpty())
            return false;
    }
    return true;
}

void InitSelectedSystemRow() { SelectedRow = -1; }

void resetForTests() { InitSelectedSystemRow(); }

} // namespace ModuleSystem
