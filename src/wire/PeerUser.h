#pragma once

#include <QtGlobal>
#include <optional>

// Who is at the other end of a connected local socket. Both sides of the automation link check
// it: the client sends passwords, so it must not talk to a socket someone else put in a shared
// folder such as /tmp, and the server only serves its own user.

// The user id of the peer process, or nullopt when the system cannot tell.
std::optional<uint> peerUserId(qintptr socketDescriptor);

// Whether the peer runs as this user; false when the system cannot tell.
bool peerIsThisUser(qintptr socketDescriptor);
