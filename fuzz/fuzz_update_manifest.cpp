// The release manifest. Any bytes give a release or none; a release's addresses are absolute, and the
// allow-list test never lets a release page through that is not https on a listed host.
#include "FuzzSupport.h"

#include "UpdateManifest.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<UpdateRelease> release = UpdateManifest::parse(Fuzz::bytes(data, size));
    if (!release)
        return 0;
    Fuzz::require(!release->url.isRelative(), "the release page is an absolute address");
    Fuzz::require(!release->dmg || !release->dmg->isRelative(), "the archive is an absolute address");
    const QStringList hosts{QStringLiteral("torvanel.app")};
    if (UpdateManifest::isAllowed(release->url, hosts))
        Fuzz::require(release->url.scheme() == QLatin1String("https") && release->url.host() == hosts.first(),
                      "only an https page on a listed host is allowed");
    return 0;
}
