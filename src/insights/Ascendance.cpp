/*
 * Keeps the fixed table of ranks and the stored count of ascents that selects from it. Lookups
 * clamp the count before using it as an index, so a stored value outside the range still gives a
 * rank and a numeral. Only ascend writes, and it reads the raw stored value and clamps it in its
 * own way first.
 */
#include "Ascendance.h"

#include "Defaults.h"

#include <algorithm>

const QList<Ascendance::Rank> &Ascendance::ranks()
{
    // A rank's position must equal its number, since rank() uses the clamped prestige as the
    // index; a new rank also needs a higher mostAscents and another numeral. The list is built on
    // the first call and lives until the process ends, which keeps the references handed out
    // valid.
    static const QList<Rank> list{
        {0, QString::fromUtf8(QT_TRID_NOOP("Unranked")), QStringLiteral("—"), QColor::fromRgbF(0.4f, 0.4f, 0.4f),
         QString()},
        {1, QString::fromUtf8(QT_TRID_NOOP("Bronze")), QStringLiteral("⬡"), QColor(0xB4, 0x53, 0x09),
         QString::fromUtf8(QT_TRID_NOOP("Bronze emblem"))},
        {2, QString::fromUtf8(QT_TRID_NOOP("Silver")), QStringLiteral("⬡"), QColor(0x9C, 0xA3, 0xAF),
         QString::fromUtf8(QT_TRID_NOOP("Silver emblem + title glow"))},
        {3, QString::fromUtf8(QT_TRID_NOOP("Gold")), QStringLiteral("⬡"), QColor(0xC9, 0xA2, 0x27),
         QString::fromUtf8(QT_TRID_NOOP("Gold emblem + golden XP bar"))},
        {4, QString::fromUtf8(QT_TRID_NOOP("Platinum")), QStringLiteral("◈"), QColor(0x67, 0xE8, 0xF9),
         QString::fromUtf8(QT_TRID_NOOP("Platinum emblem + animated ring"))},
        {5, QString::fromUtf8(QT_TRID_NOOP("Diamond")), QStringLiteral("◈"), QColor(0x93, 0xC5, 0xFD),
         QString::fromUtf8(QT_TRID_NOOP("Diamond emblem + sparkle"))},
        {6, QString::fromUtf8(QT_TRID_NOOP("Obsidian")), QStringLiteral("◆"), QColor(0xC4, 0xB5, 0xFD),
         QString::fromUtf8(QT_TRID_NOOP("Obsidian emblem + dark aura"))},
        {7, QString::fromUtf8(QT_TRID_NOOP("Celestial")), QStringLiteral("✦"), QColor(0xBA, 0xE6, 0xFD),
         QString::fromUtf8(QT_TRID_NOOP("Celestial emblem + star particles"))},
        {8, QString::fromUtf8(QT_TRID_NOOP("Eternal")), QStringLiteral("✦"), QColor(0xFD, 0xA4, 0xAF),
         QString::fromUtf8(QT_TRID_NOOP("Eternal emblem + pulse glow"))},
        {9, QString::fromUtf8(QT_TRID_NOOP("Mythic")), QStringLiteral("⟐"), QColor(0xFD, 0xE6, 0x8A),
         QString::fromUtf8(QT_TRID_NOOP("Mythic emblem + holographic profile"))},
        {10, QString::fromUtf8(QT_TRID_NOOP("Transcendent")), QStringLiteral("⟐"), QColor(Qt::white),
         QString::fromUtf8(QT_TRID_NOOP("Max Ascendance: legendary status"))},
    };
    return list;
}

const Ascendance::Rank &Ascendance::rank(qint64 prestige)
{
    // A prestige of -3 gives the entry at 0 and one of 14 the entry at 10, so at() stays within
    // the list.
    return ranks().at(std::clamp<qint64>(prestige, 0, mostAscents));
}

QString Ascendance::roman(qint64 prestige)
{
    // Needs one entry for each value from 0 to mostAscents, the empty text for 0 included, as the
    // clamped prestige indexes it directly.
    static const char *const numerals[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return QString::fromLatin1(numerals[std::clamp<qint64>(prestige, 0, mostAscents)]);
}

qint64 Ascendance::storedPrestige(const Defaults &defaults)
{
    return defaults.integer(prestigeKey).value_or(0);
}

int Ascendance::prestige(const Defaults &defaults)
{
    return int(std::clamp<qint64>(storedPrestige(defaults), 0, mostAscents));
}

void Ascendance::ascend(Defaults &defaults)
{
    // Clamping to one below the top before adding keeps the result within 1 to 10: a stored 4
    // becomes 5, 10 is lowered to 9 and becomes 10 again, and -2 is raised to 0 and becomes 1.
    defaults.setInteger(prestigeKey, std::clamp<qint64>(storedPrestige(defaults), 0, mostAscents - 1) + 1);
}
