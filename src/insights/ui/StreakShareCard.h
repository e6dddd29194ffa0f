#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>

class Clock;
class KeptDays;
class TodayStore;

// The streak as a picture to share: 1080 × 1350 pixels at device pixel ratio 1, the same at every screen scale,
// its type growing with the text size; and its file, "torvanel-streak-<days>.png", in a folder of the user's own.
namespace StreakShareCard {

inline constexpr int width = 1080;
inline constexpr int height = 1350;

struct Values
{
    int streak = 0;
    int best = 0;    // never below the streak
    int shields = 0; // 0 to 3
    std::optional<int> zovoz;
    int keptThisWeek = 0; // of the last seven days, today included
    QDate date;

    bool operator==(const Values &other) const = default;
};

// What the card shows now.
Values values(const TodayStore &today, const KeptDays &kept, const Clock &clock);

// The texts of the stats panel: "—" without a score, one "◆" per shield or "0", the week's count over 7.
QString zovozText(std::optional<int> zovoz);
QString shieldsText(int shields);
QString weekText(int kept);
// "DAY ALIGNED" for a streak of exactly one day, else "DAYS ALIGNED", translated.
QString alignedText(int streak);
QString fileName(int streak);
// The card's date in the interface language, its month abbreviated.
QString dateText(QDate date);

// The picture, its type at the text-size factor.
QImage draw(const Values &values, double textFactor);
// Writes the picture as PNG into folder (which must be the user's own) through a new file renamed into place, so a
// link planted at the name is replaced, never followed. The file's path, or none on any failure.
std::optional<QString> write(const QImage &picture, const QString &folder, int streak);

} // namespace StreakShareCard
