#pragma once

#include "UpdateRelease.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// The release manifest ("linux/latest.json"): one JSON object read with strict types. Pure functions, so the
// reader can be fuzzed.
namespace UpdateManifest {

// The release the document describes, or none when it is not an object, a required key is missing or has
// the wrong JSON type ("build" must be an integer number, not a text of digits), or a URL is not absolute.
// An optional key that is null counts as absent; other keys are ignored.
std::optional<UpdateRelease> parse(const QByteArray &document);

// Whether url is an https address whose host is one of hosts, compared exactly (no subdomains).
bool isAllowed(const QUrl &url, const QStringList &hosts);

} // namespace UpdateManifest
