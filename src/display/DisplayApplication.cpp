/*
 * Sets the application name, German Qt texts and termination-signal handling. It also makes the
 * program end only when a close of the main window goes through, using a filter object owned by
 * that window.
 */
#include "DisplayApplication.h"

#include "QuitOnSignal.h"

#include <GermanQtTexts.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace {

// Ends the program once a close of the main window has gone through (a close it refuses keeps
// the program running).
class MainWindowCloseWatch : public QObject
{
public:
    explicit MainWindowCloseWatch(QWidget& window) : QObject(&window), m_window(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Close) {
            // The check is queued because, at filter time, the close can still be refused;
            // afterwards the window is hidden only if it really closed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window && !m_window->isVisible())
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void setUpDisplayApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Chronovis Detektion"));
    installGermanQtTexts();
    quitOnTerminationSignals();
}

void endWithMainWindowOnly(QWidget& mainWindow)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    new MainWindowCloseWatch(mainWindow);
}
