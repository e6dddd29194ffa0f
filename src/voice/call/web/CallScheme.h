#pragma once

#include <QByteArray>
#include <QUrl>

// The private address the call page is served from. The scheme is registered as secure, so the page has
// the secure context that microphone capture and WebRTC need, without any network origin.
namespace CallScheme {

inline constexpr char name[] = "vellmora-call";

// Registers the scheme with the web engine. Must run in main, before the application object exists.
void registerScheme();
// "vellmora-call://call/": the page's address, and the one origin the microphone is granted to.
QUrl pageUrl();

} // namespace CallScheme
