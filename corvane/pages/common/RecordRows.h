#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class ListBox;
}

// Helpers on the rows and fields of a page that every page module shares:
// free and absent rows, change marks, field refusals, the question before a
// record changes and the factory rows of a page of fixed records.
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

// Beeps and asks "Are You Sure?" (Yes and No); true on Yes.
bool AskAreYouSure();

// The factory rows of a page of fixed records by record ID, made with the
// page's factory loader; the list keeps its own rows, tags and selection.
QHash<QString, QStringList> FactoryRowsOf(platform::ListBox *list, void (*loadDefaults)(const QString &model));

} // namespace pages
