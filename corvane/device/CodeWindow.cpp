/*
 * Keeps the life of a code-entry dialog: the first showing runs the controls' open events once,
 * Finish hands over the entry, and any other close empties the caller's text. That text and the
 * open-window pointer are held by reference, so both must outlive the dialog, which deletes itself
 * on closing.
 */
#include "corvane/device/CodeWindow.h"

#include "corvane/shell/WindowMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QString>

CodeWindowFrame::CodeWindowFrame(QWidget *parent, QString &handOver, QPointer<CodeWindowFrame> &openWindow)
    : QDialog(parent ? parent : WindowMainInstance(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_handOver(handOver), m_openWindow(openWindow)
{
    m_openWindow = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 95);
}

CodeWindowFrame::~CodeWindowFrame()
{
    // After Finish has released the pointer a newer window may hold it, so only its own entry is
    // cleared.
    if (m_openWindow == this)
        m_openWindow = nullptr;
}

void CodeWindowFrame::Finish(const QString &entry)
{
    m_handOver = entry;
    // Set before done, so that closeEvent cannot empty the entry.
    m_finished = true;
    if (m_openWindow == this)
        m_openWindow = nullptr;
    done(entry.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}

void CodeWindowFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    m_events.RunOpenEvents();
    FirstShown();
}

void CodeWindowFrame::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return;
    default: QDialog::keyPressEvent(event);
    }
}

void CodeWindowFrame::closeEvent(QCloseEvent *event)
{
    // Closed any other way than through Finish: the user gave up.
    if (!m_finished) {
        m_handOver.clear();
        m_finished = true;
    }
    QDialog::closeEvent(event);
}
