/*
 * Asks the kernel who a socket's peer is and compares that user with this process's effective one;
 * a failed lookup counts as a stranger.
 */
#include "LocalPeer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace LocalPeer {

std::optional<uid_t> userOf(qintptr descriptor)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    // An answer of another size is not trusted to hold the uid.
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool isUser(std::optional<uid_t> peer, uid_t own)
{
    return peer && *peer == own;
}

bool isOwnUser(qintptr descriptor)
{
    return isUser(userOf(descriptor), ::geteuid());
}

} // namespace LocalPeer
