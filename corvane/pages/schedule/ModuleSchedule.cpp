/*
 * Moves schedule records between the page list, the edit pane and the device. Showing copies a row
 * into the pane; writing and deleting ask the user, send the change, and touch the list only once
 * sending has succeeded. The stored date and time travels through a hidden label, because the
 * visible field holds only its display form. The row on show is shared state in MainModule, and
 * ValidateEditSchedule is a separate check that WriteScheduleRecord does not call itself.
 */
#include "corvane/pages/schedule/ModuleSchedule.h"

#include "corvane/device/DeviceTime.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ModuleSchedule {

// A reference, not a copy: assigning to it changes the entry in MainModule's array, which other
// code can read and write directly.
int &SelectedRow = MainModule::SelectedRows[9];

namespace {

constexpr int ThisPage = pages::SchedulePageIndex;
// The order is that of the list's columns and also of the cells WriteScheduleRecord assembles, so
// the two must change together.
enum Column { IdColumn, NameColumn, DateTimeColumn, ConditionColumn, FrequencyColumn, CommandColumn };

platform::ListBox *List() { return MainModule::PageListbox(9); }

// Also turns away -1, the value for no selected row and for no free row.
bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }

// A cell tagged "z" or "Z" marks a field this record does not have. The mark is in the tag, so the
// cell's text plays no part in it.
bool FieldAbsent(int row, int column)
{
    return List()->CellTag(row, column).toString().compare(QLatin1String("z"), Qt::CaseInsensitive) == 0;
}

// A stored popup index; an empty, non-numeric or out-of-range one is row 0.
void ChoosePopupRow(QComboBox *popup, const QString &stored)
{
    bool number = false;
    int index = stored.toInt(&number);
    // With six rows, "5" selects the last one, while "6", "-1" and "abc" all select row 0.
    if (!number || index < 0 || index > popup->count() - 1)
        index = 0;
    popup->setCurrentIndex(index);
}

// The preset whose command is the stored one, else the first. Choosing a
// preset copies its command into the AT text, so the stored text is put in
// afterwards.
void ChoosePreset(QComboBox *presets, const QString &command)
{
    presets->setCurrentIndex(0);
    for (int row = 0; row < presets->count(); ++row) {
        // Case is ignored in the match, yet the stored spelling survives, since the caller puts
        // the stored text into the area afterwards.
        if (presets->itemData(row).toString().compare(command, Qt::CaseInsensitive) == 0) {
            presets->setCurrentIndex(row);
            break;
        }
    }
}

} // namespace

QString ScheduleRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

int FirstEmptyScheduleRow() { return pages::FirstFreeRow(List()); }

// For a row outside the list the pane keeps its contents; only the copy label is hidden and the
// pending flag cleared.
void ShowScheduleRecord()
{
    WindowMain *w = WindowMainInstance();
    const int row = SelectedRow;
    w->LblScheduleDateTimeCopy()->setVisible(false);
    if (IsRow(row)) {
        if (List()->ListIndex() != row)
            List()->SetListIndex(row);

        const bool name = !FieldAbsent(row, NameColumn);
        w->LblScheduleEditName()->setVisible(name);
        w->TFScheduleEditName()->setVisible(name);
        const bool dateTime = !FieldAbsent(row, DateTimeColumn);
        w->LblScheduleDateTime()->setVisible(dateTime);
        w->TFScheduleDateTime()->setVisible(dateTime);
        const bool condition = !FieldAbsent(row, ConditionColumn);
        w->LblScheduleCondition()->setVisible(condition);
        w->ComboScheduleCondition()->setVisible(condition);
        const bool frequency = !FieldAbsent(row, FrequencyColumn);
        w->LblScheduleFrequency()->setVisible(frequency);
        w->ComboScheduleFrequency()->setVisible(frequency);
        const bool command = !FieldAbsent(row, CommandColumn);
        w->LblScheduleEditATCommand()->setVisible(command);
        w->ComboScheduleCommandAT()->setVisible(command);
        w->TextAreaScheduleEditATCommand()->setVisible(command);

        w->LblScheduleIndex()->setText(List()->Cell(row, IdColumn));
        // The name goes in before the other fields because its change handler enables or disables
        // them, and the preset popup's handler does nothing while that popup is disabled.
        w->TFScheduleEditName()->setText(List()->Cell(row, NameColumn));
        const QString stored = List()->Cell(row, DateTimeColumn);
        // The raw value is kept here for WriteScheduleRecord and for the picker, which both read
        // this label and not the date field.
        w->LblScheduleDateTimeCopy()->setText(stored);
        w->TFScheduleDateTime()->setText(stored.isEmpty() ? QString() : MainModule::DeviceTimeToText(stored));
        ChoosePopupRow(w->ComboScheduleCondition(), List()->Cell(row, ConditionColumn));
        ChoosePopupRow(w->ComboScheduleFrequency(), List()->Cell(row, FrequencyColumn));
        ChoosePreset(w->ComboScheduleCommandAT(), List()->Cell(row, CommandColumn));
        w->TextAreaScheduleEditATCommand()->setPlainText(List()->Cell(row, CommandColumn));
    }
    // Cleared last, since filling the fields runs their change handlers, and those call the
    // marking helpers.
    MainModule::RowEditPending = false;
}

void DeleteScheduleRecord()
{
    const int row = List()->ListIndex();
    if (!IsRow(row))
        return;
    if (!RecordExchange::AskAreYouSure())
        return;
    // A failed send returns here, before any cell is emptied, so the list still holds the record.
    if (!RecordExchange::SendEmptying(List()->Cell(row, IdColumn), 3000))
        return;
    // Starts after the ID column: the record's ID stays and the row, now without a name, counts as
    // free again.
    for (int column = NameColumn; column < List()->ColumnCount(); ++column)
        List()->SetCell(row, column, QString());
    ClearScheduleRowMark(row);
    ShowScheduleRecord();
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void WriteScheduleRecord(bool toFirstEmptyRow)
{
    // The target row is settled before the question is asked. When no row is free this is -1, and
    // the method ends without asking.
    const int row = toFirstEmptyRow ? FirstEmptyScheduleRow() : SelectedRow;
    if (!IsRow(row))
        return;
    const QString id = List()->Cell(row, IdColumn);
    if (!RecordExchange::AskAreYouSure())
        return;
    WindowMain *w = WindowMainInstance();
    const QStringList record{
        id,
        RecordExchange::FieldText(w->TFScheduleEditName()->text()),
        RecordExchange::FieldText(w->LblScheduleDateTimeCopy()->text()),
        QString::number(qMax(0, w->ComboScheduleCondition()->currentIndex())),
        QString::number(qMax(0, w->ComboScheduleFrequency()->currentIndex())),
        RecordExchange::FieldText(w->TextAreaScheduleEditATCommand()->toPlainText()),
    };
    // The fields go without their control characters, which would end the
    // command line early: a line break pasted into the name and not yet
    // cleaned (the toolbar takes no focus) would send the rest of the name as
    // a command of its own. The relay takes this page's fields escaped as
    // the device does.
    if (!RecordExchange::SendRecord(record))
        return;
    if (toFirstEmptyRow) {
        w->LblScheduleIndex()->setText(id);
        List()->SetListIndex(row);
        SelectedRow = row;
    } else {
        ClearScheduleRowMark(row);
    }
    // The cells are filled from the record that was sent, not from the pane, so the list holds the
    // texts as FieldText returned them. The ID is skipped because it is already in the row.
    for (int column = NameColumn; column < List()->ColumnCount() && column < record.size(); ++column)
        List()->SetCell(row, column, record.at(column));
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void ClearScheduleRowMark(int row) { RecordExchange::ClearRowMark(List(), row, ThisPage); }

bool ValidateEditSchedule()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *name = w->TFScheduleEditName();
    QLineEdit *dateTime = w->TFScheduleDateTime();
    QPlainTextEdit *command = w->TextAreaScheduleEditATCommand();
    const QString at = command->toPlainText();
    const bool plainCommand = !at.contains(QLatin1Char('<')) && !at.contains(QLatin1Char('>')) &&
                              !at.contains(QChar(10)) && !at.contains(QChar(13));
    // The && chain stops at the first failure, so only one field is refused per call. A hidden
    // date or command passes whatever it holds, as the user could not correct it.
    return pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           pages::FieldPasses(dateTime, !pages::IsShownOnPage(dateTime) || !dateTime->text().isEmpty()) &&
           pages::FieldPasses(command, !pages::IsShownOnPage(command) || plainCommand);
}

void InitSelectedScheduleRow() { SelectedRow = -1; }

void resetForTests() { InitSelectedScheduleRow(); }

} // namespace ModuleSchedule
