#pragma once

#include <QString>

// The address a browser opens: http://HOST:PORT/?code=CODE.
QString webAddress(const QString& host, quint16 port, const QString& code);
