#pragma once

#include <QString>
#include <QStringList>

// The timing application's link to its data: to a server named by a host name, which goes
// through when that name is this machine (or one given on the command line), or to the online
// event server, which needs a login with the customer number and password first.
class SesConnection
{
public:
    // An empty password means none is set up: online logins are then refused.
    SesConnection(QString customer, QString password, QStringList extraHosts);

    qint16 state() const { return m_state; }
    void setState(qint16 state);

    void connectSes(const QString& host);
    // Returns whether the password matched; a refused login also gives a reason.
    bool login(const QString& customer, const QString& password, QString* error);
    bool passwordMatches(const QString& password) const;
    void close();

    bool isThisMachine(const QString& host) const;
    bool isOnlineServer(const QString& host) const;

private:
    QString m_customer;
    QString m_password;
    QStringList m_hosts; // lower-cased; the host name and addresses are asked when needed
    qint16 m_state = 0;
    bool m_awaitingLogin = false;
};
