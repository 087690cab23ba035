/*
 * Hides the pointer over one window through an application-wide override cursor: while hiding is
 * on, each mouse move on the window's platform window shows the pointer and restarts the
 * single-shot idle timer, whose timeout hides it again. The m_hidden guard matches each
 * setOverrideCursor with exactly one restoreOverrideCursor.
 */
#include "PointerHider.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

PointerHider::PointerHider(QWidget& window, int idleMilliseconds) : QObject(&window), m_window(window)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMilliseconds);
    connect(&m_idle, &QTimer::timeout, this, &PointerHider::hide);
    // Moves reach the window's platform window even where no widget tracks the mouse.
    qApp->installEventFilter(this);
}

PointerHider::~PointerHider()
{
    // Restores a blank override cursor that is still set, so it does not outlive the hider.
    setHiding(false);
}

void PointerHider::setHiding(bool hiding)
{
    m_hiding = hiding;
    if (hiding) {
        hide();
    } else {
        m_idle.stop();
        show();
    }
}

bool PointerHider::eventFilter(QObject* watched, QEvent* event)
{
    if (m_hiding && event->type() == QEvent::MouseMove && watched == m_window.windowHandle()) {
        show();
        m_idle.start();
    }
    return QObject::eventFilter(watched, event);
}

void PointerHider::hide()
{
    if (m_hidden || !m_hiding)
        return;
    QApplication::setOverrideCursor(Qt::BlankCursor);
    m_hidden = true;
}

void PointerHider::show()
{
    if (!m_hidden)
        return;
    QApplication::restoreOverrideCursor();
    m_hidden = false;
}
