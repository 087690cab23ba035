#pragma once

#include <QString>

// The machine's first IPv4 address in dotted form; "127.0.0.1" when its name does not resolve.
QString localNetworkAddress();
