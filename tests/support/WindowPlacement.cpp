/*
 * Measures how a window stands against its owner, drives a modal dialog from inside its own event
 * loop, and computes corner positions. The placement check works on frame geometry and gathers the
 * broken rules into one message. The dialog driver arms its timers before the blocking call, so
 * that they fire in the loop which that call runs.
 */
#include "tests/support/WindowPlacement.h"

#include "platform/DialogPlacement.h"
#include "tests/support/WhenReady.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace testsupport {

QString PlacementFault(const QWidget *window, const QWidget *owner)
{
    const QRect outer = window->frameGeometry();
    const QRect ownerRect = owner->frameGeometry();
    const QRect available = owner->screen()->availableGeometry();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList faults;
    if (!available.contains(outer))
        faults << QStringLiteral("not wholly on the screen");
    if (!outer.intersects(ownerRect))
        faults << QStringLiteral("not over its owner");
    const bool stoppedAcross = outer.left() == available.left() || outer.right() == available.right();
    // One pixel is left for rounding: an owner 401 wide at x 100 has its centre at 300, a dialog
    // 200 wide at x 200 has its own at 299.
    if (qAbs(outer.center().x() - ownerRect.center().x()) > 1 && !stoppedAcross)
        faults << QStringLiteral("not centred over its owner");
    if (outer.top() < platform::ContentTop(owner) && outer.bottom() != available.bottom())
        faults << QStringLiteral("over its owner's title or menu bar");
    if (faults.isEmpty())
        return QString();
    return faults.join(QStringLiteral(", ")) + QStringLiteral(" (at %1, owner at %2, content from %3, screen %4)")
                                                   .arg(text(outer), text(ownerRect))
                                                   .arg(platform::ContentTop(owner))
                                                   .arg(text(available));
}

bool WithModalDialog(const std::function<void()> &open, const std::function<void(QWidget *dialog)> &look)
{
    const auto close = [](QWidget *dialog) {
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->done(QDialog::Rejected);
        else
            dialog->close();
    };
    // The dialog is looked at once it is up; whatever open shows modally
    // is closed after a while, so that a failing test ends.
    const QWidget *before = QApplication::activeModalWidget();
    // Compared with the modal widget active before open ran, so that a box already up is not taken
    // for the new one.
    const auto up = [before] {
        QWidget *dialog = QApplication::activeModalWidget();
        return dialog && dialog != before ? dialog : nullptr;
    };
    // look runs while open is still blocked; closing the dialog afterwards is what lets open
    // return.
    WhenReady shown([up] { return up() != nullptr; }, [&] {
        QWidget *dialog = up();
        look(dialog);
        close(dialog);
    });
    // Ends a dialog still up after 30 seconds, without which open might never return; acted() is
    // not changed by it.
    GiveUpAfter guard(30000, [&] {
        if (QWidget *dialog = up())
            close(dialog);
    });
    open();
    return shown.acted();
}

QList<QPair<ScreenCorner, QString>> ScreenCorners()
{
    return {{ScreenCorner::TopLeft, QStringLiteral("top left")},
            {ScreenCorner::TopRight, QStringLiteral("top right")},
            {ScreenCorner::BottomLeft, QStringLiteral("bottom left")},
            {ScreenCorner::BottomRight, QStringLiteral("bottom right")}};
}

QPoint PlaceInCorner(ScreenCorner corner, const QRect &available, const QSize &outer)
{
    // Worked out from the width because QRect::right() is one less than left plus width: on 1280
    // pixels from 0, a window 400 wide goes to x 880 and its last column is 1279, the screen's
    // own.
    const int right = available.left() + available.width() - outer.width();
    const int bottom = available.top() + available.height() - outer.height();
    switch (corner) {
    case ScreenCorner::TopLeft: return available.topLeft();
    case ScreenCorner::TopRight: return QPoint(right, available.top());
    case ScreenCorner::BottomLeft: return QPoint(available.left(), bottom);
    case ScreenCorner::BottomRight: break;
    }
    return QPoint(right, bottom);
}

} // namespace testsupport
