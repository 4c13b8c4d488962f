#pragma once

#include <QAction>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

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

} // namespace testsupport
