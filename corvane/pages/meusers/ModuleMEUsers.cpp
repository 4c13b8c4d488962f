/*
 * Moves ME users records between the list, the form and the device. The list rows hold the
 * records, and SelectedRow, shared through MainModule, names the one in the form.
 * ShowMEUsersRecord fills the form from that row, and PaneRecord reads the form back in the order
 * of the list columns. Writing and deleting ask the user, then send to the device, and change the
 * list only when the sending succeeded. ValidateEditMEUsers is a separate check that
 * WriteMEUsersRecord does not make itself.
 */
#include "corvane/pages/meusers/ModuleMEUsers.h"

#include "corvane/device/DeviceTime.h"
#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/shell/Preferences.h"
#include "corvane/pages/meusers/MEUsersRules.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "corvane/windows/frmCalendar.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ModuleMEUsers {

// A reference into the shared array and not a copy, so a change made through either name is seen
// by both. The index 1 is the same as in List() and the two have to stay in step.
int &SelectedRow = MainModule::SelectedRows[1];
// A pointer and not a direct call, so that another picker can be put in its place.
void (*ShowDateTimePicker)() = ShowCalendarPicker;

namespace {

constexpr int ThisPage = pages::MEUsersPageIndex;

WindowMain *Window() { return WindowMainInstance(); }
platform::ListBox *List() { return MainModule::PageListbox(1); }

// Also refuses -1, the value of SelectedRow when no record is selected, and any row beyond the end
// of the list.
bool IsRow(int row) { return row >= 0 && row < List()->RowCount(); }

// The mark is in the cell's tag and not in its text, so a field that is merely empty does not
// count as absent. Upper and lower case are taken alike.
bool FieldAbsent(int row, int column)
{
    return List()->CellTag(row, column).toString().compare(QLatin1String("z"), Qt::CaseInsensitive) == 0;
}

void ShowControls(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

// A limit of the pane: its check box, its value, its notice popup and the
// columns of its value and its notice.
struct Limit {
    QCheckBox *box;
    // A plain QWidget because the kinds differ: a popup for tickets, a line edit for start and
    // expiry. ShowTickets and ShowTime cast it back, so each may be given only its own kind of
    // limit.
    QWidget *valueControl;
    QLabel *valueCaption;
    QComboBox *notice;
    QLabel *noticeCaption;
    // The notice always lies in the column after the value: 3 and 4 for tickets, 5 and 6 for
    // start, 7 and 8 for expiry.
    int valueColumn;
};

Limit Tickets()
{
    WindowMain *w = Window();
    return {w->CBTicketsMEUsers(), w->ComboTicketsMEUsers(), w->LblTicketsMEUsers(), w->ComboTicketsSmsMEUsers(),
            w->LblTicketsSmsMEUsers(), 3};
}
Limit Start()
{
    WindowMain *w = Window();
    return {w->CBStartMEUsers(), w->TFStartMEUsers(), w->LblStartMEUsers(), w->ComboStartSmsMEUsers(),
            w->LblStartSmsMEUsers(), 5};
}
Limit Expiry()
{
    WindowMain *w = Window();
    return {w->CBExpiryMEUsers(), w->TFExpiryMEUsers(), w->LblExpiryMEUsers(), w->ComboExpirySmsMEUsers(),
            w->LblExpirySmsMEUsers(), 7};
}

// A group the model lacks hides all five controls; otherwise the notice's
// own column decides on its caption and popup.
void ShowLimitControls(int row, const Limit &limit)
{
    const bool valueShown = !FieldAbsent(row, limit.valueColumn);
    ShowControls({limit.box, limit.valueCaption, limit.valueControl}, valueShown);
    ShowControls({limit.noticeCaption, limit.notice}, valueShown && !FieldAbsent(row, limit.valueColumn + 1));
}

// The notice popup on the row of the stored notice number, the first row
// (none) when no row carries it.
void SelectNotice(QComboBox *notice, const QString &storedNotice)
{
    // The search compares item data and not the shown ID. A notice whose message has lost its text
    // is no longer offered, so it falls back to the first row.
    const int wanted = Preferences::LeadingNumber(storedNotice);
    int found = 0;
    for (int index = 0; index < notice->count(); ++index) {
        if (notice->itemData(index).toInt() == wanted) {
            found = index;
            break;
        }
    }
    notice->setCurrentIndex(found);
}

// Every notice popup offers none, then each Interactive SMS record that
// holds a text, by its record ID.
void FillNoticePopups()
{
    WindowMain *w = Window();
    QComboBox *const popups[] = {w->ComboTicketsSmsMEUsers(), w->ComboStartSmsMEUsers(), w->ComboExpirySmsMEUsers()};
    for (QComboBox *popup : popups) {
        // Clearing also drops the current choice, which is why the notices have to be selected
        // after this function and not before.
        popup->clear();
        popup->addItem(ModuleDynamicConstant::KNone(MainModule::Language), 0);
    }
    platform::ListBox *messages = w->InteractiveSmsListbox();
    for (int row = 0; row < messages->RowCount(); ++row) {
        // A message of nothing but blanks counts as empty and is not offered.
        if (messages->Cell(row, 1).trimmed().isEmpty())
            continue;
        const QString id = messages->Cell(row, 0);
        for (QComboBox *popup : popups)
            popup->addItem(id, MEUsersRules::NoticeNumberOfRecordId(id));
    }
}

void ShowTickets(int row)
{
    const Limit limit = Tickets();
    auto *count = static_cast<QComboBox *>(limit.valueControl);
    const QString stored = List()->Cell(row, 3);
    // No stored count means no ticket limit: the box is cleared and both popups go back to their
    // first row and are disabled.
    if (stored.isEmpty()) {
        count->setEnabled(false);
        limit.notice->setEnabled(false);
        // An empty popup has no row 0, so -1 is used to select nothing.
        count->setCurrentIndex(count->count() > 0 ? 0 : -1);
        limit.notice->setCurrentIndex(0);
        limit.box->setChecked(false);
        return;
    }
    limit.box->setChecked(true);
    count->setEnabled(true);
    limit.notice->setEnabled(true);
    count->setCurrentIndex(count->count() > 0 ? MEUsersRules::TicketRow(stored, count->count()) : -1);
    SelectNotice(limit.notice, List()->Cell(row, 4));
}

// A stored time that is no clock time of a real date shows as no time: the
// pane could not give it back unchanged.
void ShowTime(int row, const Limit &limit)
{
    auto *field = static_cast<QLineEdit *>(limit.valueControl);
    const QString stored = List()->Cell(row, limit.valueColumn);
    const QString shown = stored.isEmpty() ? QString() : MainModule::DeviceTimeToText(stored);
    // An empty text fails this check too, so a missing time and an unreadable one both end in the
    // disabled state below.
    if (MEUsersRules::IsDateTimeText(shown)) {
        field->setText(shown);
        limit.box->setChecked(true);
        field->setEnabled(true);
        limit.notice->setEnabled(true);
        SelectNotice(limit.notice, List()->Cell(row, limit.valueColumn + 1));
        return;
    }
    field->setEnabled(false);
    limit.notice->setEnabled(false);
    field->clear();
    limit.notice->setCurrentIndex(0);
    limit.box->setChecked(false);
}

// Stores the number and not the ID on show: the row "M003" gives "3", and the row for none gives
// "0".
QString NoticeOf(const QComboBox *notice) { return QString::number(notice->currentData().toInt()); }

QString TextOf(const QLineEdit *field) { return RecordExchange::FieldText(field->text()); }

} // namespace

QString MEUsersRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

int FirstEmptyMEUsersRow() { return pages::FirstFreeRow(List()); }

void ClearMEUsersChangeMarks() { RecordExchange::ClearChangeMarks(List(), ThisPage); }

void ClearMEUsersRowMark(int row)
{
    if (IsRow(row))
        RecordExchange::ClearRowMark(List(), row, ThisPage);
}

void ShowMEUsersRecord()
{
    // Without a valid selected row the form stays as it is; only the pending flag below is still
    // cleared.
    const int row = SelectedRow;
    if (IsRow(row)) {
        WindowMain *w = Window();
        platform::ListBox *list = List();

        ShowControls({w->LblMEUsersEditName(), w->TFMEUsersEditName()}, !FieldAbsent(row, 1));
        ShowControls({w->LblMEUsersEditNumber(), w->TFMEUsersEditNumber()}, !FieldAbsent(row, 2));
        ShowLimitControls(row, Tickets());
        ShowLimitControls(row, Start());
        ShowLimitControls(row, Expiry());
        ShowControls({w->LblMEUsersEmail(), w->TFMEUsersEmail()}, !FieldAbsent(row, 9));
        ShowControls({w->LblMEUsersTwitter(), w->TFMEUsersTwitter()}, !FieldAbsent(row, 10));

        // Has to come before ShowTickets and ShowTime, which select rows in the popups filled
        // here.
        FillNoticePopups();
        w->LblMEUserIndex()->setText(list->Cell(row, 0));
        w->TFMEUsersEditNumber()->setText(list->Cell(row, 2));
        ShowTickets(row);
        ShowTime(row, Start());
        ShowTime(row, Expiry());
        w->TFMEUsersEmail()->setText(list->Cell(row, 9));
        QLineEdit *twitter = w->TFMEUsersTwitter();
        if (MainModule::DeviceModel == QLatin1String("Orvel")) {
            twitter->setEnabled(true);
            twitter->setText(list->Cell(row, 10));
        } else {
            twitter->setEnabled(false);
            twitter->clear();
        }
        // Last: the name's change enables or disables the rest; the same
        // text sets off no change, and the rest must follow it all the same.
        QLineEdit *name = w->TFMEUsersEditName();
        // Compared before the text is set, as afterwards the two would always be equal.
        const bool sameName = name->text() == list->Cell(row, 1);
        name->setText(list->Cell(row, 1));
        if (sameName)
            w->TFMEUsersEditName_TextChange(name);
    }
    // Comes after the fields are filled, because filling them sets off their change handlers, and
    // showing a record must not count as an edit by the user.
    MainModule::RowEditPending = false;
}

// Gives 11 fields in column order: ID, name, number, three pairs of value and notice, e-mail and
// Twitter. An unchecked limit still adds two empty fields; without them the later ones would slip
// into the wrong columns.
QStringList PaneRecord(const QString &recordId)
{
    WindowMain *w = Window();
    QStringList record{recordId, TextOf(w->TFMEUsersEditName()), TextOf(w->TFMEUsersEditNumber())};
    if (w->CBTicketsMEUsers()->isChecked())
        record << w->ComboTicketsMEUsers()->currentText() << NoticeOf(w->ComboTicketsSmsMEUsers());
    else
        record << QString() << QString();
    // Start before expiry, to match columns 5 to 8.
    for (const Limit &limit : {Start(), Expiry()}) {
        if (limit.box->isChecked())
            record << MEUsersRules::DeviceTimeOfText(static_cast<QLineEdit *>(limit.valueControl)->text())
                   << NoticeOf(limit.notice);
        else
            record << QString() << QString();
    }
    record << TextOf(w->TFMEUsersEmail()) << TextOf(w->TFMEUsersTwitter());
    return record;
}

// Saves the form either over the selected record or into the first free row. It returns without
// any change when there is no such row, when the user declines or when the sending fails.
void WriteMEUsersRecord(bool toFirstEmptyRow)
{
    platform::ListBox *list = List();
    const int row = toFirstEmptyRow ? FirstEmptyMEUsersRow() : SelectedRow;
    if (!IsRow(row))
        return;
    // The ID belongs to the target row and is not taken from the form, whose label may still show
    // another record.
    const QString id = list->Cell(row, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    const QStringList record = PaneRecord(id);
    if (!RecordExchange::SendRecord(record))
        return;
    // The row takes the fields before it is selected, so that nothing that
    // follows the selection sees the old ones.
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, record.value(column));
    // For a new record SelectedRow is set before the list's own selection, so that code set off by
    // SetListIndex already finds the new row. An existing record keeps its selection and just
    // loses its change mark.
    if (toFirstEmptyRow) {
        Window()->LblMEUserIndex()->setText(id);
        SelectedRow = row;
        list->SetListIndex(row);
    } else {
        ClearMEUsersRowMark(row);
    }
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

void DeleteMEUsersRecord()
{
    platform::ListBox *list = List();
    // Takes the row the list itself has selected, where writing goes by SelectedRow.
    const int row = list->ListIndex();
    if (!IsRow(row))
        return;
    if (!RecordExchange::AskAreYouSure())
        return;
    // The list is emptied only after this succeeds, so a failed sending leaves the record as it
    // was.
    if (!RecordExchange::SendEmptying(list->Cell(row, 0), 3000))
        return;
    // Starts at column 1: the ID in column 0 stays, so the row remains as a free record.
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, QString());
    ClearMEUsersRowMark(row);
    // Follows the emptying, so that the form is filled from the cleared cells.
    ShowMEUsersRecord();
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

bool ValidateEditMEUsers()
{
    WindowMain *w = Window();
    QLineEdit *name = w->TFMEUsersEditName();
    QLineEdit *number = w->TFMEUsersEditNumber();
    QLineEdit *email = w->TFMEUsersEmail();
    QLineEdit *twitter = w->TFMEUsersTwitter();
    // A hidden or empty field is not tested, so a field the device model lacks cannot block the
    // saving.
    auto given = [](QLineEdit *field) { return pages::IsShownOnPage(field) && !field->text().isEmpty(); };
    // The chain stops at the first field that fails, and the fields after it are not looked at in
    // that call. The name is tested even when hidden, and it must not be empty.
    return pages::FieldPasses(name, pages::FreeOfQuoteAndComma(name->text()) && !name->text().isEmpty()) &&
           pages::FieldPasses(number, !given(number) || MainModule::IsValidUserNumber(number->text())) &&
           pages::FieldPasses(email, !given(email) || MainModule::IsValidEmail(email->text())) &&
           pages::FieldPasses(twitter, !given(twitter) || pages::FreeOfQuoteAndComma(twitter->text()));
}

// -1 is no row for IsRow, so showing and overwriting a record do nothing with it until a row is
// selected.
void InitSelectedMEUsersRow() { SelectedRow = -1; }

void resetForTests()
{
    InitSelectedMEUsersRow();
}

} // namespace ModuleMEUsers
