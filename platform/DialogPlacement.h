#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The window a message box or dialog belongs to when its caller names none:
// the active modal dialog, else the active window, else the first visible
// main window of the program (a program whose window never got the focus,
// as under a plain X server, still has one).
QWidget *OwnerWindow(QWidget *given = nullptr);

// Where a window of the given outer size goes: centred over the owner's
// outer rectangle, then moved the least needed to lie wholly within the
// screen's available area (its top left corner wins when it is larger).
QPoint PlacedOver(const QSize &outerSize, const QRect &owner, const QRect &available);

// Places window over owner (or centred on the screen without one), wholly
// on the owner's screen.
void PlaceOver(QWidget *window, QWidget *owner);

} // namespace platform
