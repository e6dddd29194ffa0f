/*
 * Reads the server's JSON into a QuibraReply and words the errors a look can end with. The small
 * readers share one convention: they return true on success, or put a reason in error and return
 * false, so decode can stop at the first problem. That reason travels on as the message of a
 * Decode error, which description hands back unchanged.
 */
#include "QuibraReply.h"

#include "QuibraError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The decoder's own wording for a reply that does not fit, as the error bubble shows it.
QString unreadable()
{
    return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
}

QString missing()
{
    return QStringLiteral("The data couldn't be read because it is missing.");
}

// Always returns false, so a reader can report and leave in one statement. A null error pointer
// just drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// An absent key and an explicit null both count as missing, while a value of another type counts
// as unreadable. An empty string is accepted, and out is untouched on failure.
bool readString(const QJsonObject &object, QLatin1String key, QString &out, QString *error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fail(error, missing());
    if (!value.isString())
        return fail(error, unreadable());
    out = value.toString();
    return true;
}

// JSON integers are doubles here too, so 12 and 12.5 both pass, but the string "12" does not.
bool readNumber(const QJsonObject &object, QLatin1String key, double &out, QString *error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fail(error, missing());
    if (!value.isDouble())
        return fail(error, unreadable());
    out = value.toDouble();
    return true;
}

// An optional member: absent or null is none; anything else must be an object.
bool optionalObject(const QJsonObject &object, QLatin1String key, std::optional<QJsonObject> &out, QString *error)
{
    const QJsonValue value = object.value(key);
    // True with out still empty means absent, so the caller has to test the optional as well as
    // the result.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isObject())
        return fail(error, unreadable());
    out = value.toObject();
    return true;
}

} // namespace

std::optional<QuibraReply> QuibraReply::decode(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Well-formed JSON is not enough: a top-level array such as [] is refused as well.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        fail(error, unreadable());
        return std::nullopt;
    }
    const QJsonObject object = document.object();

    QuibraReply reply;
    if (!readString(object, QLatin1String("speech"), reply.speech, error))
        return std::nullopt;

    std::optional<QJsonObject> quote;
    if (!optionalObject(object, QLatin1String("quote"), quote, error))
        return std::nullopt;
    if (quote) {
        // Filled locally and assigned only when complete, so a reply never holds half a quote. The
        // members are tried in this order and the first bad one sets the reason.
        Quote q;
        if (!readString(*quote, QLatin1String("id"), q.id, error) ||
            !readString(*quote, QLatin1String("text"), q.text, error) ||
            !readString(*quote, QLatin1String("author"), q.author, error))
            return std::nullopt;
        reply.quote = q;
    }

    std::optional<QJsonObject> point;
    if (!optionalObject(object, QLatin1String("point"), point, error))
        return std::nullopt;
    if (point) {
        Point p;
        if (!readNumber(*point, QLatin1String("x"), p.x, error) ||
            !readNumber(*point, QLatin1String("y"), p.y, error) ||
            !readString(*point, QLatin1String("label"), p.label, error))
            return std::nullopt;
        reply.point = p;
    }

    // The one optional string: absent or null leaves reply.figure empty, and any other type, such
    // as a number, fails the whole reply.
    const QJsonValue figure = object.value(QLatin1String("figure"));
    if (figure.isString()) {
        reply.figure = figure.toString();
    } else if (!figure.isUndefined() && !figure.isNull()) {
        fail(error, unreadable());
        return std::nullopt;
    }
    return reply;
}

QString QuibraError::description() const
{
    switch (kind) {
    case Kind::Server:
    case Kind::Decode:
        return message;
    case Kind::Unreachable:
        return QStringLiteral("Can't reach the Torvanel server at ") + base.toString() +
               QStringLiteral(". Is `pnpm dev` running?");
    case Kind::Encode:
        return QStringLiteral("Couldn't encode the screenshot.");
    case Kind::Cancelled:
        return QStringLiteral("The look was cancelled.");
    }
    // Every kind returns inside the switch; this covers a value outside the enum. With no default
    // label, compilers can warn when a new kind is not handled above.
    return message;
}
