#pragma once

#include <QColor>

class QLabel;
class RectangleShape;

namespace platform {
class ListBox;
}

// What the local transfer session uses of the main window's frame and page
// lists: the rows' change marks and the group marks under the page buttons.
namespace LocalTransfer {

// The colour of a row's change mark and of a page's group mark.
inline QColor ChangeMarkColour() { return QColor(0xFF, 0x00, 0x00); }

// A row's change mark is the cell tag of column 0: the mark's colour, or
// nothing.
bool IsRowMarked(const platform::ListBox *list, int row);
void SetRowMark(platform::ListBox *list, int row, bool marked);

// The bar under page button i (0..9, page order SURYHCPMFT): red while the
// page holds marked rows, the main window's background colour otherwise. It
// shows with its page button.
RectangleShape *RectangleGroups(int page);
bool IsGroupMarkShown(int page);
QColor GroupMarkColour(int page);
void SetGroupMarkColour(int page, const QColor &colour);
// Red when the page has a marked row, the window's background otherwise.
void RefreshGroupMark(int page);

} // namespace LocalTransfer
