/*
 * Keeps a copy of the image and, on each paint, draws it smoothly into fittedRect: the picture
 * scaled to the widget with its aspect ratio kept, then centred. A null image paints nothing.
 */
#include "ScaledImage.h"

#include <QPainter>

ScaledImage::ScaledImage(QWidget* parent) : QWidget(parent)
{
    // Clicks belong to the ground below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScaledImage::setImage(const QImage& image)
{
    m_image = image;
    update();
}

QRect ScaledImage::fittedRect(QSize picture, const QRect& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    // For example, a 400×200 picture in a 100×100 area becomes 100×50, centred so that it starts
    // 25 pixels down; an empty picture or area gives an empty rectangle.
    const QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    return target;
}

void ScaledImage::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(m_image.size(), rect()), m_image);
}
