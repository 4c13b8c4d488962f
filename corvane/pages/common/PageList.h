#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace platform {
class ListBox;
}

// What the record lists of the ten pages share: how their rows are painted
// (even rows in the page's tint, absent records as blank white bands, marked
// records in red) and how their selection follows the record on show (rows
// of absent records can't be chosen, a pending edit is asked about first, a
// press beside the rows keeps the row on show). Each page's list handlers
// call these with the page's index.
namespace pages {

// The change mark of a record the device refused and that was not written
// successfully since.
inline const QColor ChangeMarkRed{0xFF, 0x00, 0x00};

// How one row of a page list is painted.
struct RowLook {
    bool inList = false;      // false: no such row, the list paints as it would
    QColor background;        // the fill of every cell; invalid: not painted
    QColor text;              // the text colour of every cell
    int textSize = 0;         // the text size; 0: the list's own
};

// The even-row tint of a page.
QColor PageTint(int page);

// How row `row` of list is painted with the page tint `tint`.
RowLook LookOfRow(const platform::ListBox *list, int row, const QColor &tint);

// The seven list events; the Boolean results are those of the handlers.
bool PageListCellBackgroundPaint(int page, const platform::ListBox *list, QPainter *g, int row);
bool PageListCellTextPaint(int page, const platform::ListBox *list, QPainter *g, int row);
bool PageListCellClick(int page, const platform::ListBox *list, int row);
bool PageListKeyDown(int page, platform::ListBox *list, const QString &key);
void PageListKeyUp(int page, platform::ListBox *list, const QString &key);
bool PageListMouseDown(int page, platform::ListBox *list, int x, int y);
void PageListMouseUp(int page, platform::ListBox *list, int x, int y);

} // namespace pages
