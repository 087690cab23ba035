/*
 * Holds off the desktop screen saver while one window is shown, through the ScreenSaver D-Bus
 * interface. An event filter on the window calls hold on Show and release on Hide, and the
 * destructor releases as well. hold sends Inhibit asynchronously and keeps the returned cookie.
 * m_wanted records the latest wish, so an answer that arrives after a hide is released at once;
 * m_asking stops a second request while one is pending; a failure reaches the status sink only
 * once.
 */
#include "ScreenSaverInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QWidget>

namespace {

// The usual answers in the display's language; anything else as the system words it.
QString failureReason(const QDBusError& error)
{
    // Known D-Bus error types get fixed wording, the three kinds of timeout sharing one text; any
    // other error passes on the bus's own message.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QStringLiteral("kein Bildschirmschoner-Dienst in dieser Sitzung");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("der Bildschirmschoner-Dienst antwortet nicht");
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return QStringLiteral("der Bildschirmschoner-Dienst kennt die Anfrage nicht");
    default:
        return error.message();
    }
}

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Service, method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QWidget& window, StatusSink report, const QDBusConnection& bus)
    : QObject(&window), m_window(window), m_report(std::move(report)), m_bus(bus)
{
    window.installEventFilter(this);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    release();
}

bool ScreenSaverInhibitor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show)
            hold();
        else if (event->type() == QEvent::Hide)
            release();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenSaverInhibitor::hold()
{
    m_wanted = true;
    // A held cookie or a pending request already covers this show; m_wanted is set before this
    // return so a pending answer is kept rather than released.
    if (m_cookie || m_asking)
        return;
    if (!m_bus.isConnected()) {
        reportFailure(QStringLiteral("keine D-Bus-Sitzung"));
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Zielblick") << QStringLiteral("Die Detektionsanzeige läuft");
    // Set before the call below, which gives up after 5000 ms; its watcher is parented to this
    // object and deletes itself once the answer is handled.
    m_asking = true;
    // Asynchronous: a slow or missing service must not hold up the display.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        m_asking = false;
        const QDBusPendingReply<uint> reply = *answered;
        if (reply.isError()) {
            reportFailure(failureReason(reply.error()));
            return;
        }
        m_cookie = reply.value();
        if (!m_wanted) // hidden while the answer was on its way
            release();
        else
            m_report(QStringLiteral(
                         "Bildschirmschoner und Energiesparen sind angehalten, solange die Anzeige läuft"),
                     StatusColor::silver);
    });
}

void ScreenSaverInhibitor::release()
{
    m_wanted = false;
    // Without a cookie nothing is held; a request still on its way finds m_wanted false and
    // releases on arrival.
    if (!m_cookie)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *m_cookie;
    // Reset before sending, so a second release finds no cookie; the message is sent without
    // waiting for a reply.
    m_cookie.reset();
    m_bus.send(call);
}

void ScreenSaverInhibitor::reportFailure(const QString& reason)
{
    // Only the first failure is reported; later ones, with any reason, stay silent.
    if (m_failureReported)
        return;
    m_failureReported = true;
    m_report(
        QStringLiteral("Bildschirmschoner und Energiesparen können nicht angehalten werden (%1)").arg(reason),
        StatusColor::silver);
}
