/*
 * Turns single JSON values into C++ values and back-and-forth between dates, identifiers and their
 * stored forms. A decoder checks the JSON type first, then the range or shape where there is one,
 * and on failure returns nothing after reporting through fail with the path "$". Callers that hold
 * the value inside a list or object use nested to put the real path in front, so a decoder need
 * not know where its value came from.
 */
#include "Json.h"

#include <QUuid>

#include <cmath>
#include <limits>

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceMSecs = 978307200000;

// Undefined is what QJsonObject gives for an absent member, so it reads as "missing"; only a value
// that is present with another type or an unfit content gives "not ...".
QString typeProblem(const QJsonValue &json, const QString &expected)
{
    if (json.isUndefined())
        return QStringLiteral("missing");
    if (json.isNull())
        return QStringLiteral("null");
    return QStringLiteral("not ") + expected;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

namespace Json {

// The subtraction is done on whole milliseconds before the division, so 1.5 seconds past the
// reference date gives exactly 1.5.
double fromDate(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - referenceMSecs) / 1000.0;
}

std::optional<QDateTime> toDate(double seconds)
{
    // This must come before the range check: every comparison with NaN is false, so NaN would pass
    // that check and reach the cast.
    if (!std::isfinite(seconds))
        return std::nullopt;
    // Rounding takes up the error of binary fractions: 1.005 * 1000 comes out just under 1005, and
    // a plain cast would lose a millisecond.
    const double msecs = std::round(seconds * 1000.0) + double(referenceMSecs);
    // Well inside qint64, and inside the years a date can name.
    if (std::fabs(msecs) > 8.0e18)
        return std::nullopt;
    QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(msecs), Qt::UTC);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString newId()
{
    // Qt writes the digits in lower case; without toUpper a new identifier would fail isId.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Checks only the length, the hyphens and the hexadecimal digits, not the version or variant bits
// of a UUID. The digits are ASCII, so toUpper keeps the length at 36.
std::optional<QString> canonicalId(const QString &text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text.at(i) != QLatin1Char('-') : !isHexDigit(text.at(i)))
            return std::nullopt;
    }
    return text.toUpper();
}

bool isId(const QString &text)
{
    const auto canonical = canonicalId(text);
    return canonical && *canonical == text;
}

void fail(QString *error, const QString &path, const QString &problem)
{
    if (error)
        *error = path + QStringLiteral(": ") + problem;
}

// "$[2]: null" under "$.tasks" becomes "$.tasks[2]: null". An inner error without a leading "$" is
// added after a colon instead, so the result is not empty even when innerError is.
QString nested(const QString &path, const QString &innerError)
{
    // Inner errors start with "$", the nested value's own root.
    return innerError.startsWith(QLatin1Char('$')) ? path + innerError.mid(1)
                                                   : path + QStringLiteral(": ") + innerError;
}

std::optional<QString> toText(const QJsonValue &json, QString *error)
{
    if (!json.isString()) {
        fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("a string")));
        return std::nullopt;
    }
    return json.toString();
}

// Goes through toInteger first, so 1.5 is reported as "not an integer" and 2147483648 as "out of
// range".
std::optional<int> toInt(const QJsonValue &json, QString *error)
{
    const auto value = toInteger(json, error);
    if (!value)
        return std::nullopt;
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        fail(error, QStringLiteral("$"), QStringLiteral("out of range"));
        return std::nullopt;
    }
    return int(*value);
}

std::optional<qint64> toInteger(const QJsonValue &json, QString *error)
{
    if (json.isDouble()) {
        // toInteger() takes a number only when it is whole and fits; the probe tells a stored
        // minimum apart from the fallback.
        const qint64 value = json.toInteger(std::numeric_limits<qint64>::min());
        // For 1.5 the two calls give their different fallbacks, the minimum and 0, so the value is
        // refused. A stored minimum comes back from both calls and is accepted.
        if (value != std::numeric_limits<qint64>::min() || json.toInteger(0) == value)
            return value;
    }
    fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("an integer")));
    return std::nullopt;
}

std::optional<double> toNumber(const QJsonValue &json, QString *error)
{
    if (!json.isDouble()) {
        fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("a number")));
        return std::nullopt;
    }
    return json.toDouble();
}

std::optional<bool> toBoolean(const QJsonValue &json, QString *error)
{
    if (!json.isBool()) {
        fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("a boolean")));
        return std::nullopt;
    }
    return json.toBool();
}

// A number that toDate(double) refuses, such as one too large, is reported as "not a date", just
// like a text.
std::optional<QDateTime> toDate(const QJsonValue &json, QString *error)
{
    if (json.isDouble()) {
        if (auto date = toDate(json.toDouble()))
            return date;
    }
    fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("a date")));
    return std::nullopt;
}

// Gives the upper-case form whatever case was stored, so identifiers read here can be compared as
// plain texts.
std::optional<QString> toId(const QJsonValue &json, QString *error)
{
    if (json.isString()) {
        if (auto id = canonicalId(json.toString()))
            return id;
    }
    fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("an identifier")));
    return std::nullopt;
}

std::optional<QJsonObject> toObject(const QJsonValue &json, QString *error)
{
    if (!json.isObject()) {
        fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("an object")));
        return std::nullopt;
    }
    return json.toObject();
}

std::optional<QJsonArray> toArray(const QJsonValue &json, QString *error)
{
    if (!json.isArray()) {
        fail(error, QStringLiteral("$"), typeProblem(json, QStringLiteral("an array")));
        return std::nullopt;
    }
    return json.toArray();
}

} // namespace Json
