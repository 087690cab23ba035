/*
 * Tracks the simulated data link. connectSes decides from the host name whether the link is up at
 * once (state 1), stays down (0), or waits for a login; login then completes an online connection.
 * setState and close also clear a pending login.
 */
#include "SesConnection.h"

#include "OnlineServer.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

SesConnection::SesConnection(QString customer, QString password, QStringList extraHosts)
    : m_customer(std::move(customer)), m_password(std::move(password))
{
    // Loopback names always count as this machine; extra hosts are lower-cased to match the
    // lower-cased lookup.
    m_hosts = QStringList{"127.0.0.1", "localhost", "::1"};
    for (const QString& host : extraHosts)
        m_hosts << host.toLower();
}

void SesConnection::setState(qint16 state)
{
    m_state = state;
    m_awaitingLogin = false;
}

bool SesConnection::isThisMachine(const QString& host) const
{
    const QString name = host.trimmed().toLower();
    // Compares the trimmed, lower-cased name with the fixed list, the local host name and the text
    // form of every current interface address.
    if (m_hosts.contains(name) || name == QHostInfo::localHostName().toLower())
        return true;
    // Asked only now: the machine's addresses may change while the stand-in runs.
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    return std::any_of(addresses.cbegin(), addresses.cend(),
                       [&](const QHostAddress& a) { return a.toString().toLower() == name; });
}

bool SesConnection::isOnlineServer(const QString& host) const
{
    return host.trimmed().compare(OnlineEventServerHost, Qt::CaseInsensitive) == 0;
}

void SesConnection::connectSes(const QString& host)
{
    m_state = 0;
    // Each connect starts from state 0. The online server never connects directly, and a host that
    // is not this machine leaves the link down.
    m_awaitingLogin = isOnlineServer(host);
    if (!m_awaitingLogin && isThisMachine(host))
        m_state = 1;
}

bool SesConnection::passwordMatches(const QString& password) const
{
    // An empty stored password never matches, not even an empty one that is given.
    return !m_password.isEmpty() && password == m_password;
}

bool SesConnection::login(const QString& customer, const QString& password, QString* error)
{
    const bool matched = passwordMatches(password);
    // The checks run in this order, so a login without a prior online connect is refused before
    // the password matters; error must not be null whenever a login is refused.
    if (!m_awaitingLogin) {
        *error = QStringLiteral("Login nur nach ConnectSES mit dem Online-Server ") + OnlineEventServerHost;
    } else if (m_password.isEmpty()) {
        *error = QStringLiteral("Login abgelehnt: für den Online-Server ist kein Passwort eingerichtet");
    } else if (customer != m_customer || !matched) {
        *error = QStringLiteral("Login abgelehnt: Kundennummer oder Passwort falsch");
    } else {
        m_awaitingLogin = false;
        m_state = 1;
    }
    // Returns whether the password matched, not whether the login went through: a right password
    // with a wrong customer number gives true together with an error.
    return matched;
}

void SesConnection::close()
{
    setState(0);
}
