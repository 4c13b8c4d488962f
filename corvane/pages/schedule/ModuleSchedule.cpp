#include "corvane/pages/schedule/ModuleSchedule.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ModuleSchedule {

int SelectedRow = -1;

namespace {

// The stored date and time: the device's form in the copy label, which the
// date field shows until the date picker writes its own form there.
pages::PaneField DateTimeField(QLabel *stored, QLineEdit *shown)
{
    return {2, [stored] { return stored->text(); },
            [stored, shown](const QString &text) {
                stored->setText(text);
                shown->setText(text);
            }};
}

pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->ScheduleListbox(),
            &SelectedRow,
            w->LblScheduleIndex(),
            {pages::TextField(1, w->TFScheduleEditName()),
             DateTimeField(w->LblScheduleDateTimeCopy(), w->TFScheduleDateTime()),
             pages::PopupIndex(3, w->ComboScheduleCondition()), pages::PopupIndex(4, w->ComboScheduleFrequency()),
             pages::TextArea(5, w->TextAreaScheduleEditATCommand())}};
}

} // namespace

int FirstEmptyScheduleRow() { return pages::FirstFreeRow(WindowMainInstance()->ScheduleListbox()); }

void ShowScheduleRecord()
{
    platform::ListBox *list = WindowMainInstance()->ScheduleListbox();
    if (SelectedRow >= 0 && SelectedRow < list->RowCount() && list->ListIndex() != SelectedRow)
        list->SetListIndex(SelectedRow);
    pages::ShowRowRecord(Page());
}

void DeleteScheduleRecord() { pages::DeleteRowRecord(Page(), ShowScheduleRecord); }

void WriteScheduleRecord(bool toFirstEmptyRow)
{
    pages::WriteRowRecord(Page(), toFirstEmptyRow ? FirstEmptyScheduleRow() : SelectedRow, toFirstEmptyRow);
}

bool ValidateEditSchedule()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *name = w->TFScheduleEditName();
    QLineEdit *dateTime = w->TFScheduleDateTime();
    QPlainTextEdit *command = w->TextAreaScheduleEditATCommand();
    const QString at = command->toPlainText();
    const bool plainCommand = !at.contains(QLatin1Char('<')) && !at.contains(QLatin1Char('>')) &&
                              !at.contains(QChar(10)) && !at.contains(QChar(13));
    return pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           pages::FieldPasses(dateTime, !pages::IsShownOnPage(dateTime) || !dateTime->text().isEmpty()) &&
           pages::FieldPasses(command, !pages::IsShownOnPage(command) || plainCommand);
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSchedule
