/*
 * Runs one connection attempt at a time: connectNow brings the link up, searches the event types,
 * opens the chosen event and registers the trigger, turning any CVError or std::exception into a
 * red status. Each failure starts the reconnect timer, whose tick stops it and calls connectNow
 * again, until a run reaches openEventAndRegisterTrigger, which stops it. Every run shares
 * m_settings, and pickEvent may rewrite its eventId. m_lossReported and m_linkUpDuringRun let
 * CVAppConnectionBroke skip the one loss event that follows a failed run which already reported
 * the drop.
 */
#include "CVConnection.h"

#include "CVError.h"
#include "ConnectionView.h"
#include "TCVApplication.h"

#include <QThread>
#include <utility>

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBlue(0x00, 0x00, 0xFF);

constexpr int kReconnectIntervalMs = 10000;
constexpr qint16 kLastEventType = 99;

} // namespace

CVConnection::CVConnection(TCVApplication& app, ConnectionView& view, QObject* parent)
    : QObject(parent), m_app(app), m_view(view)
{
    m_reconnectTimer.setInterval(kReconnectIntervalMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &CVConnection::ti_reconnectCVTimer);
}

void CVConnection::connectCV(const LinkSettings& settings)
{
    m_settings = settings;
    connectNow();
}

bool CVConnection::isAutoMode() const
{
    return m_settings.eventId.isEmpty() || m_settings.eventId.toLower() == QLatin1String("auto");
}

void CVConnection::connectNow()
{
    m_lossReported = false;
    // bringUpLink sets this to true only after its first call returns, so a run whose very first
    // call fails counts a loss only if the link was already up.
    m_linkUpDuringRun = m_app.isConnected();
    try {
        if (!bringUpLink())
            return failurePath();
        const std::optional<CVEventRecord> event = searchEvent();
        if (!event) {
            if (isAutoMode())
                m_view.status(QStringLiteral("KEINE Veranstaltung auf dem Server \"") + m_settings.host +
                                  QStringLiteral("\" gefunden!"),
                              kRed);
            else
                m_view.status(QStringLiteral("die Veranstaltung (") + m_settings.eventId +
                                  QStringLiteral(") wurde auf dem Server \"") + m_settings.host +
                                  QStringLiteral("\" NICHT gefunden!"),
                              kRed);
            return failurePath();
        }
        openEventAndRegisterTrigger();
    } catch (const CVError& e) {
        failedWith(e.message());
    } catch (const std::exception& e) {
        failedWith(QString::fromUtf8(e.what()));
    }
}

void CVConnection::failedWith(const QString& reason)
{
    m_view.status(QStringLiteral("keine Verbindung zum CVServer! ") + reason, kRed);
    // Example: the link is up, ListEvents times out, and the client drops the connection, so
    // isConnected is false and the flag is set; the connectionBroke handed out afterwards is then
    // swallowed once. If the link never came up, no loss event follows and the flag stays false.
    m_lossReported = m_linkUpDuringRun && !m_app.isConnected();
    failurePath();
}

bool CVConnection::bringUpLink()
{
    // The first call attaches to the running timing application or starts one.
    m_app.ConnectionName(m_settings.connectionName);
    m_linkUpDuringRun = true;

    // A state of zero leads to a ConnectSES attempt. The check below fails any state not above
    // zero, so a negative state fails without one.
    if (m_app.ConnectionState() == 0) {
        m_view.status(QStringLiteral("Verbindung zu CV wird aufgebaut ") + m_settings.host +
                          QStringLiteral(" ..."),
                      kWhite);
        m_app.ConnectSES(m_settings.host);
        if (m_settings.online) {
            m_view.status(QStringLiteral("Login aud SES als ") + m_settings.customerNumber +
                              QStringLiteral(" ..."),
                          kWhite);
            m_app.Login(m_settings.customerNumber, m_settings.customerPassword, QString());
        }
    }

    if (m_app.ConnectionState() <= 0) {
        m_view.status(QStringLiteral("keine Verbindung zum CVServer!"), kRed);
        return false;
    }
    m_view.status(QStringLiteral("Verbindung zum CVServer OK"), kLime);
    return true;
}

std::optional<CVEventRecord> CVConnection::searchEvent()
{
    // Types are tried in order up to and including kLastEventType, stopping at the first type that
    // holds the wanted event. The pause follows every type, the successful one too: an event found
    // under type 3 costs four ListEvents calls and four pauses.
    for (qint16 type = 0; type <= kLastEventType; ++type) {
        const QList<CVEventRecord> events = m_app.ListEvents(QString(), 0, 0, 0, 0, 0, QString(), type, 0, 0);
        m_view.status(QStringLiteral("suche nach Veranstaltungstyp -> ") + QString::number(type), kSilver);
        std::optional<CVEventRecord> selected;
        if (!events.isEmpty()) {
            m_view.status(QString::number(events.size()) + QStringLiteral(" gefunden"), kSilver);
            selected = pickEvent(events);
        }
        if (m_searchPauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(m_searchPauseMs));
        if (selected)
            return selected;
    }
    return std::nullopt;
}

std::optional<CVEventRecord> CVConnection::pickEvent(const QList<CVEventRecord>& events)
{
    for (qsizetype i = 0; i < events.size(); ++i) {
        const CVEventRecord& event = events.at(i);
        m_view.status(QStringLiteral("vorhanden -> ") + event.name + QStringLiteral(" (") + event.id +
                          QStringLiteral(")"),
                      kWhite);
        // In auto mode, the first event of the first non-empty type takes the id and is selected
        // by the check below at once. isAutoMode is false from then on, so a later run that misses
        // it reports the id rather than the auto-mode message.
        if (i == 0 && isAutoMode())
            m_settings.eventId = event.id; // kept for every later reconnect
        if (event.id == m_settings.eventId) {
            m_view.status(QStringLiteral("ausgewählt -> ") + event.name, kLime);
            m_eventName = event.name;
            return event;
        }
    }
    return std::nullopt;
}

void CVConnection::openEventAndRegisterTrigger()
{
    m_app.OpenFileByGUID(m_settings.eventId, m_settings.eventPassword);
    m_view.setEventLabel(QStringLiteral("Zielblick // ") + m_eventName);
    // A reconnect must not leave an earlier registration behind: each detection would then
    // arrive once per registration.
    m_app.RemoveTriggers();
    m_app.AddTrigger(0, 0, 0, m_settings.triggerExpression, QString());
    m_view.status(QStringLiteral("Trigger angelegt"), kWhite);
    m_view.setLinkColor(kBlue);
    // Stopped last, so if any earlier step throws, failedWith restarts the timer.
    m_reconnectTimer.stop();
}

void CVConnection::failurePath()
{
    m_reconnectTimer.start();
    m_view.setLinkColor(kRed);
}

void CVConnection::CVAppConnectionBroke()
{
    if (std::exchange(m_lossReported, false))
        return; // reported by the failed run, whose retry is already due
    m_view.status(QStringLiteral("Verbindung zum CVServer verloren!!!"), kSilver);
    m_view.setLinkColor(kRed);
    m_reconnectTimer.start();
}

void CVConnection::ti_reconnectCVTimer()
{
    // Stopped first, so the timer runs again only when this attempt fails and failurePath restarts
    // it.
    m_reconnectTimer.stop();
    connectNow();
}
