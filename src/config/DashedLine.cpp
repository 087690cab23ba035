/*
 * Draws a one-pixel grey dashed line through the middle of a widget held to 9 pixels across the
 * line, so that layouts stretch it only along its length.
 */
#include "DashedLine.h"

#include <QPainter>

DashedLine::DashedLine(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(9);
    else
        setFixedWidth(9);
}

void DashedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DashLine));
    if (m_orientation == Qt::Horizontal)
        painter.drawLine(0, height() / 2, width(), height() / 2);
    else
        painter.drawLine(width() / 2, 0, width() / 2, height());
}
