#include "corvane/pages/common/PageOperations.h"

#include "corvane/pages/common/RecordRows.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/SerialPorts.h"

#include <QApplication>
#include <QProgressBar>

namespace pages {

namespace {

namespace K = ModuleDynamicConstant;
using platform::MessageBox;

const QString CR(QChar(13));

QString Quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Remote mode writes through the relay only from firmware 5 on; below that
// an edit changes the rows alone and travels with the next upload.
bool WritesThroughRelay() { return MainModule::ConnectionMode == 3 && MainModule::FirmwareAtLeast(5); }

void ShowDeviceErrorReply()
{
    QString text = K::KErrorComPort(MainModule::Language);
    if (!MainModule::LastReply.isEmpty())
        text += QStringLiteral("\n'") + MainModule::LastReply + QLatin1Char('\'');
    platform::Beep();
    MessageBox::Show(text, MessageBox::OkOnly, MainModule::AppTitle, MessageBox::Warning, WindowMainInstance());
}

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
    SelectedRowOf(page) = row;
    PageListOf(page)->SetListIndex(row);
}

// The record lines of a page-read answer: the "#READ=" frames, the quotes
// before the line ends, the line feeds and the closing "OK" taken away.
QStringList RecordLinesOfPageRead(QString answer)
{
    answer.remove(QStringLiteral("#READ=\""));
    answer.replace(QLatin1Char('"') + CR, CR);
    answer.remove(QLatin1Char('\n'));
    if (answer.endsWith(CR + QStringLiteral("OK")))
        answer.chop(3);
    else if (answer == QLatin1String("OK"))
        answer.clear();
    QStringList lines;
    for (const QString &line : answer.split(CR)) {
        if (MainModule::IsValidRecordLine(line))
            lines << line;
    }
    return lines;
}

// Cells from column 1 on take the factory fields; a field the factory record
// lacks is empty.
void PutFactoryFields(platform::ListBox *list, int row, const QStringList &factory)
{
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, factory.value(column));
}

} // namespace

void ReadPageFromDevice(int page)
{
    using namespace MainModule;
    WindowMain *window = WindowMainInstance();
    platform::ListBox *list = PageListOf(page);

    window->PagePanelGroups()->SetValue(page);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window->PagePanelGroups()->setEnabled(false);
    window->ProgressBarGroups()->setRange(0, 0);
    window->ProgressBarGroups()->setValue(0);
    SetTransferBusy(true);
    platform::RunEvents(300);

    const QStringList ports = platform::SerialPortNames();
    if (CurrentSerialIndex < 0 || CurrentSerialIndex >= ports.size()) {
        platform::Beep();
        MessageBox::Show(K::KErrorCantOpenComPort(Language), MessageBox::OkOnly, AppTitle, MessageBox::Warning, window);
    } else {
        const int result = SendDeviceCommand(QStringLiteral("at#read=") + Quoted(PageLetterOf(page)) + CR,
                                             QStringLiteral("OK") + CR, 5000, 0, true);
        if (result == 2) {
            ShowDeviceErrorReply();
        } else if (result == 0) {
            // An answer without a single record keeps the rows the list has.
            const QStringList lines = RecordLinesOfPageRead(LastReply);
            if (!lines.isEmpty()) {
                list->DeleteAllRows();
                for (const QString &line : lines)
                    LoadRecordLine(line);
            }
            if (SelectedRowOf(page) < 0)
                SelectedRowOf(page) = 0;
            list->SetListIndex(SelectedRowOf(page));
            platform::RunEvents(1000);
        }
    }

    EndPageWork();
}

void DeleteAllRecordsOfPage(int page)
{
    using namespace MainModule;
    WindowMain *window = WindowMainInstance();
    platform::ListBox *list = PageListOf(page);

    if (!ConfirmDiscardChanges()) {
        list->setFocus();
        return;
    }
    if (!AskWholePageQuestion())
        return;
    BeginPageWork();

    bool mayClear = true;
    if (ConnectionMode == 2) {
        window->ProgressBarGroups()->setRange(0, list->RowCount());
        window->ProgressBarGroups()->setValue(0);
        SetTransferBusy(true);
        const int result = SendDeviceCommand(QStringLiteral("at#write=") + Quoted(PageLetterOf(page)) + CR,
                                             QStringLiteral("OK") + CR, 10000, 0, true);
        if (result == 2)
            ShowDeviceErrorReply();
        mayClear = result == 0;
    } else if (WritesThroughRelay()) {
        mayClear = RelayCommand(QStringLiteral("write=") + Quoted(PageLetterOf(page))) == 0;
    }

    if (mayClear) {
        for (int row = 0; row < list->RowCount(); ++row) {
            for (int column = 1; column < list->ColumnCount(); ++column)
                list->SetCell(row, column, QString());
        }
        ClearChangeMarksOf(page);
        SelectRowOfPage(page, 0);
        RowEditPending = false;
        SetConfigurationModified(true);
    }

    ShowRecordOfPage(page);
    EndPageWork();
}

void ResetPageToFactory(int page, FactoryRowWriter writeRow)
{
    using namespace MainModule;
    WindowMain *window = WindowMainInstance();
    platform::ListBox *list = PageListOf(page);

    if (!ConfirmDiscardChanges()) {
        list->setFocus();
        return;
    }
    if (!AskWholePageQuestion())
        return;
    BeginPageWork();

    bool complete = true;
    if (WritesThroughRelay()) {
        complete = RelayCommand(QStringLiteral("write=") + Quoted(PageLetterOf(page))) == 0;
        if (complete) {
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

void ClearChangeMarksOfPage(int page)
{
    if (RectangleShape *bar = WindowMainInstance()->RectangleGroups(page))
        bar->SetFillColor(WindowBackground());
    platform::ListBox *list = PageListOf(page);
    for (int row = 0; row < list->RowCount(); ++row)
        list->SetCellTag(row, 0, QString());
}

} // namespace pages
