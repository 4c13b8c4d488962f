#include "corvane/pages/common/RecordRows.h"

#include "corvane/records/PageListStore.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidgetItem>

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
            saved[static_cast<std::size_t>(row)].push_back(cell ? cell->clone() : new QTableWidgetItem);
        }
    }
    return saved;
}

// Puts the saved cells back; the list takes them over.
void RestoreCells(platform::ListBox *list, const SavedCells &saved)
{
    list->setRowCount(static_cast<int>(saved.size()));
    for (std::size_t row = 0; row < saved.size(); ++row) {
        for (std::size_t column = 0; column < saved[row].size(); ++column)
            list->setItem(static_cast<int>(row), static_cast<int>(column), saved[row][column]);
    }
}

void MarkRecordWritten()
{
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

} // namespace

bool IsAbsentRow(const platform::ListBox *list, int row) { return list->RowTag(row).toString() == AbsentMark; }

int FirstFreeRow(const platform::ListBox *list) { return MainModule::FirstFreeRow(list); }

void ClearRowMark(platform::ListBox *list, int row) { list->SetCellTag(row, 0, QString()); }

bool IsShownOnPage(const QWidget *control)
{
    const QWidget *pageArea = WindowMainInstance()->PagePanelGroups();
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

PaneField TextField(int column, QLineEdit *field)
{
    return {column, [field] { return field->text(); }, [field](const QString &text) { field->setText(text); }};
}

PaneField TextArea(int column, QPlainTextEdit *area)
{
    return {column, [area] { return area->toPlainText(); }, [area](const QString &text) { area->setPlainText(text); }};
}

PaneField LabelText(int column, QLabel *label)
{
    return {column, [label] { return label->text(); }, [label](const QString &text) { label->setText(text); }};
}

PaneField PopupIndex(int column, QComboBox *popup)
{
    // The cell last shown stays with the popup for as long as it cannot
    // show it.
    static const char *const ShownCell = "ShownCell";
    return {column,
            [popup] {
                return popup->count() > 0 ? QString::number(popup->currentIndex())
                                          : popup->property(ShownCell).toString();
            },
            [popup](const QString &text) {
                popup->setProperty(ShownCell, text);
                bool number = false;
                const int index = text.toInt(&number);
                popup->setCurrentIndex(number && index < popup->count() ? index : -1);
            }};
}

PaneField ChoiceOf(int column, QRadioButton *chosen, const QString &chosenText, QRadioButton *other,
                   const QString &otherText)
{
    return {column, [chosen, chosenText, otherText] { return chosen->isChecked() ? chosenText : otherText; },
            [chosen, chosenText, other](const QString &text) {
                if (text == chosenText)
                    chosen->setChecked(true);
                else
                    other->setChecked(true);
            }};
}

bool AskAreYouSure()
{
    platform::Beep();
    const auto answer = platform::MessageBox::Show(ModuleDynamicConstant::KAreYouSure(MainModule::Language),
                                                   platform::MessageBox::YesNo, MainModule::AppTitle,
                                                   platform::MessageBox::Question, WindowMainInstance());
    return answer == platform::MessageBox::Yes;
}

bool RecordWriteNeedsTransfer()
{
    return MainModule::ConnectionMode == 2 || (MainModule::ConnectionMode == 3 && MainModule::FirmwareAtLeast(5));
}

void ReportRecordNotSent()
{
    platform::Beep();
    platform::MessageBox::Show(ModuleDynamicConstant::KErrorComPort(MainModule::Language), platform::MessageBox::OkOnly,
                               MainModule::AppTitle, platform::MessageBox::Warning, WindowMainInstance());
}

void ShowRowRecord(const RecordPage &page)
{
    const int row = *page.selectedRow;
    if (row >= 0 && row < page.list->RowCount()) {
        if (page.indexLabel)
            page.indexLabel->setText(page.list->Cell(row, 0));
        for (const PaneField &field : page.fields)
            field.show(page.list->Cell(row, field.column));
    }
    MainModule::RowEditPending = false;
}

void DeleteRowRecord(const RecordPage &page, const std::function<void()> &show)
{
    const int row = page.list->ListIndex();
    if (row < 0)
        return;
    if (!AskAreYouSure())
        return;
    if (RecordWriteNeedsTransfer()) {
        ReportRecordNotSent();
        return;
    }
    for (int column = 1; column < page.list->ColumnCount(); ++column)
        page.list->SetCell(row, column, QString());
    ClearRowMark(page.list, row);
    show();
    MarkRecordWritten();
}

void WriteRowRecord(const RecordPage &page, int targetRow, bool clone)
{
    if (targetRow < 0 || targetRow >= page.list->RowCount())
        return;
    if (!AskAreYouSure())
        return;
    if (RecordWriteNeedsTransfer()) {
        ReportRecordNotSent();
        return;
    }
    // Read the whole pane before any cell changes: a change of the list's
    // selection must not refill the pane half-way.
    QStringList texts;
    for (const PaneField &field : page.fields)
        texts << field.read();
    if (clone) {
        page.list->SetListIndex(targetRow);
        *page.selectedRow = targetRow;
        if (page.indexLabel)
            page.indexLabel->setText(page.list->Cell(targetRow, 0));
    } else {
        ClearRowMark(page.list, targetRow);
    }
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        page.list->SetCell(targetRow, page.fields[i].column, texts.at(static_cast<int>(i)));
    MarkRecordWritten();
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
        rows.insert(cells.value(0), cells);
    }
    RestoreCells(list, saved);
    list->SetListIndex(selected);
    list->setUpdatesEnabled(true);
    return rows;
}

bool WriteFactoryRecord(platform::ListBox *list, int row, void (*loadDefaults)(const QString &model))
{
    if (row < 0 || row >= list->RowCount())
        return false;
    if (RecordWriteNeedsTransfer()) {
        ReportRecordNotSent();
        return false;
    }
    const QHash<QString, QStringList> factoryRows = FactoryRowsOf(list, loadDefaults);
    const auto found = factoryRows.constFind(list->Cell(row, 0));
    if (found == factoryRows.constEnd())
        return true;
    const QStringList &factory = *found;
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, factory.value(column));
    ClearRowMark(list, row);
    MarkRecordWritten();
    return true;
}

} // namespace pages
