#pragma once

#include <QList>
#include <QUrl>

#include <optional>

// The sign-in callback address "torvanelquibra://auth-callback".
namespace AuthCallback {

// The first of the addresses with the scheme "torvanelquibra" and the host "auth-callback"; none when
// none has both.
std::optional<QUrl> first(const QList<QUrl> &urls);

} // namespace AuthCallback
