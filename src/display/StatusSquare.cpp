/*
 * A fixed 25 by 25 pixel widget that paints an antialiased rounded square in its current colour
 * with a thin black outline.
 */
#include "StatusSquare.h"

#include <QPainter>

StatusSquare::StatusSquare(QWidget* parent) : QWidget(parent)
{
    setFixedSize(25, 25);
}

void StatusSquare::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void StatusSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_color);
    // Inset by half a pixel, so the one-pixel pen falls inside the widget's area.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
