#pragma once

class QRect;
class QWidget;

namespace platform {
class ListBox;
}

// Where the controls of a page's list pane and edit toolbar sit. Places are
// given as in the design of the main window: left, top, width and height in
// the window's content coordinates, although the controls lie on a page of
// the page area PagePanelGroups.
namespace pages {

// The page area's place and size in the window's design.
inline constexpr int PageAreaLeft = 10;
inline constexpr int PageAreaTop = 75;
inline constexpr int PageAreaWidth = 774;
inline constexpr int PageAreaHeight = 456;

// The edges of the window a control keeps its distance from when the window
// changes size. A control locked to both opposite edges stretches.
enum Anchor { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

// Places a control of a page at its design place (window coordinates) and
// keeps it anchored to the given edges of the page area as the page changes
// size with the window.
void PlaceOnPage(QWidget *control, const QRect &designPlace, int anchors);
// The same within a container of the page laid out at containerPlace
// (window coordinates), such as a page panel of record forms: the control
// follows the container's size.
void PlaceInContainer(QWidget *control, const QRect &designPlace, const QRect &containerPlace, int anchors);

// The record list of a page's list pane, page 0 to 9 in the page order
// SURYHCPMFT: its place below the group buttons, following the window's
// height; only the record ID (46 wide) and the first field (the rest of the
// width) show, every further column is 0 wide; no heading row, one row at a
// time, rows 22 high, dotted grid lines, a vertical scroll bar only when
// the rows do not fit; "Verdana", at 12 pixels on the pages S, U, R and Y
// and at the platform's size on the others.
void LayOutRecordList(platform::ListBox *list, int page);

} // namespace pages
