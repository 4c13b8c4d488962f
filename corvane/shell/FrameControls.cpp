/*
 * Fills a widget's whole area with one stored colour and schedules a repaint when that colour
 * changes.
 */
#include "corvane/shell/FrameControls.h"

#include <QPainter>

RectangleShape::RectangleShape(QWidget *parent, int index) : QWidget(parent), m_index(index) {}

void RectangleShape::SetFillColor(const QColor &color)
{
    // Setting the same colour again schedules no repaint.
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
}
