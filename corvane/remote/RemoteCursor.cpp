/*
 * Qt stacks override cursors, so the wait pointer replaces the top one and the reset empties the
 * stack.
 */
#include "corvane/remote/RemoteCursor.h"

#include <QApplication>

void SetWaitCursor()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void SetDefaultCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
