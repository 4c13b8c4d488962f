/*
 * Centres a window over its owner, kept inside the screen's available area and, where there is
 * room, below the owner's menu bar. PlaceOver gathers the geometry and passes it to PlacedOver,
 * which does only arithmetic. A window not yet created gets an event filter instead, which calls
 * PlaceOver again on the show event, when the window exists and can be moved.
 */
#include "platform/DialogPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// Places its window when it is shown: over the given owner once, or over
// its parent's window every time.
class PlacementOnShow : public QObject {
public:
    // Being a child of the window, the filter is destroyed with it.
    PlacementOnShow(QWidget *window, QWidget *owner, bool once) : QObject(window), m_owner(owner), m_once(once)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        QWidget *owner = m_once ? m_owner.data() : OwnerWindow(window->parentWidget());
        // A parentless window that is already active can be found as its own owner; null then
        // centres it on the screen.
        PlaceOver(window, owner == window ? nullptr : owner);
        // Deferred because the filter's own method is still running.
        if (m_once)
            deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_owner;
    bool m_once;
};

} // namespace

// Falls back from the given widget's window to the active modal, the active window, a visible main
// window, then another visible top-level window; null if there is none.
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

QPoint PlacedOver(const QSize &outerSize, const QRect &owner, const QRect &available, int ownerContentTop)
{
    QPoint place = owner.isValid() ? owner.center() - QPoint(outerSize.width() / 2, outerSize.height() / 2)
                                   : available.center() - QPoint(outerSize.width() / 2, outerSize.height() / 2);
    if (owner.isValid())
        place.setY(qMax(place.y(), ownerContentTop));
    // Right and bottom limits come before left and top, so an oversized window keeps its top-left
    // corner on screen: width 1200 on an area 1024 wide from x 0 gives -176, then 0.
    place.setX(qMin(place.x(), available.left() + available.width() - outerSize.width()));
    place.setY(qMin(place.y(), available.top() + available.height() - outerSize.height()));
    place.setX(qMax(place.x(), available.left()));
    place.setY(qMax(place.y(), available.top()));
    return place;
}

int ContentTop(const QWidget *window)
{
    int top = window->geometry().top();
    // Hidden and native menu bars take no room inside the window, so they leave the result
    // unchanged.
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible() && !bar->isNativeMenuBar())
            top = qMax(top, bar->mapToGlobal(QPoint(0, bar->height())).y());
    }
    return top;
}

void PlaceOver(QWidget *window, QWidget *owner)
{
    // A window the window system does not know yet takes its place, and
    // its frame, when it is shown.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        new PlacementOnShow(window, owner, true);
        return;
    }
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    QScreen *screen = ownerWindow ? ownerWindow->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The title bar and borders count: before the window system has given
    // the window its own, the owner's show what they will be.
    QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    if (frameExtra.isNull() && ownerWindow)
        frameExtra = ownerWindow->frameGeometry().size() - ownerWindow->geometry().size();
    const QSize outer = window->size() + frameExtra.expandedTo(QSize(0, 0));
    const QRect ownerRect = ownerWindow ? ownerWindow->frameGeometry() : QRect();
    // Without an owner the rectangle is invalid, so PlacedOver centres on the screen and ignores
    // the top limit.
    const QPoint place = PlacedOver(outer, ownerRect, available,
                                    ownerWindow ? ContentTop(ownerWindow) : std::numeric_limits<int>::min());
    // move() places the outer corner of a top-level window.
    window->move(place);
}

// The owner is looked up afresh at each show, so a reused dialog follows its parent's window.
void PlaceOverOwnerWhenShown(QWidget *window) { new PlacementOnShow(window, nullptr, false); }

} // namespace platform
