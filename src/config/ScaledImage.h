#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture scaled to fit without distortion, centred; transparent where it shows nothing.
class ScaledImage : public QWidget
{
    Q_OBJECT

public:
    explicit ScaledImage(QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    // Where the picture lands inside `area`.
    static QRect fittedRect(QSize picture, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
