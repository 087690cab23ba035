/*
 * Reads the user id of the process at the other end of a connected local socket through
 * SO_PEERCRED and compares it with this process's real user id; where SO_PEERCRED is not defined,
 * the id is unknown and the check is false.
 */
#include "PeerUser.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

std::optional<uint> peerUserId(qintptr socketDescriptor)
{
#ifdef SO_PEERCRED
    ucred cred{};
    socklen_t size = sizeof(cred);
    // A failed call or a reply of the wrong size both count as unknown.
    if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof(cred))
        return std::nullopt;
    return uint(cred.uid);
#else
    Q_UNUSED(socketDescriptor);
    return std::nullopt;
#endif
}

bool peerIsThisUser(qintptr socketDescriptor)
{
    const std::optional<uint> uid = peerUserId(socketDescriptor);
    return uid && *uid == uint(::getuid());
}
