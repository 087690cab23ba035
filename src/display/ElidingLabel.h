#pragma once

#include <QLabel>

// A one-line label of fixed size whose text is cut with an ellipsis at its end when it does not
// fit; text() keeps the whole message.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
