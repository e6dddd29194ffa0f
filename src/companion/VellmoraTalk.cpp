/*
 * Maps raw text to support kinds and reply styles, and a locale name to a list of help lines. The
 * raw readers compare exact text and give nothing for other input, so callers must handle an empty
 * result. The lookup without an argument finds the session's locale name and hands it to the one
 * that holds the table.
 */
#include "VellmoraTalk.h"

#include <QHash>
#include <QRegularExpression>

namespace VellmoraTalk {

std::optional<Support> supportFromRaw(const QString &raw)
{
    if (raw == QLatin1String("crisis"))
        return Support::Crisis;
    if (raw == QLatin1String("urge"))
        return Support::Urge;
    if (raw == QLatin1String("distress"))
        return Support::Distress;
    return std::nullopt;
}

QString rawValue(Support support)
{
    switch (support) {
    case Support::Crisis:
        return QStringLiteral("crisis");
    case Support::Urge:
        return QStringLiteral("urge");
    case Support::Distress:
        return QStringLiteral("distress");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a kind is added without its text.
    return {};
}

std::optional<Style> styleFromRaw(const QString &raw)
{
    if (raw == QLatin1String("balanced"))
        return Style::Balanced;
    if (raw == QLatin1String("heart"))
        return Style::Heart;
    if (raw == QLatin1String("head"))
        return Style::Head;
    return std::nullopt;
}

QList<Line> supportLines(const QString &localeName)
{
    // Fixed English texts, as each service names itself.
    const Line samaritans{QStringLiteral("Samaritans"), QStringLiteral("116 123"),
                          QStringLiteral("Call, free, any time"), false};
    const auto emergency = [](const char *number) {
        return Line{QStringLiteral("Emergency services"), QString::fromLatin1(number), QStringLiteral("Call"), true};
    };
    const QHash<QString, QList<Line>> lines{
        {QStringLiteral("US"),
         {{QStringLiteral("988 Suicide & Crisis Lifeline"), QStringLiteral("988"),
           QStringLiteral("Call or text, any time"), false}}},
        {QStringLiteral("CA"),
         {{QStringLiteral("9-8-8 Suicide Crisis Helpline"), QStringLiteral("988"),
           QStringLiteral("Call or text, any time"), false}}},
        {QStringLiteral("GB"), {samaritans, emergency("999")}},
        {QStringLiteral("IE"), {samaritans}},
        {QStringLiteral("AU"),
         {{QStringLiteral("Lifeline"), QStringLiteral("13 11 14"), QStringLiteral("Call, any time"), false},
          emergency("000")}},
        {QStringLiteral("NZ"),
         {{QStringLiteral("Need to Talk?"), QStringLiteral("1737"), QStringLiteral("Call or text, any time"), false},
          emergency("111")}},
    };
    // The name as the session gives it: Qt would fill in a likely region for a bare language.
    QString region = QStringLiteral("US");
    // Drops the encoding and the modifier: "en_GB.UTF-8" becomes "en_GB" and "de_DE@euro" becomes
    // "de_DE".
    const QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
    const QStringList tags = name.split(QRegularExpression(QStringLiteral("[_-]")));
    // Only a second tag of two upper-case letters counts as a region: "en_GB" gives "GB", while
    // "C", "en_gb" and "sr_Latn_RS" keep "US".
    if (tags.size() > 1 && tags.at(1).size() == 2 && tags.at(1).isUpper())
        region = tags.at(1);
    // A region without an entry, such as "FR", gives an empty list, not the US lines.
    return lines.value(region);
}

QList<Line> supportLines()
{
    // An empty LC_ALL counts as unset. With LANG empty too, the name has no region and the US
    // lines result.
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty())
        name = qEnvironmentVariable("LANG");
    return supportLines(name);
}

} // namespace VellmoraTalk
