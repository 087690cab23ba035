#pragma once

#include <QColor>
#include <QWidget>

// The rounded square whose fill shows the state of the link to the timing application.
class StatusSquare : public QWidget
{
    Q_OBJECT
public:
    explicit StatusSquare(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::white};
};
