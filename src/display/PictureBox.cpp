#include "PictureBox.h"

#include <QPainter>
#include <QRegion>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

// A picture whose pixels are all opaque is kept without alpha: it is then copied to the screen
// instead of blended, which matters for the faint logo that fills the display behind the rows.
QImage withoutNeedlessAlpha(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return image;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void PictureBox::setImage(const QImage& image)
{
    if (image.isNull()) {
        m_image = QImage();
        m_scaled = QImage();
    } else if (image.cacheKey() == m_lastKey) {
        m_image = m_lastPrepared;
        m_scaled = m_lastScaled;
    } else {
        m_image = withoutNeedlessAlpha(image);
        m_scaled = QImage();
        m_lastKey = image.cacheKey();
        m_lastPrepared = m_image;
        m_lastScaled = QImage();
    }
    update();
}

void PictureBox::setMarginColor(const QColor& color)
{
    m_margin = color;
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    m_scaled = QImage();
    m_lastScaled = QImage();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    if (m_image.isNull()) {
        if (m_margin.isValid())
            painter.fillRect(rect(), m_margin);
        return;
    }
    if (m_scaled.isNull()) {
        m_scaled = m_image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_lastScaled = m_scaled;
    }
    const QRect picture(QPoint((width() - m_scaled.width()) / 2, (height() - m_scaled.height()) / 2),
                        m_scaled.size());
    if (m_margin.isValid()) {
        // Each pixel once: the margins around the picture, then the picture.
        const QRegion margins = QRegion(rect()) - QRegion(picture);
        for (const QRect& part : margins)
            painter.fillRect(part, m_margin);
    }
    painter.drawImage(picture.topLeft(), m_scaled);
}
