/*
 * Reads and writes internet date-times in two steps: a pattern settles which form is accepted,
 * then Qt works out the moment.
 */
#include "Iso8601.h"

#include <QRegularExpression>

namespace {

std::optional<QDateTime> parse(const QString &text, const QRegularExpression &form)
{
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape, so "2026-13-40T09:00:00Z" gets this far and is turned
    // down as an invalid date.
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

} // namespace

std::optional<QDateTime> Iso8601::withFractions(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}\.\d+([Zz]|[+-]\d{2}:\d{2})$)"));
    return parse(text, form);
}

std::optional<QDateTime> Iso8601::withoutFractions(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}([Zz]|[+-]\d{2}:\d{2})$)"));
    return parse(text, form);
}

std::optional<QDateTime> Iso8601::withOrWithoutFractions(const QString &text)
{
    if (auto moment = withFractions(text))
        return moment;
    return withoutFractions(text);
}

QString Iso8601::format(const QDateTime &moment)
{
    // The conversion must come before the "Z" is added: 10:00:00+01:00 is written as 09:00:00Z.
    // Milliseconds are dropped, not rounded.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
}

QString Iso8601::formatWithFractions(const QDateTime &moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}
