/*
 * Carries an SMS text between the page list, the edit pane and the device. Writing and deleting
 * follow one path: find a valid row, ask the user, send, and only then change the list, so a
 * refusal or a failed send leaves the stored text alone. The row on show is shared with MainModule
 * and with the page operations. Each completed change ends by clearing RowEditPending and setting
 * the configuration as modified.
 */
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QLineEdit>

namespace ModuleInteractiveSms {

// A reference, not a copy: setting SelectedRow changes entry 7 of MainModule::SelectedRows, and a
// change made there shows here at once.
int &SelectedRow = MainModule::SelectedRows[7];

namespace {

constexpr int ThisPage = pages::InteractiveSmsPageIndex;
constexpr int TextColumn = 1;

platform::ListBox *List() { return MainModule::PageListbox(7); }

// Guards each use of a row index below. With nine rows, 0 to 8 pass, while 9 and the "none" value
// -1 fail.
bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }


} // namespace

QString InteractiveSmsRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

int FirstEmptyInteractiveSmsRow() { return pages::FirstFreeRow(List()); }

void ShowInteractiveSmsRecord()
{
    WindowMain *w = WindowMainInstance();
    const int row = SelectedRow;
    if (IsRow(row)) {
        // A cell tag of z, in either case, marks a field the model lacks. The hidden field is
        // still filled below, so it never keeps the text of the previous record.
        const bool absent = List()->CellTag(row, TextColumn).toString().compare(QLatin1String("z"),
                                                                                 Qt::CaseInsensitive) == 0;
        w->LblInteractiveSmsEditSmsText()->setVisible(!absent);
        w->TFInteractiveSmsEditSmsText()->setVisible(!absent);
        w->LblInteractiveSmsIndex()->setText(List()->Cell(row, 0));
        w->TFInteractiveSmsEditSmsText()->setText(List()->Cell(row, TextColumn));
    }
    // Comes last because filling the text field can raise its change event, which might mark the
    // row as edited although the user typed nothing.
    MainModule::RowEditPending = false;
}

void DeleteInteractiveSmsRecord()
{
    // Deletion acts on the list's own selection, while an ordinary write uses SelectedRow.
    const int row = List()->ListIndex();
    if (!IsRow(row))
        return;
    if (!RecordExchange::AskAreYouSure())
        return;
    if (!RecordExchange::SendEmptying(List()->Cell(row, 0), 3000))
        return;
    List()->SetCell(row, TextColumn, QString());
    ClearInteractiveSmsRowMark(row);
    ShowInteractiveSmsRecord();
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void WriteInteractiveSmsRecord(bool toFirstEmptyRow)
{
    // A full list gives -1 here, which IsRow rejects, so a clone without a free row ends before
    // the user is asked anything.
    const int row = toFirstEmptyRow ? FirstEmptyInteractiveSmsRow() : SelectedRow;
    if (!IsRow(row))
        return;
    const QString id = List()->Cell(row, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    WindowMain *w = WindowMainInstance();
    // The converted text is both sent and stored in the list, so the two cannot differ.
    const QString text = RecordExchange::FieldText(w->TFInteractiveSmsEditSmsText()->text());
    if (!RecordExchange::SendRecord({id, text}))
        return;
    // The row takes the text before it is selected, so that nothing that
    // follows the selection sees the old text.
    List()->SetCell(row, TextColumn, text);
    if (toFirstEmptyRow) {
        w->LblInteractiveSmsIndex()->setText(id);
        SelectedRow = row;
        List()->SetListIndex(row);
    } else {
        ClearInteractiveSmsRowMark(row);
    }
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void ClearInteractiveSmsRowMark(int row) { RecordExchange::ClearRowMark(List(), row, ThisPage); }

bool ValidateEditInteractiveSms()
{
    QLineEdit *text = WindowMainInstance()->TFInteractiveSmsEditSmsText();
    // Both conditions reach FieldPasses as one bool: an empty text fails, and so does one such as
    // Say "hi", because of its quotes.
    return pages::FieldPasses(text, !text->text().isEmpty() && !text->text().contains(QLatin1Char('"')));
}

void InitSelectedInteractiveSmsRow() { SelectedRow = -1; }

void resetForTests() { InitSelectedInteractiveSmsRow(); }

} // namespace ModuleInteractiveSms
