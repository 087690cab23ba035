#pragma once

#include "StatusSink.h"

#include <QDBusConnection>
#include <QObject>
#include <optional>

class QWidget;

// Holds the screen saver and the display's power saving off while a window is shown, through
// the desktop's org.freedesktop.ScreenSaver interface; lets them go again when it is hidden or
// closed. Says once in the status line when no such service answers.
class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT
public:
    ScreenSaverInhibitor(QWidget& window, StatusSink report,
                         const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~ScreenSaverInhibitor() override;

    bool isHolding() const { return m_cookie.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hold();
    void release();
    void reportFailure(const QString& reason);

    QWidget& m_window;
    StatusSink m_report;
    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
    bool m_wanted = false;
    bool m_asking = false;
    bool m_failureReported = false;
};
