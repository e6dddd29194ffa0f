#include "BuildInfo.h"

#include "BuildSettings.h"

namespace {
QString setting(const char *variable, const char *built)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QString::fromUtf8(built) : QString::fromUtf8(value);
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
    QStringList hosts;
    for (const QString &host : setting("VELLMORA_BILLING_HOSTS", VQ_BUILD_BILLING_HOSTS).split(QLatin1Char(','), Qt::SkipEmptyParts))
        hosts.append(host.trimmed());
    return hosts;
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
