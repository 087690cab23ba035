#pragma once

#include <QtGlobal>

// Whether the process at the other end of a connected local socket runs as this user. The
// client sends passwords over the link, so it must not talk to a socket someone else put in a
// shared folder such as /tmp. Where the system cannot tell (no peer credentials), true.
bool peerIsThisUser(qintptr socketDescriptor);
