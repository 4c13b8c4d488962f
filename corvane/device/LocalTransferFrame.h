#pragma once

#include <QColor>

class QLabel;
class QWidget;

namespace platform {
class ListBox;
}

// What the local transfer session uses of the main window's frame: the page
// lists' change marks, the group marks under the page buttons and the model
// label. Until the frame carries its group marks and model label, they are
// kept here as children of the main window, found by name.
namespace LocalTransfer {

// The colour of a row's change mark and of a page's group mark.
inline QColor ChangeMarkColour() { return QColor(0xFF, 0x00, 0x00); }

// Whether a row's change mark (the cell tag of column 0) is set.
bool IsRowMarked(const platform::ListBox *list, int row);
void SetRowMark(platform::ListBox *list, int row, bool marked);

// The thin bar under page button i (0..9, page order SURYHCPMFT): red while
// the page holds marked rows, the main window's background colour otherwise.
QWidget *RectangleGroups(int page);
// A group mark shows while its page button shows.
bool IsGroupMarkShown(int page);
QColor GroupMarkColour(int page);
void SetGroupMarkColour(int page, const QColor &colour);
// Red when the page has a marked row, the window's background otherwise.
void RefreshGroupMark(int page);

// The main window's label with the display name of the open model.
QLabel *LabelMainDeviceType();

} // namespace LocalTransfer
