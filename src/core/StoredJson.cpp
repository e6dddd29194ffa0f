/*
 * Moves JSON collections between Defaults and QJsonValue, and keeps a copy of values that could
 * not be read. parse() accepts several stored types, while save() writes only compact data. The
 * log writer is process-wide state behind one mutex, and setAside() reports through it.
 */
#include "StoredJson.h"

#include "Clock.h"

#include <QJsonDocument>
#include <QMutex>

namespace {

QMutex &writerMutex()
{
    static QMutex instance;
    return instance;
}

// Touch the returned reference only while holding writerMutex().
std::function<void(const QString &)> &logWriter()
{
    static std::function<void(const QString &)> instance;
    return instance;
}

void writeLog(const QString &line)
{
    // The writer is copied under the lock and called outside it, so a writer that itself calls
    // setLogWriter() or logs again does not deadlock on the mutex.
    std::function<void(const QString &)> writer;
    {
        QMutexLocker lock(&writerMutex());
        writer = logWriter();
    }
    if (writer)
        writer(line);
    else
        qWarning("%s", qUtf8Printable(line));
}

std::optional<QJsonValue> parseJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return std::nullopt;
}

} // namespace

namespace StoredJson {

void setLogWriter(std::function<void(const QString &)> writer)
{
    QMutexLocker lock(&writerMutex());
    logWriter() = std::move(writer);
}

std::optional<QJsonValue> parse(const Defaults::Value &stored)
{
    switch (stored.type) {
    case Defaults::Type::Data:
        return parseJson(stored.value.toByteArray());
    case Defaults::Type::Text:
        return parseJson(stored.value.toString().toUtf8());
    case Defaults::Type::Dictionary:
        return QJsonValue(stored.value.toJsonObject());
    case Defaults::Type::Array:
        return QJsonValue(stored.value.toJsonArray());
    default:
        return std::nullopt;
    }
}

QString setAside(Defaults &defaults, const QString &key, const Clock &clock)
{
    const std::optional<Defaults::Value> stored = defaults.read(key);
    if (!stored)
        return QString();
    // Logged on each call, even when an earlier copy makes a new one needless.
    writeLog(QStringLiteral("stored value unreadable key=") + key);

    // A value that stays unreadable over several starts is kept once, not once per start.
    const QString prefix = key + QStringLiteral(".unreadable.");
    // One snapshot of the keys serves both the search for an equal copy and the check for a free
    // name.
    const QStringList keys = defaults.keys();
    for (const QString &existing : keys) {
        if (existing.startsWith(prefix) && defaults.read(existing) == stored)
            return existing;
    }
    const QString stamp = clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString sideKey = prefix + stamp;
    // A different value set aside within the same second gets "-2" after the stamp, then "-3" and
    // so on, so no earlier copy is overwritten.
    for (int n = 2; keys.contains(sideKey); ++n)
        sideKey = prefix + stamp + QLatin1Char('-') + QString::number(n);
    // The value under key itself is left in place.
    defaults.set(sideKey, *stored);
    return sideKey;
}

void save(Defaults &defaults, const QString &key, const QJsonValue &json)
{
    // Pass an array or an object: anything else turns into an empty object and is stored as {}.
    const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
    defaults.setData(key, document.toJson(QJsonDocument::Compact));
}

} // namespace StoredJson
