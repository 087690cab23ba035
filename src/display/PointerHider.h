#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// The mouse pointer over the full-screen display: hidden, shown while it moves, hidden again
// after three seconds without movement. Over a window with a border it stays as it is.
class PointerHider : public QObject
{
    Q_OBJECT
public:
    explicit PointerHider(QWidget& window, int idleMilliseconds = 3000);
    ~PointerHider() override;

    void setHiding(bool hiding);
    bool pointerHidden() const { return m_hidden; }
    QTimer& idleTimer() { return m_idle; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hide();
    void show();

    QWidget& m_window;
    QTimer m_idle;
    bool m_hiding = false;
    bool m_hidden = false;
};
