/*
 * Reads a reply body into either picture bytes with an optional balance, or one error. parse()
 * tries the success form first and hands the picture text to strictBase64(); when any part of that
 * form fails, it falls through to the error fields. Callers must test image first, because error
 * keeps its default kind, Failed, on success too.
 */
#include "VisionReply.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

std::optional<QByteArray> VisionReply::strictBase64(const QString &text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Checked by hand so that each character is accounted for: "QUI=" and "QQ==" pass, while
        // "QQ=A" is refused because its "=" is followed by something else.
        const bool alphabet = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                              c == u'+' || c == u'/';
        // Padding only as the last one or two characters.
        const bool padding = c == u'=' && i >= text.size() - 2 && (i == text.size() - 1 || text.at(i + 1) == u'=');
        if (!alphabet && !padding)
            return std::nullopt;
    }
    // The loop has let only ASCII through, so toLatin1() loses nothing here.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

VisionReply VisionReply::parse(const QByteArray &body)
{
    // Anything but a JSON object reads as an empty one.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    VisionReply reply;
    const QJsonValue image = object.value(QLatin1String("image"));
    // The comparison is with a JSON true, so the text "true" or the number 1 is no success.
    if (object.value(QLatin1String("ok")) == QJsonValue(true) && image.isString()) {
        reply.image = strictBase64(image.toString());
        if (reply.image) {
            // The balance is optional: a missing or unusable one still leaves a success. 12.9 is
            // read as 12.
            const QJsonValue balance = object.value(QLatin1String("balance"));
            // A number's whole part; one outside the range of an int is no balance.
            if (balance.isDouble() && std::isfinite(balance.toDouble()) &&
                std::abs(balance.toDouble()) <= double(std::numeric_limits<int>::max()))
                reply.balance = int(balance.toDouble());
            return reply;
        }
    }
    // Also reached when "ok" was true but the picture text was refused. The known codes come
    // before the server's words, so a reply with both gets the code's kind.
    const QJsonValue code = object.value(QLatin1String("code"));
    const QJsonValue error = object.value(QLatin1String("error"));
    if (code == QJsonValue(QStringLiteral("auth_required")))
        reply.error = {VisionError::Kind::AuthRequired, {}};
    else if (code == QJsonValue(QStringLiteral("no_credits")))
        reply.error = {VisionError::Kind::NoCredits, {}};
    else if (error.isString())
        reply.error = {VisionError::Kind::Server, error.toString()};
    else
        reply.error = {VisionError::Kind::Failed, {}};
    return reply;
}
