#pragma once

#include "tests/support/WhenReady.h"

#include <QAction>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

// What the form tests read off menus and the keyboard order. Header only.
namespace testsupport {

// The tags of a menu's items, "-" for a separator.
inline QStringList Tags(const QMenu &menu)
{
    QStringList tags;
    for (const QAction *item : menu.actions())
        tags << (item->isSeparator() ? QStringLiteral("-") : item->data().toString());
    return tags;
}

// The tags of the menu's checked items.
inline QStringList Checked(const QMenu &menu)
{
    QStringList checked;
    for (const QAction *item : menu.actions()) {
        if (item->isChecked())
            checked << item->data().toString();
    }
    return checked;
}

// The item of that tag, or nullptr.
inline QAction *ItemOf(const QMenu &menu, const QString &tag)
{
    for (QAction *item : menu.actions()) {
        if (item->data().toString() == tag)
            return item;
    }
    return nullptr;
}

// The control that Tab reaches from `from`.
inline QWidget *NextTabStop(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || next->parentWidget() == from))
        next = next->nextInFocusChain();
    return next;
}

// Drops the text, dragged from another program, at the right end of the
// control (a text area's viewport receives it); true when it was taken.
inline bool DropText(QWidget *control, const QString &text)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(control);
    QWidget *target = area ? area->viewport() : control;
    QMimeData data;
    data.setText(text);
    const QPointF at(target->width() - 2, target->height() - 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // A drop follows the drag's entry, as in a real drag.
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Chooses the paste item of the menu the control shows on a mouse's
// request: Qt's standard "&Paste" or a program menu's item tagged "Paste".
// False when no menu showed such an item.
inline bool PasteFromMenu(QWidget *control)
{
    auto chosen = std::make_shared<bool>(false);
    // The item is chosen once the menu is up.
    WhenReady choose([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, [chosen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *item : menu->actions()) {
            if (item->text().startsWith(QLatin1String("&Paste")) || item->data().toString() == QLatin1String("Paste")) {
                *chosen = true;
                menu->setActiveAction(item);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &request);
    // A menu that stays up without waiting for its choice (shown, not run)
    // is given a while.
    if (QApplication::activePopupWidget()
        && !QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 10000))
        QApplication::activePopupWidget()->close();
    return *chosen;
}

} // namespace testsupport
