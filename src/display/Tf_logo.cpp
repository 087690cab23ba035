/*
 * Shows a frameless, always-on-top tool window that holds a looping animated picture in a label,
 * centred on its screen. On each frame change the window mask is rebuilt from that frame's shape,
 * so only the picture remains visible. The movie starts at construction but stays paused until the
 * window is shown. Showing resumes or restarts it, and hiding pauses it again.
 */
#include "Tf_logo.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QRegion>
#include <QScreen>

namespace {

// The window colour; the mask cuts it away wherever the wordmark does not cover it.
const QColor kBackground(128, 128, 64);

} // namespace

Tf_logo::Tf_logo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Vendrix"));
    setFixedSize(276, 123);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    i_logo = new QLabel(this);
    i_logo->setGeometry(8, 8, 257, 105);
    i_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FormCreate();
}

void Tf_logo::FormCreate()
{
    // Loops as often as the picture says (the wordmark loops endlessly).
    m_movie = new QMovie(QStringLiteral(":/assets/vendrix-turning.gif"), QByteArray(), this);
    connect(m_movie, &QMovie::frameChanged, this, &Tf_logo::updateMask);
    i_logo->setMovie(m_movie);
    m_movie->start();
    // In the constructor the window is not shown yet, so the movie waits on its first frame until
    // showEvent resumes it.
    if (!isVisible())
        m_movie->setPaused(true);
}

void Tf_logo::showEvent(QShowEvent* event)
{
    centreOnScreen();
    QWidget::showEvent(event);
    FormShow();
}

void Tf_logo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    FormHide();
}

void Tf_logo::FormShow()
{
    if (m_movie->state() == QMovie::Paused)
        m_movie->setPaused(false);
    else if (m_movie->state() == QMovie::NotRunning)
        m_movie->start();
    // A paused movie sends no frameChanged on resume, so the mask is set here for the current
    // frame.
    updateMask();
}

void Tf_logo::FormHide()
{
    m_movie->setPaused(true);
}

void Tf_logo::centreOnScreen()
{
    const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!scr)
        return;
    const QRect area = scr->geometry();
    // Centres the fixed size: a 1920-wide screen gives x = (1920 - 276) / 2 = 822.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Tf_logo::updateMask()
{
    const QPixmap frame = m_movie->currentPixmap();
    if (frame.isNull())
        return;
    QBitmap shape = frame.mask();
    // A frame without transparency has no mask, so one is guessed from the frame's corner colour.
    if (shape.isNull())
        shape = QBitmap::fromImage(frame.toImage().createHeuristicMask());
    // The mask is in window coordinates, so the frame's shape is shifted by the label's offset of
    // (8, 8).
    const QRegion region = QRegion(shape).translated(i_logo->pos());
    // An empty region would lift the mask altogether and show the whole background square.
    if (!region.isEmpty())
        setMask(region);
}
