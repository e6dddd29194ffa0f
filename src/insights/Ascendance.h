#pragma once

#include <QColor>
#include <QList>
#include <QString>

class Defaults;

// The ranks of ascending past the top level: the number of ascents, the prestige, stored under "prestige" (absent
// reads 0), selects one of eleven ranks, from "Unranked" to "Transcendent".
namespace Ascendance {

inline const QString prestigeKey = QStringLiteral("prestige");
inline constexpr int mostAscents = 10;

// One rank: its prestige, its English name and reward (translated where shown), its emblem glyph and colour.
struct Rank
{
    int rank = 0;
    QString label;
    QString symbol;
    QColor accent;
    QString reward;
};

// The eleven ranks in prestige order.
const QList<Rank> &ranks();
// The rank a prestige selects, the prestige clamped to 0…10 first.
const Rank &rank(qint64 prestige);
// The roman numeral of a prestige clamped to 0…10: "" for 0, "IV" for 4.
QString roman(qint64 prestige);
// The prestige as stored, not clamped; 0 when absent.
qint64 storedPrestige(const Defaults &defaults);
// The stored prestige clamped to 0…10.
int prestige(const Defaults &defaults);
// One ascent: the stored prestige clamped to 0…9, plus one. Checks neither the level nor the user's intent.
void ascend(Defaults &defaults);

} // namespace Ascendance
