/*
 * Corrects a point on the picture by the text lines recognised there, then converts it to screen
 * points. A line containing the label wins over a line under the point, and with neither the point
 * stands.
 */
#include "SnapToText.h"

#include <QLineF>

#include <cmath>

namespace {

constexpr double labelReach = 160.0;
// A box from 100 to 200 takes points from 88 up to, but not including, 212.
constexpr double boxGrowth = 12.0;

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

// Minimum edges inclusive, maximum edges exclusive.
bool insideGrown(const QRectF &box, QPointF point)
{
    const double left = box.left() - boxGrowth;
    const double top = box.top() - boxGrowth;
    const double right = box.left() + box.width() + boxGrowth;
    const double bottom = box.top() + box.height() + boxGrowth;
    return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
}

} // namespace

QPointF snapToText(QPointF point, const QString &label, const QList<ScreenLine> &lines)
{
    const QString key = label.toLower().trimmed();
    // An empty key is contained in every text, so it would match whichever line is nearest.
    if (!key.isEmpty()) {
        const ScreenLine *best = nullptr;
        double bestDistance = 0;
        for (const ScreenLine &line : lines) {
            const double d = distance(line.box.center(), point);
            if (d >= labelReach || !line.text.toLower().contains(key))
                continue;
            // The strict comparison keeps the earlier line when two are equally far.
            if (!best || d < bestDistance) {
                best = &line;
                bestDistance = d;
            }
        }
        if (best)
            return best->box.center();
    }
    // The first match in list order wins here, even if a later box is nearer.
    for (const ScreenLine &line : lines) {
        if (insideGrown(line.box, point))
            return line.box.center();
    }
    return point;
}

std::optional<QPointF> targetOnScreen(QPointF point, const QString &label, const Shot &shot,
                                      const QList<ScreenLine> &lines)
{
    // Comparisons with NaN are false, so a point that is not a number is never on the picture.
    const bool onPicture =
        point.x() >= 0 && point.y() >= 0 && point.x() <= shot.image.width() && point.y() <= shot.image.height();
    if (!onPicture || !(shot.scale > 0) || !std::isfinite(shot.scale))
        return std::nullopt;
    // At scale 0.6125, picture x 784 becomes screen x 1280.
    return snapToText(point, label, lines) / shot.scale;
}
