#pragma once

#include "Defaults.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class Clock;

// The JSON collections that stores keep in the settings under fixed keys.
//
// A stored value that cannot be read must never be lost silently: before the store can write over
// it, the raw value is copied aside under "<key>.unreadable.<UTC time stamp>" and a short line
// naming the key is logged; then the store starts that collection empty.
namespace StoredJson {

// Where the log lines go; the composition root hands in the application log. Until then the lines
// go to the Qt message handler.
void setLogWriter(std::function<void(const QString &)> writer);

// The JSON array or object stored under key as JSON data (or, written by hand, as text, a
// dictionary or an array). Nothing when the key is absent or the value is not JSON; this does not
// set anything aside.
std::optional<QJsonValue> parse(const Defaults::Value &stored);

// Copies the value under key aside (unless an earlier copy holds the same value) and logs the key.
// Returns the side key holding the copy, or an empty text when nothing is stored under key.
QString setAside(Defaults &defaults, const QString &key, const Clock &clock);

// The collection stored under key, decoded by decode (see Json.h). Nothing when the key is absent,
// and nothing after setting the value aside when it cannot be decoded.
template <typename Decode>
auto load(Defaults &defaults, const QString &key, const Clock &clock, Decode decode)
    -> decltype(decode(QJsonValue(), static_cast<QString *>(nullptr)))
{
    const std::optional<Defaults::Value> stored = defaults.read(key);
    if (!stored)
        return std::nullopt;
    if (const std::optional<QJsonValue> json = parse(*stored)) {
        QString error;
        if (auto decoded = decode(*json, &error))
            return decoded;
    }
    setAside(defaults, key, clock);
    return std::nullopt;
}

// Writes an array or object under key as compact JSON data.
void save(Defaults &defaults, const QString &key, const QJsonValue &json);

} // namespace StoredJson
