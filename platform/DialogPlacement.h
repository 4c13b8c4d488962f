#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <limits>

class QWidget;

namespace platform {

// The window a message box or dialog belongs to when its caller names none:
// the active modal dialog, else the active window, else the first visible
// main window of the program (a program whose window never got the focus,
// as under a plain X server, still has one).
QWidget *OwnerWindow(QWidget *given = nullptr);

// Where a window of the given outer size goes: centred over the owner's
// outer rectangle, but never higher than ownerContentTop (the top of the
// owner's content, below its title and menu bars, which stay in sight),
// then moved the least needed to lie wholly within the screen's available
// area (its top left corner wins when it is larger).
QPoint PlacedOver(const QSize &outerSize, const QRect &owner, const QRect &available,
                  int ownerContentTop = std::numeric_limits<int>::min());

// The screen row where window's content begins: below its title bar and
// below the menu bar it shows as its own, if any.
int ContentTop(const QWidget *window);

// Places window over owner (or centred on the screen without one), wholly
// on the owner's screen.
void PlaceOver(QWidget *window, QWidget *owner);

// Places window over its owner (its parent's window, else OwnerWindow())
// each time it is shown, before it appears: for the program's own dialogs,
// which the toolkit would otherwise place by its own rules.
void PlaceOverOwnerWhenShown(QWidget *window);

} // namespace platform
