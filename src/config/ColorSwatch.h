#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a thin dark border: the colour swatches, the grounds of the logo
// previews and their drop shadows. Reports a press of any mouse button.
class ColorSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr, bool bordered = true);

    QColor fill() const { return m_fill; }
    void setFill(const QColor& color);

signals:
    void mousePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor m_fill = Qt::black;
    bool m_bordered;
};
