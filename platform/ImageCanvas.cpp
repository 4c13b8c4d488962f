/*
 * Draws a backdrop, or lets a hook draw instead, and passes pointer events on as signals with the
 * canvas's index. The backdrop is either a pointer or a getter still to be called: setting one
 * clears the other, and the first Backdrop() call swaps the getter for its result.
 */
#include "platform/ImageCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace platform {

ImageCanvas::ImageCanvas(QWidget *parent, int index) : QWidget(parent), m_index(index)
{
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

const QPixmap *ImageCanvas::Backdrop() const
{
    if (m_backdropGetter) {
        m_backdrop = m_backdropGetter();
        m_backdropGetter = nullptr;
    }
    return m_backdrop;
}

void ImageCanvas::SetBackdrop(const QPixmap *picture)
{
    // While a getter waits, m_backdrop is null, so SetBackdrop(nullptr) would look like no change
    // and leave the getter in place.
    if (!m_backdropGetter && m_backdrop == picture)
        return;
    m_backdropGetter = nullptr;
    m_backdrop = picture;
    update();
}

void ImageCanvas::SetBackdrop(PictureGetter getter)
{
    m_backdropGetter = getter;
    m_backdrop = nullptr;
    update();
}

void ImageCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_paint) {
        m_paint(&painter, rect());
        return;
    }
    if (const QPixmap *backdrop = Backdrop(); backdrop && !backdrop->isNull())
        painter.drawPixmap(0, 0, *backdrop);
}

void ImageCanvas::enterEvent(QEnterEvent *) { emit MouseEnter(m_index); }
void ImageCanvas::leaveEvent(QEvent *) { emit MouseExit(m_index); }

void ImageCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(m_index, p.x(), p.y());
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseUp(m_index, p.x(), p.y());
}

void ImageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(m_index, p.x(), p.y());
}

} // namespace platform
