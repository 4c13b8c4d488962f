#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"

#include <QLineEdit>

namespace ModuleInteractiveSms {

int SelectedRow = -1;

namespace {

pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->InteractiveSmsListbox(),
            &SelectedRow,
            w->LblInteractiveSmsIndex(),
            {pages::TextField(1, w->TFInteractiveSmsEditSmsText())}};
}

} // namespace

int FirstEmptyInteractiveSmsRow() { return pages::FirstFreeRow(WindowMainInstance()->InteractiveSmsListbox()); }

void ShowInteractiveSmsRecord() { pages::ShowRowRecord(Page()); }

void DeleteInteractiveSmsRecord() { pages::DeleteRowRecord(Page(), ShowInteractiveSmsRecord); }

void WriteInteractiveSmsRecord(bool toFirstEmptyRow)
{
    pages::WriteRowRecord(Page(), toFirstEmptyRow ? FirstEmptyInteractiveSmsRow() : SelectedRow, toFirstEmptyRow);
}

bool ValidateEditInteractiveSms()
{
    QLineEdit *text = WindowMainInstance()->TFInteractiveSmsEditSmsText();
    return pages::FieldPasses(text, !text->text().isEmpty() && !text->text().contains(QLatin1Char('"')));
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleInteractiveSms
