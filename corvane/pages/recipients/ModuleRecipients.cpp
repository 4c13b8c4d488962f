#include "corvane/pages/recipients/ModuleRecipients.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"

#include <QComboBox>
#include <QLineEdit>

namespace ModuleRecipients {

int SelectedRow = -1;

namespace {

// The event of the record as the only entry of the event list, until the
// list offers the model's events.
pages::PaneField EventField(QComboBox *events)
{
    return {2, [events] { return events->currentText(); },
            [events](const QString &event) {
                events->clear();
                if (!event.isEmpty())
                    events->addItem(event);
                events->setCurrentIndex(events->count() - 1);
            }};
}

pages::RecordPage Page()
{
    WindowMain *w = WindowMainInstance();
    return {w->RecipientsListbox(),
            &SelectedRow,
            w->LblRecipientIndex(),
            {pages::TextField(1, w->TFRecipientsEditName()), EventField(w->ComboRecipientsEvents()),
             pages::TextField(3, w->TFRecipientsEditPhone1()), pages::TextField(4, w->TFRecipientsEditPhone2()),
             pages::TextField(5, w->TFRecipientsEditSms()), pages::TextField(6, w->TFRecipientsEditXSms()),
             pages::TextField(7, w->TFRecipientsEditEmail()), pages::TextField(8, w->TFRecipientsEditSmsText())}};
}

} // namespace

int FirstEmptyRecipientsRow() { return pages::FirstFreeRow(WindowMainInstance()->RecipientsListbox()); }

void ShowRecipientsRecord() { pages::ShowRowRecord(Page()); }

void DeleteRecipientsRecord() { pages::DeleteRowRecord(Page(), ShowRecipientsRecord); }

void WriteRecipientsRecord(bool toFirstEmptyRow)
{
    pages::WriteRowRecord(Page(), toFirstEmptyRow ? FirstEmptyRecipientsRow() : SelectedRow, toFirstEmptyRow);
}

bool ValidateEditRecipients()
{
    WindowMain *w = WindowMainInstance();
    QLineEdit *name = w->TFRecipientsEditName();
    QLineEdit *email = w->TFRecipientsEditEmail();
    const bool emailGiven = pages::IsShownOnPage(email) && !email->text().isEmpty();
    return pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           pages::FieldPasses(email, !emailGiven || MainModule::IsValidEmail(email->text()));
}

bool ValidateEditRecipientWrite()
{
    WindowMain *w = WindowMainInstance();
    if (!pages::IsShownOnPage(w->TFRecipientsEditName()))
        return true;
    if (w->TFRecipientsEditName()->text().isEmpty())
        return false;
    QComboBox *events = w->ComboRecipientsEvents();
    if (!pages::IsShownOnPage(events) || events->currentIndex() < 0)
        return false;
    for (QLineEdit *destination : {w->TFRecipientsEditPhone1(), w->TFRecipientsEditPhone2(), w->TFRecipientsEditSms(),
                                   w->TFRecipientsEditXSms(), w->TFRecipientsEditEmail()}) {
        if (pages::IsShownOnPage(destination) && !destination->text().isEmpty())
            return true;
    }
    return false;
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleRecipients
