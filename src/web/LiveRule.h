#pragma once

#include <QHttpServerRouterRule>

// Matches only a WebSocket upgrade on its path with the right code. Qt hands a matched upgrade
// to its WebSocket server; anything else falls through to the missing handler, which refuses
// it with 403 before a handshake is made.
class LiveRule : public QHttpServerRouterRule
{
public:
    LiveRule(const QString* code, const QString& path, RouterHandler handler);

protected:
    bool matches(const QHttpServerRequest& request, QRegularExpressionMatch* match) const override;

private:
    const QString* m_code;
};
