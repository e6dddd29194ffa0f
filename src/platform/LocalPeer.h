#pragma once

#include <QtGlobal>

#include <optional>

#include <sys/types.h>

// Who is at the other end of a local socket. A socket path can be bound first by another user (a shared temporary
// folder, a runtime folder set by hand), so the app, its second start and the browser host each talk only to a
// process of their own user, whichever end they are.
namespace LocalPeer {

// The user id of the process at the other end of a connected local socket, as the kernel recorded it when that
// process connected or listened; none when it cannot be read.
std::optional<uid_t> userOf(qintptr descriptor);

// True only for a peer of own; a peer whose user cannot be read is not one.
bool isUser(std::optional<uid_t> peer, uid_t own);

// The socket's peer runs as the user this process runs as.
bool isOwnUser(qintptr descriptor);

} // namespace LocalPeer
