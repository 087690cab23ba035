#pragma once

#include "LinkSettings.h"
#include "TCVApplication.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class ConnectionView;

// Brings up the display's link to the timing application: connect (locally or through the
// online event server), find and open the event, register the trigger, and retry every 10 s
// after a failure or a lost connection. Reports through a ConnectionView; never throws.
// The window connects the client's OnConnectionBroke to CVAppConnectionBroke.
class CVConnection : public QObject
{
    Q_OBJECT
public:
    CVConnection(TCVApplication& app, ConnectionView& view, QObject* parent = nullptr);

    // Connects with these settings; later reconnects use them too.
    void connectCV(const LinkSettings& settings);
    void CVAppConnectionBroke();
    void ti_reconnectCVTimer();

    QTimer& ti_reconnectCV() { return m_reconnectTimer; }
    const QString& hostName() const { return m_settings.host; }
    const QString& eventId() const { return m_settings.eventId; }
    const QString& eventName() const { return m_eventName; }

    // The event search pauses 100 ms after each event type; tests shorten it.
    void setSearchPauseMs(int ms) { m_searchPauseMs = ms; }

private:
    void connectNow();
    bool isAutoMode() const;
    bool bringUpLink();
    std::optional<CVEventRecord> searchEvent();
    std::optional<CVEventRecord> pickEvent(const QList<CVEventRecord>& events);
    void openEventAndRegisterTrigger();
    void failurePath();
    void failedWith(const QString& reason);

    TCVApplication& m_app;
    ConnectionView& m_view;
    QTimer m_reconnectTimer;
    LinkSettings m_settings;
    QString m_eventName;
    int m_searchPauseMs = 100;
    // The link dropped during a failed connectCV, which already said why; the loss event the
    // client hands out afterwards must not cover that cause with a second report.
    bool m_lossReported = false;
    bool m_linkUpDuringRun = false; // only a link that was up can be lost
};
