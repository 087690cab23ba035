#pragma once

#include <QWidget>

class ColorSwatch;

// Holds one widget and a grey drop shadow behind it, offset to the lower right.
class ShadowFrame : public QWidget
{
    Q_OBJECT

public:
    ShadowFrame(QWidget* content, QSize contentSize, QWidget* parent = nullptr);

    ColorSwatch* shadow() const { return m_shadow; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    static constexpr int offset = 5;
    QWidget* m_content;
    ColorSwatch* m_shadow;
    QSize m_contentSize;
};
