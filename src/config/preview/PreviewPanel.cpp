/*
 * Stacks a bold white title, a wrapping white caption and the picture. setPicture keeps the image
 * and shows it, and each resize emits areaChanged so the owner can redraw for the new pictureArea.
 */
#include "PreviewPanel.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

PreviewPanel::PreviewPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_title = new QLabel(QStringLiteral("Vorschau"), this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_caption = new QLabel(this);
    m_caption->setWordWrap(true);
    for (QLabel* label : {m_title, m_caption}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
    }

    // The picture comes at the size it is shown; it must not make the window grow.
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The Ignored policy drops the pixmap's size hint, so only the layout sets the label's size
    // and a big picture cannot enlarge the window.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_title);
    layout->addWidget(m_caption);
    // Stretch 1 gives the picture all the spare height.
    layout->addWidget(m_picture, 1);
}

QSize PreviewPanel::pictureArea() const
{
    return m_picture->size();
}

void PreviewPanel::setPicture(const QImage& picture, const QString& caption)
{
    // The QImage is kept so picture() returns exactly what was last set.
    m_image = picture;
    m_picture->setPixmap(QPixmap::fromImage(picture));
    m_caption->setText(caption);
}

const QImage& PreviewPanel::picture() const
{
    return m_image;
}

void PreviewPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit areaChanged();
}
