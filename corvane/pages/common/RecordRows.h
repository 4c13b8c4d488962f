#pragma once

#include <QHash>
#include <QStringList>

#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace platform {
class ListBox;
}

// Record operations on the rows of a page list that every page module
// shares: finding a free row, showing a row in the edit pane, storing the
// pane into a row, emptying a row and putting a factory record into it.
//
// A record is stored into its row only where no device or relay is to take
// it first: in File mode, and in Remote mode below firmware 5. Sending a
// record to a device or the relay is the work of each page's own record
// writers; until a page has them, a record that would have to be sent is
// reported as not written and its row stays as it was.
namespace pages {

// The first row, from the top, whose column 1 (the name) is empty, passing
// over the rows of records the model lacks (row tag "z"), which cannot
// take a record; -1 when there is no such row.
int FirstFreeRow(const platform::ListBox *list);

// Whether the row holds a record that the model lacks.
bool IsAbsentRow(const platform::ListBox *list, int row);

// Empties the change mark of the row (the cell tag of column 0).
void ClearRowMark(platform::ListBox *list, int row);

// Whether a control of a page is shown on its page: neither it nor any of
// its containers up to the page is hidden. Which page the page area shows
// and whether the window is open do not count.
bool IsShownOnPage(const QWidget *control);

// A field check's refusal: a beep, the field's whole text selected and the
// keyboard focus on the field.
void RefuseField(QWidget *field);
// Refuses the field unless the check passed; returns whether it passed.
bool FieldPasses(QWidget *field, bool passes);
// Whether a text holds neither a double quote nor a comma.
bool FreeOfQuoteAndComma(const QString &text);

// A control of an edit pane and the column of the row that it shows.
struct PaneField {
    int column;
    std::function<QString()> read;
    std::function<void(const QString &)> show;
};
PaneField TextField(int column, QLineEdit *field);
PaneField TextArea(int column, QPlainTextEdit *area);
PaneField LabelText(int column, QLabel *label);
// The popup's chosen row as decimal text. A popup without entries cannot
// show the cell; the cell's text then passes through unchanged.
PaneField PopupIndex(int column, QComboBox *popup);
// Two radio buttons that stand for two texts; `chosen` is set for its text.
PaneField ChoiceOf(int column, QRadioButton *chosen, const QString &chosenText, QRadioButton *other,
                   const QString &otherText);

// One page's list, its module's selected row and the pane's controls that
// show the row's cells.
struct RecordPage {
    platform::ListBox *list;
    int *selectedRow;
    QLabel *indexLabel; // shows the record ID; may be nullptr
    std::vector<PaneField> fields;
};

// Beeps and asks "Are You Sure?" (Yes and No); true on Yes.
bool AskAreYouSure();

// Whether a record written now has to go to a device or the relay first.
bool RecordWriteNeedsTransfer();

// The failure of a record that could not go to the device or the relay.
void ReportRecordNotSent();

// Fills the pane from the row of the selected row: the record ID into the
// index label, each pane field from its cell. Clears RowEditPending.
void ShowRowRecord(const RecordPage &page);

// Deletes the record of the list's selected row after the question: every
// cell but the record ID emptied, the change mark cleared, the emptied
// record shown, RowEditPending cleared, the configuration marked modified.
// Nothing happens without a selected row.
void DeleteRowRecord(const RecordPage &page, const std::function<void()> &show);

// Stores the pane into the target row after the question: the target row's
// cells of the pane fields from the pane. A clone (into a free row) makes
// the target row the selected row of the list and the module and shows its
// record ID in the index label; the pane keeps its contents. A confirm
// clears the row's change mark. Then RowEditPending is cleared and the
// configuration marked modified. Without a target row nothing happens.
void WriteRowRecord(const RecordPage &page, int targetRow, bool clone);

// Puts the factory record of the row's record ID into the row, as the page's
// factory loader (one of MainModule::LoadDefaultSystem and its twins) gives
// it for the open configuration's model. The row's other rows, tags and the
// list's selection stay as they were; the row's change mark and
// RowEditPending are cleared and the configuration is marked modified.
// True when the factory record stands in the row, also for a row whose ID
// has no factory record (it is left alone); false when nothing changed
// because the record could not be written.
// The factory rows of a page of fixed records by record ID, made with the
// page's factory loader; the list keeps its own rows, tags and selection.
QHash<QString, QStringList> FactoryRowsOf(platform::ListBox *list, void (*loadDefaults)(const QString &model));
bool WriteFactoryRecord(platform::ListBox *list, int row, void (*loadDefaults)(const QString &model));

} // namespace pages
