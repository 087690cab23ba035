/*
 * Surrounding spaces are ignored: "8080 " gives 8080, "70000" gives 0.
 */
#include "WebSettings.h"

quint16 webPortFromText(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : 0;
}
