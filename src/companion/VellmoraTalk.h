#pragma once

#include <QList>
#include <QString>

#include <optional>

// The fixed vocabulary of support: the kinds the server reports, the reply styles, and the public help
// lines of the user's region.
namespace VellmoraTalk {

enum class Support { Crisis, Urge, Distress };
// Only the exact, case-sensitive wire texts "crisis", "urge" and "distress" name a kind.
std::optional<Support> supportFromRaw(const QString &raw);
QString rawValue(Support support);

enum class Style { Balanced, Heart, Head };
std::optional<Style> styleFromRaw(const QString &raw);

struct Line
{
    QString name;
    QString number; // written as the country writes it
    QString how;
    bool emergency = false;

    bool operator==(const Line &other) const = default;
};

// The help lines for the region of a POSIX locale name ("en_GB.UTF-8", "de", "C"): "US" when the name
// gives no region; none for a region not in the table.
QList<Line> supportLines(const QString &localeName);
// The same for the session's locale (LC_ALL, else LANG).
QList<Line> supportLines();

} // namespace VellmoraTalk
