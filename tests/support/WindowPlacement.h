#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace testsupport {

// What is wrong with where window stands against its owner, empty when
// nothing: it must lie wholly on the owner's screen, over the owner,
// centred on it across (unless the screen's edge stops it), and leave the
// owner's title and menu bar in sight (unless the screen's bottom edge
// pushes it up).
QString PlacementFault(const QWidget *window, const QWidget *owner);

// Runs open, which shows a modal box or dialog and waits for it; once the
// dialog is up, hands it to look and closes it. False when no dialog came.
bool WithModalDialog(const std::function<void()> &open, const std::function<void(QWidget *dialog)> &look);

// The screen's corners, each with its name, for placing an owner in each.
enum class ScreenCorner { TopLeft, TopRight, BottomLeft, BottomRight };
QList<QPair<ScreenCorner, QString>> ScreenCorners();

// Where a window of the given outer size stands with its outer corner in
// the given corner of the available area.
QPoint PlaceInCorner(ScreenCorner corner, const QRect &available, const QSize &outer);

} // namespace testsupport
