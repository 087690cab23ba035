#pragma once

#include <QString>

// The port of setting "WebPort": 0 (off) for an empty value, 0, or anything that is not a
// port number from 1 to 65535.
quint16 webPortFromText(const QString& text);
