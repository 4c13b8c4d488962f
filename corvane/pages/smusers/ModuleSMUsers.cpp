#include "corvane/pages/smusers/ModuleSMUsers.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/SerialPorts.h"

#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSerialPort>

namespace ModuleSMUsers {

int &SelectedRow = MainModule::SelectedRows[0];

namespace {

const QChar CR(13);
const QLatin1Char Quote('"');
const QColor MarkRed(0xFF, 0x00, 0x00);
const QString NotApplicable = QStringLiteral("z");
constexpr int PageIndex = 0;
constexpr int RecordTimeoutMs = 3000;
constexpr int PageEraseTimeoutMs = 10000;
constexpr int PageReadTimeoutMs = 5000;

WindowMain *Window() { return WindowMainInstance(); }
platform::ListBox *List() { return MainModule::PageListbox(0); }

QString Ok() { return QStringLiteral("OK") + CR; }

// The wait cursor from the user's Yes to the end of an operation, on every
// path out of it. The command engine sets the normal cursor when its
// exchange ends; the operation's own steps after it are quick.
class WaitCursor {
public:
    WaitCursor()
    {
        Normal();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { Normal(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
    static void Normal()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
};

// The progress bar in place of the search row while the page talks with the
// device, and back.
void ShowTransferBusy(bool busy)
{
    WindowMain *w = Window();
    w->ProgressBarGroups()->setVisible(busy);
    w->LabelMainPrompt()->setVisible(!busy);
    w->LabelMainDeviceType()->setVisible(!busy);
    if (busy) {
        w->CanvasGroupSearch()->hide();
        w->GroupTFSearch()->hide();
    } else {
        w->CanvasGroupSearch()->setVisible(w->height() > 95);
    }
}

QColor WindowColour() { return Window()->palette().color(QPalette::Window); }

void ShowCaution(const QString &text)
{
    platform::Beep();
    platform::MessageBox::Show(text, platform::MessageBox::OkOnly, MainModule::AppTitle, platform::MessageBox::Warning,
                               Window());
}

// "ERROR!" and, when the device said something, its answer in apostrophes.
void ShowDeviceError()
{
    QString text = ModuleDynamicConstant::KErrorComPort(MainModule::Language);
    if (!MainModule::LastReply.isEmpty())
        text += QStringLiteral("\n'") + MainModule::LastReply + QLatin1Char('\'');
    ShowCaution(text);
}

bool AskYesNo(const QString &question)
{
    platform::Beep();
    return platform::MessageBox::Show(question, platform::MessageBox::YesNo, MainModule::AppTitle,
                                      platform::MessageBox::Question, Window()) == platform::MessageBox::Yes;
}

// A record operation's transfer by the connection mode; true when the change
// may go into the rows. Local: the device must answer "OK", and for a write
// echo the record ("#WRITE="). Remote from firmware 5: the relay must accept
// the command. Otherwise nothing is sent.
struct Transfer {
    QString localCommand;
    QString relayCommand;
    QStringList relayFields; // must travel unchanged in the relay command
    int timeoutMs;
    bool echoWanted;
};

bool CarryOut(const Transfer &transfer)
{
    using namespace MainModule;
    if (ConnectionMode == 2) {
        switch (SendDeviceCommand(transfer.localCommand, Ok(), transfer.timeoutMs, 0, true)) {
        case 0:
            if (!transfer.echoWanted || LastReply.startsWith(QLatin1String("#WRITE=")))
                return true;
            ShowDeviceError();
            return false;
        case 2: ShowDeviceError(); return false;
        default: return false; // the engine has told the user
        }
    }
    if (ConnectionMode == 3 && FirmwareAtLeast(5)) {
        for (const QString &field : transfer.relayFields) {
            if (!IsRelayField(field)) {
                ShowCaution(ModuleDynamicConstant::KErrorComPort(Language));
                return false;
            }
        }
        return RelayCommand(transfer.relayCommand) == 0;
    }
    return true;
}

void EmptyRecordCells(platform::ListBox *list, int row)
{
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, QString());
}

void MarkWritten()
{
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

QString QuotedCommand(const QString &prefix, const QString &content) { return prefix + Quote + content + Quote; }

} // namespace

QString LocalWriteCommand(const QString &recordId, const QString &name, const QString &number)
{
    return QuotedCommand(QStringLiteral("at#write="), recordId + QLatin1Char(',') + MainModule::EscapeRecordField(name) +
                                                          QLatin1Char(',') + MainModule::EscapeRecordField(number)) +
           CR;
}

QString LocalDeleteCommand(const QString &recordIdOrPage)
{
    return QuotedCommand(QStringLiteral("at#write="), recordIdOrPage) + CR;
}

QString RelayWriteCommand(const QString &recordId, const QString &name, const QString &number)
{
    return QuotedCommand(QStringLiteral("write="), recordId + QLatin1Char(',') + name + QLatin1Char(',') + number);
}

QString RelayDeleteCommand(const QString &recordIdOrPage)
{
    return QuotedCommand(QStringLiteral("write="), recordIdOrPage);
}

bool IsRelayField(const QString &field)
{
    for (QChar c : field) {
        if (c == Quote || c == QLatin1Char(',') || c.unicode() < 32)
            return false;
    }
    return true;
}

QString PageReadAnswerText(const QString &reply)
{
    if (reply == QLatin1String("OK"))
        return QString();
    QString text = reply;
    text.remove(QStringLiteral("#READ=\""));
    text.replace(QString(Quote) + CR, QString(CR));
    text.remove(QChar(10));
    return MainModule::RemoveSuffix(text, QString(CR) + QStringLiteral("OK"));
}

QString SMUsersRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

int FirstEmptySMUsersRow() { return pages::FirstFreeRow(List()); }

void ShowSMUsersRecord()
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    if (list->RowCount() == 0)
        return;
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;
    const bool nameApplies = list->CellTag(row, 1).toString() != NotApplicable;
    w->LblSMUsersEditName()->setVisible(nameApplies);
    w->TFSMUsersEditName()->setVisible(nameApplies);
    const bool numberApplies = list->CellTag(row, 2).toString() != NotApplicable;
    w->LblSMUsersEditNumber()->setVisible(numberApplies);
    w->TFSMUsersEditNumber()->setVisible(numberApplies);
    w->LblSMUserIndex()->setText(list->Cell(row, 0));
    // The name's change handler enables the number field as it goes.
    w->TFSMUsersEditName()->setText(list->Cell(row, 1));
    w->TFSMUsersEditNumber()->setText(list->Cell(row, 2));
    MainModule::RowEditPending = false;
}

bool IsChangeMark(const QVariant &tag)
{
    const QColor colour = tag.value<QColor>();
    return colour.isValid() && colour.rgb() == MarkRed.rgb();
}

void ClearSMUsersChangeMarks()
{
    Window()->RectangleGroups(PageIndex)->SetFillColor(WindowColour());
    platform::ListBox *list = List();
    for (int row = 0; row < list->RowCount(); ++row)
        list->SetCellTag(row, 0, QString());
}

void ClearSMUsersRowMark(int row)
{
    platform::ListBox *list = List();
    list->SetCellTag(row, 0, QString());
    for (int r = 0; r < list->RowCount(); ++r) {
        if (IsChangeMark(list->CellTag(r, 0)))
            return;
    }
    Window()->RectangleGroups(PageIndex)->SetFillColor(WindowColour());
}

void WriteSMUsersRecord(bool toFirstEmptyRow)
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    const int target = toFirstEmptyRow ? FirstEmptySMUsersRow() : SelectedRow;
    if (target < 0 || target >= list->RowCount())
        return;
    const QString id = list->Cell(target, 0);
    if (!AskYesNo(ModuleDynamicConstant::KAreYouSure(MainModule::Language)))
        return;
    WaitCursor wait;
    const QString name = w->TFSMUsersEditName()->text();
    const QString number = w->TFSMUsersEditNumber()->text();
    if (!CarryOut({LocalWriteCommand(id, name, number), RelayWriteCommand(id, name, number), {name, number},
                   RecordTimeoutMs, true}))
        return;
    if (toFirstEmptyRow) {
        w->LblSMUserIndex()->setText(id);
        SelectedRow = target;
        list->SetListIndex(target);
    } else {
        ClearSMUsersRowMark(target);
    }
    list->SetCell(target, 1, name);
    list->SetCell(target, 2, number);
    MarkWritten();
}

void DeleteSMUsersRecord()
{
    platform::ListBox *list = List();
    const int target = list->ListIndex();
    if (target < 0 || target >= list->RowCount())
        return;
    const QString id = list->Cell(target, 0);
    if (!AskYesNo(ModuleDynamicConstant::KAreYouSure(MainModule::Language)))
        return;
    WaitCursor wait;
    if (!CarryOut({LocalDeleteCommand(id), RelayDeleteCommand(id), {}, RecordTimeoutMs, false}))
        return;
    EmptyRecordCells(list, target);
    ClearSMUsersRowMark(target);
    ShowSMUsersRecord();
    MarkWritten();
}

void DeleteAllSMUsers()
{
    using namespace MainModule;
    WindowMain *w = Window();
    platform::ListBox *list = List();
    if (!ConfirmDiscardChanges()) {
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!AskYesNo(ModuleDynamicConstant::KTakeSameTime(Language) + QLatin1Char('\n') +
                  ModuleDynamicConstant::KAreYouSure(Language)))
        return;
    WaitCursor wait;
    w->PagePanelGroups()->setEnabled(false);
    if (ConnectionMode == 2) {
        w->ProgressBarGroups()->setValue(0);
        w->ProgressBarGroups()->setMaximum(list->RowCount());
        ShowTransferBusy(true);
    }
    const QString page(QChar::fromLatin1(PageLetters[PageIndex]));
    if (CarryOut({LocalDeleteCommand(page), RelayDeleteCommand(page), {}, PageEraseTimeoutMs, false})) {
        for (int row = 0; row < list->RowCount(); ++row)
            EmptyRecordCells(list, row);
        ClearSMUsersChangeMarks();
        SelectedRow = 0;
        if (list->RowCount() > 0)
            list->SetListIndex(0);
        MarkWritten();
    }
    ShowSMUsersRecord();
    ShowTransferBusy(false);
    w->PagePanelGroups()->setEnabled(true);
}

void ReadSMUsersPage()
{
    using namespace MainModule;
    WindowMain *w = Window();
    platform::ListBox *list = List();
    QProgressBar *bar = w->ProgressBarGroups();
    WaitCursor wait;
    w->PagePanelGroups()->SetValue(PageIndex);
    w->PagePanelGroups()->setEnabled(false);
    bar->setValue(0);
    bar->setMaximum(0);
    ShowTransferBusy(true);
    platform::RunEvents(300);

    const auto finish = [&] {
        ShowTransferBusy(false);
        w->PagePanelGroups()->setEnabled(true);
    };
    const auto fillBar = [bar](int pauseMs) {
        for (int i = 0; i < 4; ++i) {
            bar->setMaximum(100);
            bar->setValue(bar->maximum());
            platform::RunEvents(pauseMs);
        }
    };

    w->SerialMain()->close();
    const QStringList ports = platform::SerialPortNames();
    if (CurrentSerialIndex < 0 || CurrentSerialIndex >= ports.size()) {
        WaitCursor::Normal();
        ShowCaution(ModuleDynamicConstant::KErrorCantOpenComPort(Language));
        finish();
        return;
    }
    w->SerialMain()->setPortName(ports.at(CurrentSerialIndex));
    bar->setMaximum(list->RowCount() + 1);

    const QString page(QChar::fromLatin1(PageLetters[PageIndex]));
    const int result =
        SendDeviceCommand(QStringLiteral("at#read=") + Quote + page + Quote + CR, Ok(), PageReadTimeoutMs, 0, true);
    if (result != 0) {
        if (result == 2) {
            WaitCursor::Normal();
            ShowDeviceError();
        }
        finish();
        return;
    }
    fillBar(100);

    const QString answer = PageReadAnswerText(LastReply);
    if (LastReply != QLatin1String("OK"))
        LastReply = answer;
    if (!answer.isEmpty()) {
        list->DeleteAllRows();
        const QStringList pieces = answer.split(CR);
        const int last = int(pieces.size()) - 1;
        bar->setMaximum(last);
        for (int i = 0; i <= last; ++i) {
            bar->setMaximum(last);
            platform::RunEvents(1);
            if (IsValidRecordLine(pieces.at(i)))
                LoadRecordLine(pieces.at(i));
            bar->setValue(i);
            platform::RunEvents(2);
        }
        CentreRecordIdColumn(list);
        fillBar(5);
    }
    // A selected row the answer no longer reaches goes back to the first.
    if (SelectedRow < 0 || SelectedRow >= list->RowCount())
        SelectedRow = 0;
    if (list->RowCount() > 0)
        list->SetListIndex(SelectedRow);
    platform::RunEvents(1000);
    finish();
}

void InitSelectedSMUsersRow() { SelectedRow = -1; }

bool ValidateEditSMUsers()
{
    WindowMain *w = Window();
    QLineEdit *name = w->TFSMUsersEditName();
    QLineEdit *number = w->TFSMUsersEditNumber();
    return pages::FieldPasses(name, pages::FreeOfQuoteAndComma(name->text()) && !name->text().isEmpty()) &&
           pages::FieldPasses(number, !pages::IsShownOnPage(number) || number->text().isEmpty() ||
                                          MainModule::IsValidUserNumber(number->text()));
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSMUsers
