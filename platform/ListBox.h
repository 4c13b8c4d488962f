#pragma once

#include <QTableWidget>
#include <QVariant>
#include <functional>

class QPainter;

namespace platform {

// A list of rows and columns whose rows and cells carry tags. Every cell always
// holds an item, so tags and texts can be set on any cell at any time; the tags
// travel with their cells when the list is sorted or a row is removed.
class ListBox : public QTableWidget {
    Q_OBJECT
public:
    // Called before a cell is drawn. Return true when the hook painted the
    // cell itself and the default drawing is to be skipped.
    using PaintHook = std::function<bool(QPainter *, int row, int column, const QRect &)>;

    explicit ListBox(int columnCount, QWidget *parent = nullptr);

    int RowCount() const { return rowCount(); }
    int ColumnCount() const { return columnCount(); }
    int LastIndex() const { return rowCount() - 1; }

    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString &text);

    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant &tag);
    QVariant CellTag(int row, int column) const;
    void SetCellTag(int row, int column, const QVariant &tag);

    // The selected row, -1 for none.
    int ListIndex() const;
    void SetListIndex(int row);

    // Adds a row at the end; the given texts fill its first cells.
    int AddRow(const QStringList &cells = {});
    // Adds many rows at the end at once: the list tells its views of the new
    // rows and of their texts once, not a row and a cell at a time. Each
    // entry fills the first cells of its row; a non-zero idAlignment aligns
    // the texts of column 0. Returns the index of the first row added.
    int AddRows(const QList<QStringList> &rows, Qt::Alignment idAlignment = {});
    // Makes the list hold exactly count rows, the texts of row i being those
    // rowAt(i) gives, asked in row order: what DeleteAllRows followed by
    // AddRows would leave, selection none, but the items of the rows already
    // there are reused. Every tag, alignment and other mark of a reused cell
    // is dropped.
    void ReplaceRows(int count, const std::function<QStringList(int row)> &rowAt, Qt::Alignment idAlignment = {});
    void InsertRow(int row, const QStringList &cells = {});
    void RemoveRow(int row);
    void DeleteAllRows();

    // Sorts the rows by the text of column 0, ascending.
    void Sort();

    void SetCellBackgroundPaint(PaintHook hook) { m_backgroundPaint = std::move(hook); }
    void SetCellTextPaint(PaintHook hook) { m_textPaint = std::move(hook); }
    const PaintHook &CellBackgroundPaint() const { return m_backgroundPaint; }
    const PaintHook &CellTextPaint() const { return m_textPaint; }

signals:
    void Change();
    void CellClick(int row, int column);
    void DoubleClick(int row, int column);
    // Emitted for every key press; set *handled to swallow the key.
    void KeyDown(QKeyEvent *event, bool *handled);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTableWidgetItem *ensureItem(int row, int column);
    const QTableWidgetItem *itemAt(int row, int column) const;
    void fillRow(int row, const QStringList &cells);

    PaintHook m_backgroundPaint;
    PaintHook m_textPaint;
    bool m_scrollToSelectionOnShow = false;
};

} // namespace platform
