#include "corvane/pages/commands/ModuleCommands.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/shell/WindowMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ModuleCommands {

int SelectedRow = -1;

namespace {

pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->CommandsListbox(),
            &SelectedRow,
            w->LblCommandsIndex(),
            {pages::TextField(1, w->TFCommandsEditID()), pages::TextField(2, w->TFCommandsEditSms()),
             pages::TextField(3, w->TFCommandsEditDtmf()), pages::TextField(4, w->TFCommandsEditTrace()),
             pages::TextArea(5, w->TextAreaCommandsEditATCommand())}};
}

bool AllDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

void ShowCommandsRecord() { pages::ShowRowRecord(Page()); }

void WriteCommandsRecord() { pages::WriteRowRecord(Page(), SelectedRow, false); }

bool WriteDefaultCommandsRecord(int row)
{
    return pages::WriteFactoryRecord(WindowMainInstance()->CommandsListbox(), row, MainModule::LoadDefaultCommands);
}

bool ValidateEditCommands()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *name = w->TFCommandsEditID();
    QLineEdit *keyword = w->TFCommandsEditSms();
    QLineEdit *dtmf = w->TFCommandsEditDtmf();
    QLineEdit *trace = w->TFCommandsEditTrace();
    QPlainTextEdit *command = w->TextAreaCommandsEditATCommand();
    const QString at = command->toPlainText();
    const bool dtmfGiven = pages::IsShownOnPage(dtmf) && dtmf->isEnabled() && !dtmf->text().isEmpty();
    return pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           pages::FieldPasses(keyword, pages::FreeOfQuoteAndComma(keyword->text())) &&
           pages::FieldPasses(trace, pages::FreeOfQuoteAndComma(trace->text())) &&
           pages::FieldPasses(dtmf, !dtmfGiven || AllDigits(dtmf->text())) &&
           pages::FieldPasses(command, !at.contains(QLatin1Char('<')) && !at.contains(QLatin1Char('>')) &&
                                           !at.contains(QChar(10)) && !at.contains(QChar(13)));
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleCommands
