/*
 * Routes WebSocket upgrades on its path: a request passes only when the base rule matches path and
 * GET, the Upgrade header names websocket in any case, and the address's code matches the shared
 * one.
 */
#include "LiveRule.h"

#include "AccessCode.h"

LiveRule::LiveRule(const QString* code, const QString& path, RouterHandler handler)
    : QHttpServerRouterRule(path, QHttpServerRequest::Method::Get, std::move(handler)), m_code(code)
{
}

bool LiveRule::matches(const QHttpServerRequest& request, QRegularExpressionMatch* match) const
{
    // The base check runs first, so the code is compared only for requests on this path.
    if (!QHttpServerRouterRule::matches(request, match))
        return false;
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
        return false;
    return accessCodeMatches(accessCodeOf(request.url()), *m_code);
}
