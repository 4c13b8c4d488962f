/*
 * Reads the System page from the device, resets it to factory records and clears its change marks.
 * Reading and clearing hand over to shared page code, while the reset runs here in one of two
 * ways: a single relay command after which the rows are filled to match, or a separate write for
 * each row. SelectedRow links the steps, as it names the record that ShowSystemRecord displays at
 * the end.
 */
#include "corvane/pages/system/SystemOperations.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/pages/system/SystemRecords.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QProgressBar>

namespace ModuleSystem {

namespace {

namespace K = ModuleDynamicConstant;

bool AskResetQuestion()
{
    using platform::MessageBox;
    platform::Beep();
    return MessageBox::Show(K::KTakeSameTime(MainModule::Language) + QLatin1Char('\n') +
                                K::KAreYouSure(MainModule::Language),
                            MessageBox::YesNo, MainModule::AppTitle, MessageBox::Question, WindowMainInstance()) ==
           MessageBox::Yes;
}

void SelectRow(int row)
{
    // Set even when the list has no such row: with an empty list SelectRow(0) still stores 0 but
    // leaves the list's own selection alone.
    SelectedRow = row;
    platform::ListBox *list = WindowMainInstance()->SystemListbox();
    if (row < list->RowCount())
        list->SetListIndex(row);
}

// The relay has reset the device's page: the rows take the factory records
// that the device now holds. The device record keeps its WebID; SMTP and
// POP3, which the firmware no longer has, keep theirs.
void PutRemoteFactoryRecords()
{
    using namespace MainModule;
    platform::ListBox *list = WindowMainInstance()->SystemListbox();
    for (int row = 0; row < list->RowCount(); ++row) {
        // Column 7 is read here, before the loop below overwrites the row's cells.
        const QStringList record = SystemRecords::FactoryRecord(
            list->Cell(row, 0), {Language, FirmwareVersion, list->Cell(row, 7), FactoryDevicePassword()});
        if (record.isEmpty())
            continue;
        // Starts at 1 because column 0 holds the record ID by which the factory record was found.
        for (int i = 1; i < record.size(); ++i)
            list->SetCell(row, i, record.at(i));
        // The device holds the record now, so it is no longer refused.
        ClearSystemRowMark(row);
    }
}

} // namespace

void ReadSystemPage() { RecordExchange::ReadPage(pages::SystemPageIndex, &SelectedRow); }

void ResetSystemPage()
{
    using namespace MainModule;
    WindowMain *w = WindowMainInstance();
    platform::ListBox *list = w->SystemListbox();
    if (RecordExchange::RefusedWhileExchanging())
        return;
    if (!ConfirmDiscardChanges()) {
        list->setFocus();
        return;
    }
    if (!AskResetQuestion())
        return;
    SetWaitCursor();
    w->PagePanelGroups()->setEnabled(false);

    bool complete = true;
    if (ConnectionMode == 3 && FirmwareAtLeast(5)) {
        complete = RelayCommand(SystemRecords::RelayResetCommand(QStringLiteral("Y"))) == 0;
        if (complete)
            PutRemoteFactoryRecords();
    } else {
        QProgressBar *bar = w->ProgressBarGroups();
        bar->setValue(0);
        bar->setMaximum(list->RowCount());
        bar->setVisible(true);
        for (int row = 0; row < list->RowCount(); ++row) {
            bar->setValue(bar->value() + 1);
            const bool written = WriteDefaultSystemRecord(row);
            SetWaitCursor();
            if (!written) {
                // A failed write ends the loop with its row selected, so that ShowSystemRecord
                // shows that record; the rows before it stay reset.
                SelectRow(row);
                complete = false;
                break;
            }
        }
        if (complete)
            bar->setValue(bar->maximum());
    }

    if (complete) {
        SelectRow(0);
        RowEditPending = false;
        SetConfigurationModified(true);
    }
    // Success and failure both come through here, so the group buttons disabled above are enabled
    // again. A return added between the two points would leave them locked.
    ShowSystemRecord();
    SetTransferBusy(false);
    w->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}

void ClearSystemChangeMarks() { pages::ClearChangeMarksOfPage(pages::SystemPageIndex); }

} // namespace ModuleSystem
