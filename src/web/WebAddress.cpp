/*
 * Builds the address with QUrl from the http scheme, host, port, root path and a code query item,
 * so the parts are encoded and joined for it.
 */
#include "WebAddress.h"

#include <QUrl>
#include <QUrlQuery>

QString webAddress(const QString& host, quint16 port, const QString& code)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QStringLiteral("/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("code"), code);
    url.setQuery(query);
    return url.toString();
}
