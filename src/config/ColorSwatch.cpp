/*
 * Paints a widget in one fill colour, with an optional dark one-pixel frame, and turns a press of
 * any mouse button into the mousePressed signal.
 */
#include "ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(QWidget* parent, bool bordered) : QWidget(parent), m_bordered(bordered)
{
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::setFill(const QColor& color)
{
    // Repaints only when the colour changes.
    if (color == m_fill)
        return;
    m_fill = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (m_bordered) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        // Shrinking by one pixel keeps the right and bottom outline edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    // Any button chooses the colour, the right one included.
    event->accept();
    emit mousePressed();
}
