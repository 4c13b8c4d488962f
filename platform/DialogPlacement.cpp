#include "platform/DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace platform {

QWidget *OwnerWindow(QWidget *given)
{
    if (given)
        return given->window();
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *fallback = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
            continue;
        if (qobject_cast<QMainWindow *>(top))
            return top;
        if (!fallback && top->isWindow())
            fallback = top;
    }
    return fallback;
}

QPoint PlacedOver(const QSize &outerSize, const QRect &owner, const QRect &available)
{
    QPoint place = owner.isValid() ? owner.center() - QPoint(outerSize.width() / 2, outerSize.height() / 2)
                                   : available.center() - QPoint(outerSize.width() / 2, outerSize.height() / 2);
    place.setX(qMin(place.x(), available.left() + available.width() - outerSize.width()));
    place.setY(qMin(place.y(), available.top() + available.height() - outerSize.height()));
    place.setX(qMax(place.x(), available.left()));
    place.setY(qMax(place.y(), available.top()));
    return place;
}

void PlaceOver(QWidget *window, QWidget *owner)
{
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    QScreen *screen = ownerWindow ? ownerWindow->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The title bar and borders count when the window system has given them
    // already; before the first show only the client area is known.
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    const QSize outer = window->size() + frameExtra.expandedTo(QSize(0, 0));
    const QRect ownerRect = ownerWindow ? ownerWindow->frameGeometry() : QRect();
    const QPoint place = PlacedOver(outer, ownerRect, available);
    // move() places the outer corner of a top-level window.
    window->move(place);
}

} // namespace platform
