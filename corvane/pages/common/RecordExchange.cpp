#include "corvane/pages/common/RecordExchange.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/InputChecks.h"
#include "corvane/device/LocalTransferMessages.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/TemplateLines.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/SerialPorts.h"

#include <QColor>
#include <QLabel>
#include <QProgressBar>
#include <QSerialPort>
#include <QVariant>

namespace RecordExchange {

namespace {

namespace K = ModuleDynamicConstant;
using platform::MessageBox;

const QString CR(QChar(13));
const QColor MarkColour(0xFF, 0x00, 0x00);

QString Quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString PageLetter(int page) { return QString(QLatin1Char(MainModule::PageLetters[page])); }

// Remote mode reaches the device only from firmware 5 on; below that a
// change stays in the page and travels with the next upload.
bool RelayTakesRecords() { return MainModule::FirmwareAtLeast(5); }

void ShowWarning(const QString &text)
{
    platform::Beep();
    MessageBox::Show(text, MessageBox::OkOnly, MainModule::AppTitle, MessageBox::Warning, WindowMainInstance());
}

// The relay takes one byte per character; a character it cannot carry is
// named to the user and nothing is sent.
bool RelayCanCarry(const QString &command)
{
    if (MainModule::IsDeviceText(command))
        return true;
    SetDefaultCursor();
    ShowWarning(MainModule::UnsendableCharactersMessage(command));
    return false;
}

// The bar full, shown for count pauses of 20 ms.
void ShowBarFull(int count)
{
    QProgressBar *bar = WindowMainInstance()->ProgressBarGroups();
    for (int i = 0; i < count; ++i) {
        bar->setMaximum(100);
        bar->setValue(bar->maximum());
        platform::RunEvents(20);
    }
}

bool IsOwnRecordLine(const QString &line, QChar pageLetter)
{
    return !line.isEmpty() && line.at(0).toUpper() == pageLetter.toUpper() && MainModule::IsValidRecordLine(line);
}

// The open model's template marks on the rows of one page: records the model
// lacks and fields that do not apply, as opening a configuration sets them.
void ApplyModelTemplate(int page, platform::ListBox *list)
{
    QStringList lines;
    if (!MainModule::ReadTemplateLines(MainModule::TemplateFileOfModel(MainModule::DeviceModel), &lines))
        return;
    MainModule::ApplyTemplateLines(
        lines, [page, list](int linePage) { return linePage == page ? list : nullptr; }, [](int) {});
}

// The device stopped answering while it erased the page: every row that held
// a record may have lost it on the device, so each is marked as not
// confirmed, with the page's mark bar.
void MarkPageNotConfirmed(platform::ListBox *list, int page)
{
    bool marked = false;
    for (int row = 0; row < list->RowCount(); ++row) {
        for (int column = 1; column < list->ColumnCount(); ++column) {
            if (!list->Cell(row, column).isEmpty()) {
                list->SetCellTag(row, 0, MarkColour);
                marked = true;
                break;
            }
        }
    }
    if (!marked)
        return;
    WindowMain *window = WindowMainInstance();
    window->RectangleGroups(page)->SetFillColor(MarkColour);
    window->LabelMainPrompt()->setText(K::KInfoPageNotConfirmed(MainModule::Language));
}

// The row a page is shown again from after a read: the record the form
// showed, else the first record the model has; a row the model lacks is
// shown only when the list holds nothing else. Otherwise the remembered
// row, within the list.
int RowToShowAfterRead(const platform::ListBox *list, const QString &shownId, int remembered)
{
    int firstPresent = -1;
    for (int row = 0; row < list->RowCount(); ++row) {
        if (pages::IsAbsentRow(list, row))
            continue;
        if (!shownId.isEmpty() && list->Cell(row, 0) == shownId)
            return row;
        if (firstPresent < 0)
            firstPresent = row;
    }
    if (firstPresent >= 0)
        return firstPresent;
    return qBound(0, remembered, qMax(0, list->RowCount() - 1));
}

bool pageReadUnderWay = false;

void EndPageWork()
{
    pageReadUnderWay = false;
    SetTransferBusy(false);
    WindowMainInstance()->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}

} // namespace

bool IsChangeMark(const QVariant &tag)
{
    if (!tag.isValid() || tag.isNull())
        return false;
    if (tag.typeId() == QMetaType::QColor)
        return tag.value<QColor>().rgb() == MarkColour.rgb();
    if (tag.typeId() == QMetaType::QString) {
        const QColor named(tag.toString());
        return named.isValid() && named.rgb() == MarkColour.rgb();
    }
    bool number = false;
    const qlonglong value = tag.toLongLong(&number);
    return number && value == 0xFF0000;
}

void ClearRowMark(platform::ListBox *list, int row, int page)
{
    list->SetCellTag(row, 0, QString());
    for (int r = 0; r < list->RowCount(); ++r) {
        if (IsChangeMark(list->CellTag(r, 0)))
            return;
    }
    WindowMain *window = WindowMainInstance();
    window->RectangleGroups(page)->SetFillColor(window->palette().color(QPalette::Window));
}

void ClearChangeMarks(platform::ListBox *list, int page)
{
    WindowMain *window = WindowMainInstance();
    window->RectangleGroups(page)->SetFillColor(window->palette().color(QPalette::Window));
    for (int row = 0; row < list->RowCount(); ++row)
        list->SetCellTag(row, 0, QString());
}

void ShowDeviceRefusal()
{
    SetDefaultCursor();
    platform::Beep();
    LocalTransfer::ShowMessage(LocalTransfer::DeviceErrorText(MainModule::LastReply), MessageBox::OkOnly,
                               MessageBox::Warning, WindowMainInstance());
}

bool RefusedWhileExchanging()
{
    if (!MainModule::DeviceExchangeUnderWay() && !RelayCommandUnderWay())
        return false;
    platform::Beep();
    WindowMainInstance()->SayDeviceStillAnswering(WindowMain::Refused::Press);
    return true;
}

bool AskAreYouSure()
{
    platform::Beep();
    return MessageBox::Show(K::KAreYouSure(MainModule::Language), MessageBox::YesNo, MainModule::AppTitle,
                            MessageBox::Question, WindowMainInstance())
        == MessageBox::Yes;
}

QString FieldText(const QString &text) { return MainModule::RemoveControlCharacters(text); }

bool SendRecord(const QStringList &record)
{
    using namespace MainModule;
    // Both roads carry the record as the device stores it: the ID, then
    // every field escaped, so that a comma or a double quote in a field
    // cannot split the record or end the quoted command.
    QString content = record.value(0);
    for (int i = 1; i < record.size(); ++i)
        content += QLatin1Char(',') + EscapeRecordField(record.at(i));
    bool accepted = true;
    SetWaitCursor();
    if (ConnectionMode == 2) {
        const int result = SendDeviceCommand(QStringLiteral("at#write=") + Quoted(content) + CR,
                                             QStringLiteral("OK") + CR, 3000, 0, true);
        accepted = result == 0 && LastReply.startsWith(QLatin1String("#WRITE="), Qt::CaseInsensitive);
        if (result == 2 || (result == 0 && !accepted))
            ShowDeviceRefusal();
    } else if (ConnectionMode == 3 && RelayTakesRecords()) {
        const QString command = QStringLiteral("write=") + Quoted(content);
        accepted = RelayCanCarry(command) && RelayCommand(command) == 0;
    }
    SetDefaultCursor();
    return accepted;
}

bool SendEmptying(const QString &idOrLetter, int timeoutMs, int *deviceResult)
{
    using namespace MainModule;
    bool accepted = true;
    SetWaitCursor();
    if (ConnectionMode == 2) {
        const int result = SendDeviceCommand(QStringLiteral("at#write=") + Quoted(idOrLetter) + CR,
                                             QStringLiteral("OK") + CR, timeoutMs, 0, true);
        if (deviceResult)
            *deviceResult = result;
        accepted = result == 0;
        if (result == 2)
            ShowDeviceRefusal();
    } else if (ConnectionMode == 3 && RelayTakesRecords()) {
        accepted = RelayCommand(QStringLiteral("write=") + Quoted(idOrLetter)) == 0;
    }
    SetDefaultCursor();
    return accepted;
}

void DeleteAllRecords(int page, int *selectedRow, void (*show)())
{
    using namespace MainModule;
    if (RefusedWhileExchanging())
        return;
    WindowMain *window = WindowMainInstance();
    platform::ListBox *list = window->PageListbox(page);
    if (!ConfirmDiscardChanges()) {
        list->setFocus();
        return;
    }
    platform::Beep();
    if (MessageBox::Show(K::KTakeSameTime(Language) + QLatin1Char('\n') + K::KAreYouSure(Language),
                         MessageBox::YesNo, AppTitle, MessageBox::Question, window)
        != MessageBox::Yes)
        return;

    SetWaitCursor();
    window->PagePanelGroups()->setEnabled(false);
    if (ConnectionMode == 2) {
        window->ProgressBarGroups()->setMaximum(list->RowCount());
        window->ProgressBarGroups()->setValue(0);
        SetTransferBusy(true);
    }
    int result = 0;
    if (SendEmptying(PageLetter(page), 10000, &result)) {
        for (int row = 0; row < list->RowCount(); ++row) {
            for (int column = 1; column < list->ColumnCount(); ++column)
                list->SetCell(row, column, QString());
        }
        ClearChangeMarks(list, page);
        list->SetListIndex(0);
        *selectedRow = 0;
        RowEditPending = false;
        SetConfigurationModified(true);
    } else if (ConnectionMode == 2 && result == 1) {
        MarkPageNotConfirmed(list, page);
    }
    show();
    EndPageWork();
}

void ReadPage(int page, int *selectedRow)
{
    using namespace MainModule;
    if (RefusedWhileExchanging())
        return;
    WindowMain *window = WindowMainInstance();
    platform::ListBox *list = window->PageListbox(page);
    QProgressBar *bar = window->ProgressBarGroups();

    // The record the form shows, by its ID: the rows the device sends may
    // stand in another order than those they replace.
    const QString shownId =
        *selectedRow >= 0 && *selectedRow < list->RowCount() ? list->Cell(*selectedRow, 0) : QString();
    window->PagePanelGroups()->SetValue(page);
    SetWaitCursor();
    window->PagePanelGroups()->setEnabled(false);
    pageReadUnderWay = true;
    bar->setValue(0);
    bar->setMaximum(0);
    SetTransferBusy(true);
    platform::RunEvents(300);

    window->SerialMain()->close();
    if (CurrentSerialIndex < 0 || CurrentSerialIndex >= platform::SerialPortNames().size()) {
        SetDefaultCursor();
        ShowWarning(K::KErrorCantOpenComPort(Language));
        EndPageWork();
        return;
    }
    bar->setMaximum(list->RowCount() + 1);
    const int result = SendDeviceCommand(QStringLiteral("at#read=") + Quoted(PageLetter(page)) + CR,
                                         QStringLiteral("OK") + CR, 5000, 0, true);
    if (result == 2)
        ShowDeviceRefusal();
    if (result != 0) {
        EndPageWork();
        return;
    }

    ShowBarFull(16);
    bool pageText = false;
    const QStringList lines = PageReadLines(LastReply, &pageText);
    if (pageText) {
        LastReply = lines.join(CR);
        const QChar letter = QLatin1Char(PageLetters[page]);
        list->DeleteAllRows();
        CentreRecordIdColumn(list);
        const int last = int(lines.size()) - 1;
        bar->setMaximum(last);
        for (int i = 0; i <= last; ++i) {
            bar->setMaximum(last);
            platform::RunEvents(2);
            // Lines of other pages stay where they are: the read is this
            // page's alone.
            if (IsOwnRecordLine(lines.at(i), letter))
                LoadRecordLine(lines.at(i));
            bar->setValue(i);
            platform::RunEvents(2);
        }
        ApplyModelTemplate(page, list);
        // In record ID order with the records the model lacks at the end,
        // as after a whole read.
        MainModule::SortListByRecordId(list);
        CentreRecordIdColumn(list);
        ShowBarFull(16);
    }
    *selectedRow = RowToShowAfterRead(list, shownId, *selectedRow);
    if (*selectedRow < list->RowCount())
        list->SetListIndex(*selectedRow);
    ShowBarFull(6);
    EndPageWork();
}

bool PageReadUnderWay() { return pageReadUnderWay; }

QStringList PageReadLines(const QString &answer, bool *pageText)
{
    QString text = answer;
    if (text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) {
        text.clear();
    } else {
        text.remove(QStringLiteral("#READ=\""), Qt::CaseInsensitive);
        text.replace(QLatin1Char('"') + CR, CR);
        text.remove(QLatin1Char('\n'));
        const QString end = CR + QStringLiteral("OK");
        if (text.endsWith(end, Qt::CaseInsensitive))
            text.chop(end.size());
    }
    if (pageText)
        *pageText = !text.isEmpty();
    return text.isEmpty() ? QStringList() : text.split(CR);
}

QStringList OwnRecordLines(const QStringList &lines, QChar pageLetter)
{
    QStringList own;
    for (const QString &line : lines) {
        if (IsOwnRecordLine(line, pageLetter))
            own.append(line);
    }
    return own;
}

} // namespace RecordExchange
