/*
 * Holds the arithmetic of keyframe loops: reading poses and timings from a view's object, finding
 * the properties that vary, interpolating a pose and estimating how fast the drawing moves.
 * tracks() is the common step, as both poseAt() and pointsPerSecond() work only on the properties
 * it returns. Values are read and written by track through two small helpers, so the calculations
 * are written once for all properties. Nothing is cached, so each call reflects the current poses
 * and times.
 */
#include "LoopTiming.h"

#include <QEasingCurve>
#include <QPointF>

#include <numbers>

namespace {
// Gives the fallback when the key is missing or its value is of a type that cannot become a
// number.
qreal field(const QVariantMap &map, const char *name, qreal fallback)
{
    const auto found = map.constFind(QLatin1String(name));
    if (found == map.constEnd() || !found->canConvert<double>())
        return fallback;
    return found->toDouble();
}

// Together with setValue() this ties each track to its field. A new track needs a case in both:
// without one here it would read as 0 in every pose, look constant and never be animated.
qreal valueOf(const LoopPose &pose, LoopTiming::Track track)
{
    switch (track) {
    case LoopTiming::Track::Scale:
        return pose.scale;
    case LoopTiming::Track::OffsetY:
        return pose.offsetY;
    case LoopTiming::Track::Turn:
        return pose.turn;
    case LoopTiming::Track::Opacity:
        return pose.opacity;
    case LoopTiming::Track::ShadowRadius:
        return pose.shadowRadius;
    }
    return 0;
}

void setValue(LoopPose &pose, LoopTiming::Track track, qreal value)
{
    switch (track) {
    case LoopTiming::Track::Scale:
        pose.scale = value;
        break;
    case LoopTiming::Track::OffsetY:
        pose.offsetY = value;
        break;
    case LoopTiming::Track::Turn:
        pose.turn = value;
        break;
    case LoopTiming::Track::Opacity:
        pose.opacity = value;
        break;
    case LoopTiming::Track::ShadowRadius:
        pose.shadowRadius = value;
        break;
    }
}
} // namespace

LoopPose LoopPose::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    LoopPose pose;
    // The fallback is the default-constructed pose's own value, so the natural values are defined
    // only in the struct.
    pose.scale = field(map, "scale", pose.scale);
    pose.opacity = field(map, "opacity", pose.opacity);
    pose.offsetY = field(map, "offsetY", pose.offsetY);
    pose.turn = field(map, "turn", pose.turn);
    pose.shadowRadius = field(map, "shadowRadius", pose.shadowRadius);
    return pose;
}

// Uses the same keys as fromVariant(), so a pose written here can be read back by it.
QVariantMap LoopPose::toVariant() const
{
    return {{QStringLiteral("scale"), scale},
            {QStringLiteral("opacity"), opacity},
            {QStringLiteral("offsetY"), offsetY},
            {QStringLiteral("turn"), turn},
            {QStringLiteral("shadowRadius"), shadowRadius}};
}

LoopTiming LoopTiming::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    LoopTiming timing;
    // A given list replaces the default poses as a whole. A list without entries leaves the poses
    // empty, which LayerLoopView::setLoopTiming() refuses.
    if (map.contains(QStringLiteral("poses"))) {
        timing.poses.clear();
        for (const QVariant &pose : map.value(QStringLiteral("poses")).toList())
            timing.poses.append(LoopPose::fromVariant(pose));
    }
    if (map.contains(QStringLiteral("times"))) {
        timing.times.clear();
        for (const QVariant &time : map.value(QStringLiteral("times")).toList())
            timing.times.append(time.toDouble());
    }
    timing.duration = field(map, "duration", timing.duration);
    timing.delay = field(map, "delay", timing.delay);
    // Any other text, or none, leaves the default curve, ease-in-out.
    const QString curve = map.value(QStringLiteral("curve")).toString();
    if (curve == QLatin1String("linear"))
        timing.curve = Curve::Linear;
    else if (curve == QLatin1String("easeInOut"))
        timing.curve = Curve::EaseInOut;
    return timing;
}

QList<LoopTiming::Track> LoopTiming::tracks(bool withShadow) const
{
    QList<Track> result;
    for (Track track : {Track::Scale, Track::OffsetY, Track::Turn, Track::Opacity, Track::ShadowRadius}) {
        if (track == Track::ShadowRadius && !withShadow)
            continue;
        bool varies = false;
        // Every pose is compared with the first, not only the last one: opacity 1, 0.5, 1 ends
        // where it began and still gets a track. With no poses the loop body never runs, so
        // first() is not called on an empty list.
        for (const LoopPose &pose : poses)
            varies = varies || valueOf(pose, track) != valueOf(poses.first(), track);
        if (varies)
            result.append(track);
    }
    return result;
}

QString LoopTiming::trackName(Track track)
{
    switch (track) {
    case Track::Scale:
        return QStringLiteral("scale");
    case Track::OffsetY:
        return QStringLiteral("offsetY");
    case Track::Turn:
        return QStringLiteral("turn");
    case Track::Opacity:
        return QStringLiteral("opacity");
    case Track::ShadowRadius:
        return QStringLiteral("shadowRadius");
    }
    return {};
}

LoopPose LoopTiming::poseAt(qreal progress, bool withShadow) const
{
    if (poses.isEmpty())
        return {};
    LoopPose result = poses.first();
    // Poses and times are paired by index, and a surplus in either list is ignored. Fewer than two
    // pairs make no segment, so the first pose stands.
    const qsizetype count = qMin(poses.size(), times.size());
    if (count < 2)
        return result;

    // The segment holding the point; before the first key time the first pose, after the last the last.
    qsizetype segment = -1;
    qreal local = 0;
    // The end is checked first, so progress at or past the last key time gives exactly the last
    // pose. Progress at or before the first key time leaves the segment at -1 and returns the
    // first pose.
    if (progress >= times[count - 1]) {
        segment = count - 2;
        local = 1;
    } else if (progress > times[0]) {
        for (qsizetype i = 0; i + 1 < count; ++i) {
            if (progress <= times[i + 1]) {
                segment = i;
                const qreal span = times[i + 1] - times[i];
                // With key times 0, 0.5 and 1, progress 0.75 falls in segment 1 with a local
                // position of 0.5. A segment without length counts as finished, which avoids
                // dividing by zero.
                local = span > 0 ? (progress - times[i]) / span : 1;
                break;
            }
        }
    }
    if (segment < 0)
        return result;

    QEasingCurve easing(QEasingCurve::Linear);
    if (curve == Curve::EaseInOut) {
        // The standard ease-in-ease-out timing function, a cubic Bézier with (0.42, 0) and (0.58, 1).
        easing = QEasingCurve(QEasingCurve::BezierSpline);
        easing.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    }
    const qreal eased = easing.valueForProgress(local);
    // The result began as the first pose, so properties without a track keep its values. A scale
    // going from 1 to 1.2 at an eased 0.5 becomes 1.1.
    for (Track track : tracks(withShadow)) {
        const qreal a = valueOf(poses[segment], track);
        const qreal b = valueOf(poses[segment + 1], track);
        setValue(result, track, a + (b - a) * eased);
    }
    return result;
}

// The result sets the loop's frame rate through LoopLayerView::retime(). For a drawing of 40 by 20
// the radius is 20, so a scale from 1 to 1.5 moves its edge 10 points; over half of a 2-second
// cycle that is 10 points a second, and 20 when eased.
double LoopTiming::pointsPerSecond(const QSizeF &size, bool withShadow) const
{
    const qsizetype count = qMin(poses.size(), times.size());
    const qreal radius = qMax(size.width(), size.height()) / 2;
    double fastest = 0;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        const double seconds = (times[i + 1] - times[i]) * duration;
        // Skips segments that take no time, which would divide by zero below.
        if (!(seconds > 0))
            continue;
        double points = 0;
        for (Track track : tracks(withShadow)) {
            const qreal change = qAbs(valueOf(poses[i + 1], track) - valueOf(poses[i], track));
            switch (track) {
            case Track::Scale:
                // The largest move counts, not the sum. Opacity falling by 0.5 weighs 31.875
                // points and would outweigh a scale move of 10.
                points = qMax(points, change * radius);
                break;
            case Track::Turn:
                points = qMax(points, change * 2 * std::numbers::pi * radius);
                break;
            case Track::Opacity:
                points = qMax(points, change * 255 / 4);
                break;
            case Track::OffsetY:
            case Track::ShadowRadius:
                points = qMax(points, change);
                break;
            }
        }
        fastest = qMax(fastest, points / seconds * (curve == Curve::EaseInOut ? 2 : 1));
    }
    return fastest;
}
