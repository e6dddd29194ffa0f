/*
 * Reads typed members out of one JSON object and gathers their failures in a single error text.
 * The typed reads only pick a decoder; requiredMember and optionalMember do the work of looking up
 * the member, decoding it and noting a failure. Once the error is set, later reads return at once
 * without decoding, so the first failure is the one kept. Call result last, since it judges only
 * the reads made before it.
 */
#pragma once

#include "Json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the members of one stored record. Required reads give a default value when the member is
// missing, null or of another type, and remember the first member that failed; optional reads
// give nothing for a missing or null member but still fail on another type. Unknown members are
// never looked at.
//
//     JsonReader read(json);
//     Task task{read.text(u"text"), read.boolean(u"done")};
//     return read.result(task, error);
class JsonReader
{
public:
    // A value that is not an object leaves an error such as "$: not an object", so the reads that
    // follow give their defaults.
    explicit JsonReader(const QJsonValue &json);

    // The error text doubles as the state, with no separate flag. This works because Json::fail
    // and Json::nested never build an empty text.
    bool ok() const { return m_error.isEmpty(); }
    // The first failure as "<path>: <problem>" ("$.blocksHeld: missing"); empty while ok.
    const QString &error() const { return m_error; }

    // The record when every read succeeded; otherwise nothing, with the error in *error.
    template <typename T> std::optional<T> result(T value, QString *error = nullptr) const
    {
        // The value may be filled with defaults from failed reads; this check keeps such a record
        // from reaching the caller.
        if (ok())
            return value;
        if (error)
            *error = m_error;
        return std::nullopt;
    }

    // Reads made as arguments in a braced initializer run from left to right, so the error names
    // the first bad member in that order. Between the parentheses of a call the order is not
    // fixed.
    QString text(QStringView name) { return requiredMember<QString>(name, &Json::toText); }
    qint64 integer(QStringView name) { return requiredMember<qint64>(name, &Json::toInteger); }
    double number(QStringView name) { return requiredMember<double>(name, &Json::toNumber); }
    bool boolean(QStringView name) { return requiredMember<bool>(name, &Json::toBoolean); }
    // Json::toDate is overloaded, so its plain address cannot be deduced as a template argument;
    // decodeDate names the JSON one.
    QDateTime date(QStringView name) { return requiredMember<QDateTime>(name, &decodeDate); }
    QString id(QStringView name) { return requiredMember<QString>(name, &Json::toId); }
    QJsonObject object(QStringView name) { return requiredMember<QJsonObject>(name, &Json::toObject); }
    QJsonArray array(QStringView name) { return requiredMember<QJsonArray>(name, &Json::toArray); }
    QStringList textList(QStringView name) { return requiredMember<QStringList>(name, &decodeTextList); }

    std::optional<QString> optionalText(QStringView name) { return optionalMember<QString>(name, &Json::toText); }
    std::optional<qint64> optionalInteger(QStringView name) { return optionalMember<qint64>(name, &Json::toInteger); }
    std::optional<double> optionalNumber(QStringView name) { return optionalMember<double>(name, &Json::toNumber); }
    std::optional<bool> optionalBoolean(QStringView name) { return optionalMember<bool>(name, &Json::toBoolean); }
    std::optional<QDateTime> optionalDate(QStringView name) { return optionalMember<QDateTime>(name, &decodeDate); }
    std::optional<QString> optionalId(QStringView name) { return optionalMember<QString>(name, &Json::toId); }
    std::optional<QStringList> optionalTextList(QStringView name)
    {
        return optionalMember<QStringList>(name, &decodeTextList);
    }

    // A nested record, list or map, decoded by a decoder (see Json.h).
    template <typename T, typename Decode> T record(QStringView name, Decode decode)
    {
        // The decoder is called with the member's value and a pointer to an error text, so it must
        // accept both; a default for the second parameter is not seen through a function pointer.
        return requiredMember<T>(name, decode);
    }
    template <typename T, typename Decode> std::optional<T> optionalRecord(QStringView name, Decode decode)
    {
        return optionalMember<T>(name, decode);
    }
    template <typename T, typename Decode> QList<T> list(QStringView name, Decode decode)
    {
        // Paths build up from the inside: a decoder's "$.done: missing" becomes "$[1].done:
        // missing" in the list and "$.tasks[1].done: missing" once noted for the member "tasks".
        return requiredMember<QList<T>>(name, listOf<T>(decode));
    }
    template <typename T, typename Decode> std::optional<QList<T>> optionalList(QStringView name, Decode decode)
    {
        return optionalMember<QList<T>>(name, listOf<T>(decode));
    }
    template <typename T, typename Decode> QMap<QString, T> map(QStringView name, Decode decode)
    {
        return requiredMember<QMap<QString, T>>(name, mapOf<T>(decode));
    }
    template <typename T, typename Decode> std::optional<QMap<QString, T>> optionalMap(QStringView name, Decode decode)
    {
        return optionalMember<QMap<QString, T>>(name, mapOf<T>(decode));
    }

private:
    static std::optional<QDateTime> decodeDate(const QJsonValue &json, QString *error)
    {
        return Json::toDate(json, error);
    }
    static std::optional<QStringList> decodeTextList(const QJsonValue &json, QString *error)
    {
        return Json::decodeList<QString>(json, &Json::toText, error);
    }
    // Binds the element decoder, so that a whole list fits the two-argument shape that
    // requiredMember and optionalMember call. The decoder is captured by copy, as the parameter is
    // gone when the lambda runs.
    template <typename T, typename Decode> static auto listOf(Decode decode)
    {
        return [decode](const QJsonValue &json, QString *error) { return Json::decodeList<T>(json, decode, error); };
    }
    template <typename T, typename Decode> static auto mapOf(Decode decode)
    {
        return [decode](const QJsonValue &json, QString *error) { return Json::decodeMap<T>(json, decode, error); };
    }

    // T must be default-constructible, since T{} stands in for a value that could not be read: an
    // empty text, 0, false or an invalid date.
    template <typename T, typename Decode> T requiredMember(QStringView name, Decode decode)
    {
        if (!ok())
            return T{};
        QString inner;
        // An absent member comes back as undefined, which the decoders in Json report as
        // "missing".
        std::optional<T> value = decode(m_object.value(name), &inner);
        if (!value) {
            noteFailure(name, inner);
            return T{};
        }
        return std::move(*value);
    }

    template <typename T, typename Decode> std::optional<T> optionalMember(QStringView name, Decode decode)
    {
        if (!ok())
            return std::nullopt;
        const QJsonValue json = m_object.value(name);
        // These two cases return before the decoder runs, because it would count them as failures.
        if (json.isUndefined() || json.isNull())
            return std::nullopt;
        QString inner;
        std::optional<T> value = decode(json, &inner);
        if (!value)
            noteFailure(name, inner);
        // Empty here after a failure, just as for an absent member; only ok() tells the two apart.
        return value;
    }

    void noteFailure(QStringView name, const QString &innerError);

    QJsonObject m_object;
    QString m_error;
};
