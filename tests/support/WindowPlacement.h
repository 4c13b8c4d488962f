#pragma once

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

} // namespace testsupport
