/*
 * Finds free and absent rows, clears change marks, carries out a field check's refusal, asks
 * before a record changes and reads out a page's factory rows. The list itself holds the state:
 * the row tag tells a record the model lacks, the cell tag of column 0 a change, so both can stand
 * on one row. Reading the factory rows borrows the list on show: its cells are copied, the page's
 * loader overwrites them, the result is collected and the copies go back.
 */
#include "corvane/pages/common/RecordRows.h"

#include "corvane/records/PageListStore.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <vector>

namespace pages {

namespace {

const QLatin1String AbsentMark("z");

// The cells of a list with everything they carry: texts, tags, alignment.
using SavedCells = std::vector<std::vector<QTableWidgetItem *>>;

SavedCells SaveCells(const platform::ListBox *list)
{
    SavedCells saved(static_cast<std::size_t>(list->RowCount()));
    for (int row = 0; row < list->RowCount(); ++row) {
        for (int column = 0; column < list->ColumnCount(); ++column) {
            const QTableWidgetItem *cell = list->item(row, column);
            // The list deletes its own items when they are replaced or their rows dropped, so
            // clones are kept. A missing cell gets a blank item, which keeps the index in the
            // saved row equal to the column.
            saved[static_cast<std::size_t>(row)].push_back(cell ? cell->clone() : new QTableWidgetItem);
        }
    }
    return saved;
}

// Puts the saved cells back; the list takes them over.
void RestoreCells(platform::ListBox *list, const SavedCells &saved)
{
    // The row count comes first, since setItem only takes a cell inside the table. The saved
    // pointers then belong to the list, so one SavedCells may be restored only once.
    list->setRowCount(static_cast<int>(saved.size()));
    for (std::size_t row = 0; row < saved.size(); ++row) {
        for (std::size_t column = 0; column < saved[row].size(); ++column)
            list->setItem(static_cast<int>(row), static_cast<int>(column), saved[row][column]);
    }
}

} // namespace

bool IsAbsentRow(const platform::ListBox *list, int row) { return list->RowTag(row).toString() == AbsentMark; }

int FirstFreeRow(const platform::ListBox *list) { return MainModule::FirstFreeRow(list); }

void ClearRowMark(platform::ListBox *list, int row) { list->SetCellTag(row, 0, QString()); }

bool IsShownOnPage(const QWidget *control)
{
    const QWidget *pageArea = WindowMainInstance()->PagePanelGroups();
    // The walk stops just below the page area, so the page's own hidden state is not asked.
    // isHidden is used because isVisible would also be false for a control whose page is not on
    // show. A null control gives false.
    for (const QWidget *w = control; w && w->parentWidget() != pageArea; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return control != nullptr;
}

void RefuseField(QWidget *field)
{
    platform::Beep();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *area = qobject_cast<QPlainTextEdit *>(field))
        area->selectAll();
    field->setFocus(Qt::OtherFocusReason);
}

bool FieldPasses(QWidget *field, bool passes)
{
    if (!passes)
        RefuseField(field);
    return passes;
}

bool FreeOfQuoteAndComma(const QString &text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char(','));
}

bool AskAreYouSure()
{
    platform::Beep();
    const auto answer = platform::MessageBox::Show(ModuleDynamicConstant::KAreYouSure(MainModule::Language),
                                                   platform::MessageBox::YesNo, MainModule::AppTitle,
                                                   platform::MessageBox::Question, WindowMainInstance());
    return answer == platform::MessageBox::Yes;
}

QHash<QString, QStringList> FactoryRowsOf(platform::ListBox *list, void (*loadDefaults)(const QString &model))
{
    // The factory loader fills the whole list: keep the list as it is and
    // give it its own rows back once the factory rows are read.
    QHash<QString, QStringList> rows;
    const QSignalBlocker quiet(list);
    list->setUpdatesEnabled(false);
    const int selected = list->ListIndex();
    const SavedCells saved = SaveCells(list);
    loadDefaults(MainModule::DeviceModel);
    for (int r = 0; r < list->RowCount(); ++r) {
        QStringList cells;
        for (int column = 0; column < list->ColumnCount(); ++column)
            cells << list->Cell(r, column);
        // The key is the text of column 0; of two rows with the same one, the later stays.
        rows.insert(cells.value(0), cells);
    }
    RestoreCells(list, saved);
    list->SetListIndex(selected);
    list->setUpdatesEnabled(true);
    return rows;
}

} // namespace pages
