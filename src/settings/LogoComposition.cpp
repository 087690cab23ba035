#include "LogoComposition.h"

#include <QPainter>

QImage MakeTransparentLogo(const QImage& picture, const QColor& background, int opacity)
{
    if (picture.isNull())
        return QImage();

    QImage canvas(picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(picture.devicePixelRatio());
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity((opacity & 0xFF) / 255.0);
    // Converting first makes a picture without alpha count as opaque and keeps per-pixel alpha.
    painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    painter.end();
    return canvas;
}
