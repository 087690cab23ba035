/*
 * On Linux, reads the peer's credentials from the socket and compares its user id with this
 * process's; a failed query or a short result counts as another user.
 */
#include "PeerUser.h"

#if defined(Q_OS_LINUX)
#include <sys/socket.h>
#include <unistd.h>
#endif

bool peerIsThisUser(qintptr socketDescriptor)
{
#if defined(Q_OS_LINUX)
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        size != sizeof(peer))
        return false;
    return peer.uid == ::getuid();
#else
    Q_UNUSED(socketDescriptor);
    return true;
#endif
}
