/*
 * Works on a whole fixed-record page at once: it puts the factory records back or clears the
 * change marks. A reset must pass three gates before anything changes: no exchange under way, a
 * pending edit settled, and a Yes from the user. It then takes one of two paths, a single relay
 * command followed by filling the rows here, or the caller's writer row by row. Both paths meet in
 * one ending that shows a record and enables the page area again.
 */
#include "corvane/pages/common/PageOperations.h"

#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/common/RecordRows.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QProgressBar>

namespace pages {

namespace {

namespace K = ModuleDynamicConstant;
using platform::MessageBox;

QString Quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Remote mode writes through the relay only from firmware 5 on; below that
// an edit changes the rows alone and travels with the next upload.
bool WritesThroughRelay() { return MainModule::ConnectionMode == 3 && MainModule::FirmwareAtLeast(5); }

// The question before a page-wide change; true on Yes.
bool AskWholePageQuestion()
{
    const QString &language = MainModule::Language;
    platform::Beep();
    return MessageBox::Show(K::KTakeSameTime(language) + QLatin1Char('\n') + K::KAreYouSure(language),
                            MessageBox::YesNo, MainModule::AppTitle, MessageBox::Question, WindowMainInstance())
        == MessageBox::Yes;
}

// The start and the end of a page-wide operation that waits for the device
// or the relay.
void BeginPageWork()
{
    // Qt keeps override cursors on a stack, so each call here needs exactly one EndPageWork, or
    // the wait cursor stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WindowMainInstance()->PagePanelGroups()->setEnabled(false);
}

void EndPageWork()
{
    SetTransferBusy(false);
    WindowMainInstance()->PagePanelGroups()->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void SelectRowOfPage(int page, int row)
{
    // The stored row and the list's highlight change together, because the list handlers put the
    // highlight back to the stored row.
    SelectedRowOf(page) = row;
    PageListOf(page)->SetListIndex(row);
}

// Cells from column 1 on take the factory fields; a field the factory record
// lacks is empty.
void PutFactoryFields(platform::ListBox *list, int row, const QStringList &factory)
{
    // Column 0 holds the record ID and is left alone. With three factory fields and five columns,
    // columns 1 and 2 are filled and 3 and 4 emptied.
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, factory.value(column));
}

} // namespace

void ResetPageToFactory(int page, FactoryRowWriter writeRow)
{
    using namespace MainModule;
    WindowMain *window = WindowMainInstance();
    platform::ListBox *list = PageListOf(page);

    if (RecordExchange::RefusedWhileExchanging())
        return;
    if (!ConfirmDiscardChanges()) {
        list->setFocus();
        return;
    }
    if (!AskWholePageQuestion())
        return;
    // From here on there is no early return, so that EndPageWork is reached on success and failure
    // alike.
    BeginPageWork();

    bool complete = true;
    if (WritesThroughRelay()) {
        complete = RelayCommand(QStringLiteral("write=") + Quoted(PageLetterOf(page))) == 0;
        if (complete) {
            // The device's page is already reset, so only the rows shown have to catch up. They
            // are matched by ID, not by position, and a row without a factory record keeps its
            // cells.
            const QHash<QString, QStringList> factory = FactoryRecordsOf(page);
            for (int row = 0; row < list->RowCount(); ++row) {
                const auto found = factory.constFind(list->Cell(row, 0));
                if (found != factory.constEnd())
                    PutFactoryFields(list, row, found.value());
            }
        }
    } else {
        QProgressBar *bar = window->ProgressBarGroups();
        bar->setRange(0, list->RowCount());
        bar->setValue(0);
        bar->show();
        for (int row = 0; row < list->RowCount(); ++row) {
            bar->setValue(bar->value() + 1);
            if (!writeRow(row)) {
                // Rows before this one are already written and stay so.
                SelectRowOfPage(page, row);
                complete = false;
                break;
            }
        }
    }

    if (complete) {
        SelectRowOfPage(page, 0);
        RowEditPending = false;
        SetConfigurationModified(true);
    }

    // Needed after a failure too: the form then shows the row that failed or, after a refused
    // relay command, the row selected before.
    ShowRecordOfPage(page);
    EndPageWork();
}

QHash<QString, QStringList> FactoryRecordsOf(int page)
{
    using Loader = void (*)(const QString &);
    Loader loader = nullptr;
    switch (page) {
    case SystemPageIndex: loader = MainModule::LoadDefaultSystem; break;
    case ChannelsPageIndex: loader = MainModule::LoadDefaultChannels; break;
    case CommandsPageIndex: loader = MainModule::LoadDefaultCommands; break;
    case PolicyPageIndex: loader = MainModule::LoadDefaultPolicy; break;
    default: return {};
    }
    return FactoryRowsOf(PageListOf(page), loader);
}

void ClearChangeMarksOfPage(int page) { RecordExchange::ClearChangeMarks(PageListOf(page), page); }

} // namespace pages
