/*
 * Turns the bytes of a JSON release manifest into an UpdateRelease and tests addresses against a
 * host list. parse() is all or nothing: the first key that breaks a rule ends it with none, so a
 * caller does not get a half-filled release. isAllowed() is separate, and parse() does not apply
 * it to the addresses it returns.
 */
#include "UpdateManifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace UpdateManifest {
namespace {

// Absent (or null) is fine for an optional key; present with another type spoils the document.
struct Field
{
    // False only for a value of the wrong type; an absent key leaves it true with no text, so
    // callers test ok before text.
    bool ok = true;
    std::optional<QString> text;
};

Field optionalText(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        return {false, std::nullopt};
    return {true, value.toString()};
}

std::optional<QUrl> absoluteUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

// A JSON number that is an integer within the signed 64-bit range; 2^63 itself is outside it.
std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The upper bound is exclusive because 2^63 is exactly representable as a double but not as a
    // qint64; the lower bound, -2^63, fits both. 42.0 passes and 42.5 fails the trunc test.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 ||
        number >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(number);
}

} // namespace

std::optional<UpdateRelease> parse(const QByteArray &document)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return std::nullopt;
    const QJsonObject object = json.object();

    UpdateRelease release;
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue url = object.value(QLatin1String("url"));
    const std::optional<qint64> build = integer(object.value(QLatin1String("build")));
    if (!version.isString() || !url.isString() || !build)
        return std::nullopt;
    release.version = version.toString();
    release.build = *build;
    const std::optional<QUrl> page = absoluteUrl(url.toString());
    if (!page)
        return std::nullopt;
    release.url = *page;

    const Field notes = optionalText(object, QLatin1String("notes"));
    const Field dmg = optionalText(object, QLatin1String("dmg"));
    const Field sha256 = optionalText(object, QLatin1String("sha256"));
    const Field signature = optionalText(object, QLatin1String("signature"));
    if (!notes.ok || !dmg.ok || !sha256.ok || !signature.ok)
        return std::nullopt;
    release.notes = notes.text;
    if (dmg.text) {
        release.dmg = absoluteUrl(*dmg.text);
        // A dmg that is present but not an absolute address refuses the whole release instead of
        // counting as absent.
        if (!release.dmg)
            return std::nullopt;
    }
    release.sha256 = sha256.text;
    release.signature = signature.text;
    return release;
}

bool isAllowed(const QUrl &url, const QStringList &hosts)
{
    if (url.scheme() != QLatin1String("https"))
        return false;
    const QString host = url.host();
    // QUrl gives the host in lower case, so the entries of hosts must be lower case too:
    // "Example.org" in the list would match nothing.
    return !host.isEmpty() && hosts.contains(host, Qt::CaseSensitive);
}

} // namespace UpdateManifest
