#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// One keyframe of a loop: uniform scale, opacity, vertical offset (points, downwards), rotation as
// a fraction of a full turn and the shadow's blur radius.
struct LoopPose
{
    qreal scale = 1;
    qreal opacity = 1;
    qreal offsetY = 0;
    qreal turn = 0;
    qreal shadowRadius = 0;

    bool operator==(const LoopPose &other) const = default;
    // From a view's object ({scale, opacity, offsetY, turn, shadowRadius}); missing fields keep
    // their natural value.
    static LoopPose fromVariant(const QVariant &value);
    QVariantMap toVariant() const;
};

// One loop: its keyframes (the first is the rest pose; never empty), key times from 0 to 1 (one per
// pose), the seconds of one cycle at normal speed, the curve of every segment and the seconds
// before the first cycle.
struct LoopTiming
{
    enum class Curve { Linear, EaseInOut };
    // The properties a loop can animate, in the order their tracks are built.
    enum class Track { Scale, OffsetY, Turn, Opacity, ShadowRadius };

    QList<LoopPose> poses{LoopPose{}, LoopPose{}, LoopPose{}};
    QList<double> times{0, 0.5, 1};
    double duration = 2;
    Curve curve = Curve::EaseInOut;
    double delay = 0;

    bool operator==(const LoopTiming &other) const = default;

    // From a view's object: {poses: [...], times: [...], duration, curve: "linear" | "easeInOut",
    // delay}; missing fields keep the values above.
    static LoopTiming fromVariant(const QVariant &value);

    // The properties that change across the poses; a constant one gets no track, and the shadow
    // radius only when a shadow is set.
    QList<Track> tracks(bool withShadow) const;
    static QString trackName(Track track);

    // The pose at a point of one cycle (0 to 1): each tracked property interpolated between the
    // keyframes around it with the segment's curve; untracked ones keep the rest pose's value.
    LoopPose poseAt(qreal progress, bool withShadow) const;

    // How fast a drawing of that size changes at its fastest, in points a second at normal speed: for
    // each segment, the largest move of a tracked property in points (scale and turn at the drawing's
    // edge, a point for every four of opacity's 255 steps) over the segment's seconds, twice that on
    // an eased segment (its speed peaks at about twice its mean).
    double pointsPerSecond(const QSizeF &size, bool withShadow) const;
};
