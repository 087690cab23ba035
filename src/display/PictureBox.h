#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A picture centred in its area and scaled to fit, keeping its proportions.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    // With a colour the box paints all of its area, the margins around the picture in that
    // colour, so nothing behind it needs painting; without one the margins stay see-through.
    void setMarginColor(const QColor& color);
    const QImage& image() const { return m_image; }
    bool hasPicture() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_image;
    QImage m_scaled; // scaled once per size, not at every paint
    QColor m_margin;
    // The last picture given and what was made of it, kept across an empty picture: the same
    // picture given again (each start-up, each preview) is not prepared and scaled again.
    qint64 m_lastKey = 0;
    QImage m_lastPrepared;
    QImage m_lastScaled;
};
