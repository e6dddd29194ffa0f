/*
 * Answers each deployment setting by reading the environment at the call and falling back to the
 * text compiled in, so nothing is cached between calls. The application's id, version and build
 * number come from the program alone.
 */
#include "BuildInfo.h"

#include "BuildSettings.h"

namespace {
QString setting(const char *variable, const char *built)
{
    const QByteArray value = qgetenv(variable);
    // An empty variable counts as unset: the environment can replace a built value but cannot
    // blank it.
    return value.isEmpty() ? QString::fromUtf8(built) : QString::fromUtf8(value);
}

QStringList hostList(const QString &text)
{
    QStringList hosts;
    // Empty pieces are dropped, so "a, b," gives the two hosts "a" and "b", and an empty setting
    // gives an empty list.
    for (const QString &host : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        hosts.append(host.trimmed());
    return hosts;
}
} // namespace

namespace BuildInfo {

QString supabaseURL()
{
    return setting("VELLMORA_AUTH_URL", VQ_BUILD_AUTH_URL);
}

QString supabaseAnonKey()
{
    return setting("VELLMORA_AUTH_ANON_KEY", VQ_BUILD_AUTH_ANON_KEY);
}

QString serverURL()
{
    return setting("VELLMORA_SERVER_URL", VQ_BUILD_SERVER_URL);
}

QString wisdomURL()
{
    return setting("VELLMORA_WISDOM_URL", VQ_BUILD_WISDOM_URL);
}

QStringList billingHosts()
{
    return hostList(setting("VELLMORA_BILLING_HOSTS", VQ_BUILD_BILLING_HOSTS));
}

QString updatePublicKey()
{
    return setting("VELLMORA_UPDATE_PUBLIC_KEY", VQ_BUILD_UPDATE_PUBLIC_KEY);
}

QString updateManifestPath()
{
    return setting("VELLMORA_UPDATE_MANIFEST_PATH", VQ_BUILD_UPDATE_MANIFEST_PATH);
}

QStringList updatePageHosts()
{
    return hostList(setting("VELLMORA_UPDATE_PAGE_HOSTS", VQ_BUILD_UPDATE_PAGE_HOSTS));
}

QString updateArchiveHost()
{
    return setting("VELLMORA_UPDATE_ARCHIVE_HOST", VQ_BUILD_UPDATE_ARCHIVE_HOST).trimmed();
}

QString appId()
{
    return QStringLiteral("app.torvanel.VellmoraQuibra");
}

QString version()
{
    return QString::fromUtf8(VQ_BUILD_VERSION);
}

QString build()
{
    return QString::fromUtf8(VQ_BUILD_NUMBER);
}

} // namespace BuildInfo
