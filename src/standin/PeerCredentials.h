#pragma once

#include <QtGlobal>
#include <optional>

// The user id of the process at the other end of a connected local socket, or nullopt when the
// system cannot tell.
std::optional<uint> peerUserId(qintptr socketDescriptor);
