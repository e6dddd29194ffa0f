#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The JSON form of stored records: dates as seconds since 2001-01-01 00:00:00 UTC, identifiers as
// upper-case UUID texts, strict required members, unknown members ignored.
//
// A decoder has the shape `std::optional<T> decode(const QJsonValue &json, QString *error)`. On
// failure it gives nothing and, when asked, an error of the form "<path>: <problem>", where the
// path starts at "$" for the value handed in ("$.tasks[1].done: missing").
namespace Json {

// Seconds since 2001-01-01 00:00:00 UTC, the stored form of a date. A date keeps milliseconds and
// a double holds them exactly, so a date goes to a number and back unchanged.
double fromDate(const QDateTime &date);
// The instant a stored number stands for, in UTC, to the nearest millisecond; nothing for a number
// that is not finite or lies outside the range of dates.
std::optional<QDateTime> toDate(double seconds);

// A new random identifier: 36 characters, upper-case hexadecimal in groups of 8-4-4-4-12.
QString newId();
// True for the stored form of an identifier exactly (upper case, hyphens in place).
bool isId(const QString &text);
// The stored form of an identifier given in either case; nothing for any other text.
std::optional<QString> canonicalId(const QString &text);

// Decoders of single values (null and every other type fail).
std::optional<QString> toText(const QJsonValue &json, QString *error = nullptr);
std::optional<qint64> toInteger(const QJsonValue &json, QString *error = nullptr); // a whole number
std::optional<int> toInt(const QJsonValue &json, QString *error = nullptr);       // a whole number that fits an int
std::optional<double> toNumber(const QJsonValue &json, QString *error = nullptr);
std::optional<bool> toBoolean(const QJsonValue &json, QString *error = nullptr);
std::optional<QDateTime> toDate(const QJsonValue &json, QString *error = nullptr);
std::optional<QString> toId(const QJsonValue &json, QString *error = nullptr);
std::optional<QJsonObject> toObject(const QJsonValue &json, QString *error = nullptr);
std::optional<QJsonArray> toArray(const QJsonValue &json, QString *error = nullptr);

// Sets *error to "<path>: <problem>" when error is not null.
void fail(QString *error, const QString &path, const QString &problem);
// Moves an error of a nested value under path: "$.done: missing" under "$.tasks[1]" becomes
// "$.tasks[1].done: missing".
QString nested(const QString &path, const QString &innerError);

// An array whose every element decodes; the first element that does not fails the whole list.
template <typename T, typename Decode>
std::optional<QList<T>> decodeList(const QJsonValue &json, Decode decode, QString *error = nullptr)
{
    const auto array = toArray(json, error);
    if (!array)
        return std::nullopt;
    QList<T> result;
    result.reserve(array->size());
    for (qsizetype i = 0; i < array->size(); ++i) {
        QString inner;
        std::optional<T> element = decode(array->at(i), &inner);
        if (!element) {
            if (error)
                *error = nested(QStringLiteral("$[%1]").arg(i), inner);
            return std::nullopt;
        }
        result.append(std::move(*element));
    }
    return result;
}

// An object read as a map from member name to a decoded value; one bad value fails the whole map.
template <typename T, typename Decode>
std::optional<QMap<QString, T>> decodeMap(const QJsonValue &json, Decode decode, QString *error = nullptr)
{
    const auto object = toObject(json, error);
    if (!object)
        return std::nullopt;
    QMap<QString, T> result;
    for (auto it = object->constBegin(); it != object->constEnd(); ++it) {
        QString inner;
        std::optional<T> element = decode(it.value(), &inner);
        if (!element) {
            if (error)
                *error = nested(QStringLiteral("$[\"%1\"]").arg(it.key()), inner);
            return std::nullopt;
        }
        result.insert(it.key(), std::move(*element));
    }
    return result;
}

// Writing: an array of encoded elements, a map as an object, and optional members left out when absent.
template <typename T, typename Encode> QJsonArray encodeList(const QList<T> &list, Encode encode)
{
    QJsonArray array;
    for (const T &element : list)
        array.append(encode(element));
    return array;
}

template <typename T, typename Encode> QJsonObject encodeMap(const QMap<QString, T> &map, Encode encode)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), encode(it.value()));
    return object;
}

template <typename T> void insertIfPresent(QJsonObject &object, const QString &name, const std::optional<T> &value)
{
    if (value)
        object.insert(name, QJsonValue(*value));
}

inline void insertIfPresent(QJsonObject &object, const QString &name, const std::optional<QDateTime> &value)
{
    if (value)
        object.insert(name, fromDate(*value));
}

inline void insertIfPresent(QJsonObject &object, const QString &name, const std::optional<QStringList> &value)
{
    if (value)
        object.insert(name, QJsonArray::fromStringList(*value));
}

} // namespace Json
