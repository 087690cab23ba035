/*
 * Puts the content at the top left and a grey swatch of equal size shifted by offset pixels, with
 * the content raised above it. The frame is fixed at the content size plus offset, so a 100×40
 * content makes a 105×45 frame.
 */
#include "ShadowFrame.h"

#include "ColorSwatch.h"

ShadowFrame::ShadowFrame(QWidget* content, QSize contentSize, QWidget* parent)
    : QWidget(parent), m_content(content), m_shadow(new ColorSwatch(this, false)), m_contentSize(contentSize)
{
    m_shadow->setFill(Qt::gray);
    m_content->setParent(this);
    m_content->raise();
    setFixedSize(sizeHint());
    placeChildren();
}

QSize ShadowFrame::sizeHint() const
{
    return m_contentSize + QSize(offset, offset);
}

void ShadowFrame::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

void ShadowFrame::placeChildren()
{
    m_content->setGeometry(0, 0, width() - offset, height() - offset);
    m_shadow->setGeometry(offset, offset, width() - offset, height() - offset);
}
