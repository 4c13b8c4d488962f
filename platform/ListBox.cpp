#include "platform/ListBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int RowTagRole = Qt::UserRole + 1;
constexpr int CellTagRole = Qt::UserRole + 2;

// Lets the owner of a list paint cells itself before the default drawing.
class HookDelegate : public QStyledItemDelegate {
public:
    explicit HookDelegate(ListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    // The background hook may paint the cell's background itself (returning
    // true skips the default background); the text hook may then paint the
    // text itself (returning true skips the default text), or set the text
    // colour and font that the default text is drawn with.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        bool backgroundDone = false;
        if (const auto &hook = m_list->CellBackgroundPaint()) {
            painter->save();
            backgroundDone = hook(painter, index.row(), index.column(), option.rect);
            painter->restore();
        }
        QStyleOptionViewItem textOption = option;
        if (const auto &hook = m_list->CellTextPaint()) {
            painter->save();
            const QPen penBefore = painter->pen();
            const QFont fontBefore = painter->font();
            const bool textDone = hook(painter, index.row(), index.column(), option.rect);
            if (painter->pen() != penBefore)
                textOption.palette.setColor(QPalette::Text, painter->pen().color());
            if (painter->font() != fontBefore)
                textOption.font = painter->font();
            painter->restore();
            if (textDone) {
                if (!backgroundDone)
                    paintBackgroundOnly(painter, option, index);
                return;
            }
        }
        if (!backgroundDone) {
            QStyledItemDelegate::paint(painter, textOption, index);
            return;
        }
        // Background painted by the owner: draw the text over it.
        QStyleOptionViewItem opt = textOption;
        initStyleOption(&opt, index);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(opt.rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, opt.text);
        painter->restore();
    }

private:
    void paintBackgroundOnly(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        QStyledItemDelegate::paint(painter, opt, index);
    }

    ListBox *m_list;
};

} // namespace

ListBox::ListBox(int columnCount, QWidget *parent) : QTableWidget(parent)
{
    // The columns come while the column header is out of the way: a header
    // that shows measures the title of every column at once, which a list
    // that hides its header never needs, and which one that shows it does
    // when it is first shown.
    horizontalHeader()->hide();
    setColumnCount(columnCount);
    horizontalHeader()->show();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    verticalHeader()->setVisible(false);
    setItemDelegate(new HookDelegate(this));
    connect(this, &QTableWidget::itemSelectionChanged, this, &ListBox::Change);
    connect(this, &QTableWidget::cellClicked, this, &ListBox::CellClick);
    connect(this, &QTableWidget::cellDoubleClicked, this, &ListBox::DoubleClick);
}

QTableWidgetItem *ListBox::ensureItem(int row, int column)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    return cell;
}

const QTableWidgetItem *ListBox::itemAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return item(row, column);
}

QString ListBox::Cell(int row, int column) const
{
    const QTableWidgetItem *cell = itemAt(row, column);
    return cell ? cell->text() : QString();
}

void ListBox::SetCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    ensureItem(row, column)->setText(text);
}

QVariant ListBox::RowTag(int row) const
{
    const QTableWidgetItem *cell = itemAt(row, 0);
    return cell ? cell->data(RowTagRole) : QVariant();
}

void ListBox::SetRowTag(int row, const QVariant &tag)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    ensureItem(row, 0)->setData(RowTagRole, tag);
}

QVariant ListBox::CellTag(int row, int column) const
{
    const QTableWidgetItem *cell = itemAt(row, column);
    return cell ? cell->data(CellTagRole) : QVariant();
}

void ListBox::SetCellTag(int row, int column, const QVariant &tag)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    ensureItem(row, column)->setData(CellTagRole, tag);
}

int ListBox::ListIndex() const
{
    const QList<QTableWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void ListBox::SetListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    selectRow(row);
    // A list out of sight lays out its rows only to scroll: it scrolls to
    // its selected row when it is shown.
    if (isVisible())
        scrollToItem(item(row, 0));
    else
        m_scrollToSelectionOnShow = true;
}

void ListBox::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    if (!m_scrollToSelectionOnShow)
        return;
    m_scrollToSelectionOnShow = false;
    const int row = ListIndex();
    if (row >= 0)
        scrollToItem(item(row, 0));
}

void ListBox::fillRow(int row, const QStringList &cells)
{
    for (int column = 0; column < columnCount(); ++column)
        ensureItem(row, column)->setText(column < cells.size() ? cells.at(column) : QString());
}

int ListBox::AddRow(const QStringList &cells)
{
    const int row = rowCount();
    insertRow(row);
    fillRow(row, cells);
    return row;
}

int ListBox::AddRows(const QList<QStringList> &rows, Qt::Alignment idAlignment)
{
    const int first = rowCount();
    if (rows.isEmpty())
        return first;
    const int columns = columnCount();
    setRowCount(first + int(rows.size()));
    {
        // The items go in with the model's signals held: the views hear of
        // the rows above and of their texts below, once.
        const QSignalBlocker hold(model());
        int row = first;
        for (const QStringList &cells : rows) {
            for (int column = 0; column < columns; ++column) {
                auto *cell = new QTableWidgetItem(column < cells.size() ? cells.at(column) : QString());
                if (column == 0 && idAlignment)
                    cell->setTextAlignment(idAlignment);
                setItem(row, column, cell);
            }
            ++row;
        }
    }
    if (columns > 0)
        emit model()->dataChanged(model()->index(first, 0), model()->index(rowCount() - 1, columns - 1));
    return first;
}

void ListBox::ReplaceRows(int count, const std::function<QStringList(int row)> &rowAt, Qt::Alignment idAlignment)
{
    clearSelection();
    setCurrentItem(nullptr);
    const int kept = qMin(rowCount(), count);
    setRowCount(count);
    const int columns = columnCount();
    {
        // As in AddRows, the views hear of the texts once, below. Each cell
        // takes the data and flags of a prototype item outside the list,
        // which fills in for a new item and tells no model of its changes.
        const QSignalBlocker hold(model());
        QTableWidgetItem idCell;
        QTableWidgetItem plainCell;
        if (idAlignment)
            idCell.setTextAlignment(idAlignment);
        for (int row = 0; row < count; ++row) {
            const QStringList cells = rowAt(row);
            for (int column = 0; column < columns; ++column) {
                QTableWidgetItem &prototype = column == 0 ? idCell : plainCell;
                prototype.setText(column < cells.size() ? cells.at(column) : QString());
                QTableWidgetItem *cell = row < kept ? item(row, column) : nullptr;
                if (cell) {
                    *cell = prototype;
                } else {
                    cell = new QTableWidgetItem;
                    *cell = prototype;
                    setItem(row, column, cell);
                }
            }
        }
    }
    if (columns > 0 && count > 0)
        emit model()->dataChanged(model()->index(0, 0), model()->index(count - 1, columns - 1));
}

void ListBox::InsertRow(int row, const QStringList &cells)
{
    row = qBound(0, row, rowCount());
    insertRow(row);
    fillRow(row, cells);
}

void ListBox::RemoveRow(int row)
{
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

void ListBox::DeleteAllRows()
{
    clearSelection();
    setRowCount(0);
}

void ListBox::Sort()
{
    // The sort is stable: rows already in order stay as they are, and the
    // views need not hear of a new order.
    bool inOrder = true;
    for (int row = 1; row < rowCount() && inOrder; ++row)
        inOrder = !(Cell(row, 0) < Cell(row - 1, 0));
    if (!inOrder)
        sortItems(0, Qt::AscendingOrder);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    bool handled = false;
    emit KeyDown(event, &handled);
    if (handled)
        return;
    // Home and End go to the first and the last row, as in a list, not to
    // the first and the last column of a table.
    if ((event->key() == Qt::Key_Home || event->key() == Qt::Key_End) && !(event->modifiers() & Qt::ControlModifier)) {
        QKeyEvent rowwise(event->type(), event->key(), event->modifiers() | Qt::ControlModifier, event->text(),
                          event->isAutoRepeat(), event->count());
        QTableWidget::keyPressEvent(&rowwise);
        event->setAccepted(rowwise.isAccepted());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace platform
