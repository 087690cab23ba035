/*
 * Resolves the machine's own host name and returns its first IPv4 address, falling back to
 * loopback.
 */
#include "LocalAddress.h"

#include <QHostAddress>
#include <QHostInfo>

QString localNetworkAddress()
{
    // The name is capped at 100 characters before the lookup, which blocks until it ends.
    const QString name = QHostInfo::localHostName().left(100);
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.error() == QHostInfo::NoError) {
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                return address.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}
