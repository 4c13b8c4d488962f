/*
 * Carries recipient records between the rows of the page list, the edit form and the device.
 * ShowRecipientsRecord fills the form from the row SelectedRow. The two Validate functions judge
 * the form, and WriteRecipientsRecord gathers it into a record, asks, sends it and only then
 * changes the cells. DeleteRecipientsRecord goes the same way with an emptied record and then
 * shows the form again. SelectedRow and RowEditPending are shared with the rest of the program
 * through MainModule, so each path has to leave them matching what the form shows.
 */
#include "corvane/pages/recipients/ModuleRecipients.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/recipients/RecipientsRules.h"
#include "corvane/pages/recipients/TamselEventTable.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ModuleRecipients {

// A reference to slot 2 of the shared array, not a copy: an assignment here is seen by whoever
// reads MainModule::SelectedRows. The slot has the same index as the list that List() returns.
int &SelectedRow = MainModule::SelectedRows[2];

namespace {

using RecipientsRules::Destination;

constexpr int ThisPage = pages::RecipientsPageIndex;
// The cell tag that marks a field as absent from the record of a row; ShowRecipientsRecord hides a
// field whose cell carries it.
const QString NotApplicable = QStringLiteral("z");

WindowMain *Window() { return WindowMainInstance(); }
platform::ListBox *List() { return MainModule::PageListbox(2); }

// A field of the form: its column, its label, its control and, for the
// destinations, its cycle button.
struct FormField {
    int column;
    QLabel *label;
    QWidget *control;
    // Null for the fields without a cycle button (name, event, e-mail, SMS text), so it has to be
    // tested before use.
    platform::ImageCanvas *cycle;
};

std::vector<FormField> FormFields()
{
    WindowMain *w = Window();
    return {{1, w->LblRecipientsEditName(), w->TFRecipientsEditName(), nullptr},
            {2, w->LblRecipientsEvents(), w->ComboRecipientsEvents(), nullptr},
            {3, w->LblRecipientsEditPhone1(), w->TFRecipientsEditPhone1(), w->CanvasRecipientEditPhone1()},
            {4, w->LblRecipientsEditPhone2(), w->TFRecipientsEditPhone2(), w->CanvasRecipientEditPhone2()},
            {5, w->LblRecipientsEditSms(), w->TFRecipientsEditSms(), w->CanvasRecipientEditSMS()},
            {6, w->LblRecipientsEditXSms(), w->TFRecipientsEditXSms(), w->CanvasRecipientEditXSMS()},
            {7, w->LblRecipientsEditEmail(), w->TFRecipientsEditEmail(), nullptr},
            {8, w->LblRecipientsEditSmsText(), w->TFRecipientsEditSmsText(), nullptr}};
}

// A destination field with its cycle button and the tokens it shows.
struct DestinationField {
    int column;
    QLineEdit *field;
    platform::ImageCanvas *cycle;
    Destination kind;
};

// The four fields that can hold either a dial string or a special recipient. Their columns 3 to 6
// match those in FormFields; a column changed in one list has to be changed in the other.
std::vector<DestinationField> Destinations()
{
    WindowMain *w = Window();
    return {{3, w->TFRecipientsEditPhone1(), w->CanvasRecipientEditPhone1(), Destination::Call},
            {4, w->TFRecipientsEditPhone2(), w->CanvasRecipientEditPhone2(), Destination::Call},
            {5, w->TFRecipientsEditSms(), w->CanvasRecipientEditSMS(), Destination::Sms},
            {6, w->TFRecipientsEditXSms(), w->CanvasRecipientEditXSMS(), Destination::Sms}};
}

// The form and its row agree again, so no edit is pending, while the configuration as a whole now
// counts as modified.
void MarkWritten()
{
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

// The event the list shows for the event number, or -1.
int RowOfEvent(QComboBox *events, int number)
{
    for (int row = 0; row < events->count(); ++row) {
        if (events->itemData(row).toInt() == number)
            return row;
    }
    // Given to setCurrentIndex, -1 leaves the popup without a chosen row, which
    // ValidateEditRecipients then refuses.
    return -1;
}

RecipientsRules::FormValues FormOnShow()
{
    WindowMain *w = Window();
    QComboBox *events = w->ComboRecipientsEvents();
    RecipientsRules::FormValues form;
    form.name = w->TFRecipientsEditName()->text();
    // Without a chosen row currentData() is invalid and would convert to 0, which looks like an
    // event number; -1 keeps "none" distinct.
    form.eventNumber = events->currentIndex() >= 0 ? events->currentData().toInt() : -1;
    form.phone1 = w->TFRecipientsEditPhone1()->text();
    form.phone2 = w->TFRecipientsEditPhone2()->text();
    form.sms = w->TFRecipientsEditSms()->text();
    form.xsms = w->TFRecipientsEditXSms()->text();
    form.email = w->TFRecipientsEditEmail()->text();
    form.smsText = w->TFRecipientsEditSmsText()->text();
    form.include = w->CBRecipientsEditSmsTextInclude()->isChecked();
    return form;
}

} // namespace

void InitSelectedRecipientsRow() { SelectedRow = -1; }

QString RecipientsRecordLineOfRow(int row)
{
    return MainModule::RemoveSuffix(MainModule::RecordLineOfRow(List(), row), QStringLiteral(","));
}

int FirstEmptyRecipientsRow() { return pages::FirstFreeRow(List()); }

void ClearRecipientsRowMark(int row) { RecordExchange::ClearRowMark(List(), row, ThisPage); }

void FillRecipientsEventList()
{
    QComboBox *events = Window()->ComboRecipientsEvents();
    events->clear();
    // The number goes in as item data, which RowOfEvent and FormOnShow read back; the text is only
    // for display.
    for (const TamselEventTable::Event &event :
         TamselEventTable::EventsOffered(MainModule::DeviceModel, MainModule::FirmwareVersion))
        events->addItem(event.text(MainModule::Language), event.number);
    events->setCurrentIndex(0);
}

// The form's handlers recognise the state of a cycle button by comparing these pointers, so a
// token has to give the same pointer on every call. A digit outside 0 to 5 gives the number-entry
// picture.
const QPixmap *SpecialRecipientPicture(int token)
{
    switch (token) {
    case 0: return R_lastweet_O();
    case 1: return R_lastvoice_O();
    case 2: return R_lastdata_O();
    case 3: return R_lastsms_O();
    case 4: return R_self_O();
    case 5: return R_console_O();
    default: return R_edit_O();
    }
}

void ShowRecipientsRecord()
{
    using namespace MainModule;
    WindowMain *w = Window();
    platform::ListBox *list = List();
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;
    // Tells from the tag, not from the text, whether the row has the field: an empty cell without
    // the mark is still shown.
    const auto applies = [list, row](int column) { return list->CellTag(row, column).toString() != NotApplicable; };

    // What is shown is settled before anything is filled in.
    for (const FormField &field : FormFields()) {
        const bool shown = applies(field.column);
        field.label->setVisible(shown);
        field.control->setVisible(shown);
        if (field.cycle)
            field.cycle->setVisible(shown);
        if (field.column == 2 && shown)
            FillRecipientsEventList();
    }
    // The include box is missing from FormFields because it needs the firmware condition besides
    // the cell tag.
    w->CBRecipientsEditSmsTextInclude()->setVisible(FirmwareAtLeast(4) && applies(9));

    w->LblRecipientIndex()->setText(list->Cell(row, 0));
    // The name's change handler enables or disables the rest of the form.
    w->TFRecipientsEditName()->setText(list->Cell(row, 1));
    QComboBox *events = w->ComboRecipientsEvents();
    events->setCurrentIndex(RowOfEvent(events, RecipientsRules::EventNumberOfCell(list->Cell(row, 2))));
    // The destinations are filled after the name, whose change handler sets all four cycle
    // pictures and would otherwise overwrite the ones chosen here.
    for (const DestinationField &destination : Destinations()) {
        const QString cell = list->Cell(row, destination.column);
        // The display text is empty when the cell is not a special recipient for this kind of
        // field; the cell itself is then shown as a number. If "##2" gives a text, the character
        // at index 2 is the digit 2 and the button gets R_lastdata_O.
        const QString display = RecipientsRules::DisplayTextOfToken(cell, destination.kind, Language);
        // A cell the field shows as a special recipient is one of its tokens.
        destination.cycle->SetBackdrop(display.isEmpty() ? R_edit_O()
                                                         : SpecialRecipientPicture(cell.at(2).digitValue()));
        destination.field->setText(display.isEmpty() ? cell : display);
    }
    w->TFRecipientsEditEmail()->setText(list->Cell(row, 7));
    w->TFRecipientsEditSmsText()->setText(list->Cell(row, 8));
    w->CBRecipientsEditSmsTextInclude()->setChecked(list->Cell(row, 9) == QLatin1String("1"));
    // Filling the fields above runs their change handlers, which report edits, so the flag has to
    // be cleared last.
    RowEditPending = false;
}

void WriteRecipientsRecord(bool toFirstEmptyRow)
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    // FirstEmptyRecipientsRow gives -1 when no row is free, and the range check below then ends a
    // clone before any question is asked.
    const int target = toFirstEmptyRow ? FirstEmptyRecipientsRow() : SelectedRow;
    if (target < 0 || target >= list->RowCount())
        return;
    const QString id = list->Cell(target, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    // An empty text cannot be included in the report, so the box is cleared before FormOnShow
    // reads it.
    if (w->TFRecipientsEditSmsText()->text().isEmpty())
        w->CBRecipientsEditSmsTextInclude()->setChecked(false);
    const QStringList record = RecipientsRules::RecordOfForm(id, FormOnShow(), MainModule::Language);
    // The device takes the fields its firmware knows. A comma or a double
    // quote also travels escaped through the relay, so that a text holding
    // one cannot shift the fields after it.
    if (!RecordExchange::SendRecord(record.mid(0, MainModule::RecordFieldCount(id))))
        return;
    // Reached only after the transfer went through. A clone moves the selection and the shown
    // index to the new row, so that a later write goes there and not to the row it was copied
    // from.
    if (toFirstEmptyRow) {
        w->LblRecipientIndex()->setText(id);
        list->SetListIndex(target);
        SelectedRow = target;
    } else {
        ClearRecipientsRowMark(target);
    }
    // Column 0 keeps the record ID. The row takes the whole record, including fields beyond those
    // sent, and value() gives an empty text for a column that the record does not reach.
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(target, column, record.value(column));
    MarkWritten();
}

void DeleteRecipientsRecord()
{
    platform::ListBox *list = List();
    const int target = list->ListIndex();
    if (target < 0 || target >= list->RowCount())
        return;
    const QString id = list->Cell(target, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    if (!RecordExchange::SendEmptying(id, 3000))
        return;
    // The ID in column 0 stays. With its name empty the row counts as free again and can take a
    // clone.
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(target, column, QString());
    ClearRecipientsRowMark(target);
    ShowRecipientsRecord();
    MarkWritten();
}

void PlayRecipientsMessage() {}

bool ValidateEditRecipients()
{
    using namespace MainModule;
    WindowMain *w = Window();
    QLineEdit *name = w->TFRecipientsEditName();
    // The name is checked even when it is hidden; the fields after it are checked only while
    // shown. The checks stop at the first refusal, so a single field takes the focus.
    if (!pages::FieldPasses(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())))
        return false;
    QComboBox *events = w->ComboRecipientsEvents();
    if (pages::IsShownOnPage(events) && !pages::FieldPasses(events, events->currentIndex() >= 0))
        return false;
    for (const DestinationField &destination : Destinations()) {
        if (!pages::IsShownOnPage(destination.field))
            continue;
        const QString text = destination.field->text();
        // An empty destination passes here; that at least one is filled is the concern of
        // ValidateEditRecipientWrite. The special texts are compared in the current language and
        // for the kind of the field, so a text accepted for SMS may fail in a call field.
        const bool passes = text.isEmpty() ||
                            RecipientsRules::IsAcceptedDisplayText(text, destination.kind, Language) ||
                            IsValidDialString(text, false);
        if (!pages::FieldPasses(destination.field, passes))
            return false;
    }
    QLineEdit *email = w->TFRecipientsEditEmail();
    if (pages::IsShownOnPage(email)) {
        const QString text = email->text();
        if (!pages::FieldPasses(email, text.isEmpty() || text.startsWith(QLatin1Char('!')) || IsValidEmail(text)))
            return false;
    }
    QLineEdit *smsText = w->TFRecipientsEditSmsText();
    // A comma is allowed here, unlike in the name.
    return !pages::IsShownOnPage(smsText) ||
           pages::FieldPasses(smsText, !smsText->text().contains(QLatin1Char('"')));
}

bool ValidateEditRecipientWrite()
{
    WindowMain *w = Window();
    if (!pages::IsShownOnPage(w->TFRecipientsEditName()))
        return true;
    if (w->TFRecipientsEditName()->text().isEmpty())
        return false;
    QComboBox *events = w->ComboRecipientsEvents();
    // A hidden event list fails here, whereas ValidateEditRecipients skips it.
    if (!pages::IsShownOnPage(events) || events->currentIndex() < 0)
        return false;
    for (QLineEdit *destination : {w->TFRecipientsEditPhone1(), w->TFRecipientsEditPhone2(), w->TFRecipientsEditSms(),
                                   w->TFRecipientsEditXSms(), w->TFRecipientsEditEmail()}) {
        // The first shown and filled destination settles the answer; whether its content is valid
        // is not looked at.
        if (pages::IsShownOnPage(destination) && !destination->text().isEmpty())
            return true;
    }
    return false;
}

void resetForTests() { InitSelectedRecipientsRow(); }

} // namespace ModuleRecipients
