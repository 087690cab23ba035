#pragma once

#include <QWidget>

// A dashed separator line between groups of controls.
class DashedLine : public QWidget
{
    Q_OBJECT

public:
    explicit DashedLine(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
};
