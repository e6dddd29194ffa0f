#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <cstdint>

// One star of the backdrop: where it sits on the canvas, its diameter in points and its strength.
struct Star
{
    QPointF at;
    qreal diameter = 0;
    qreal strength = 0;
    bool operator==(const Star &other) const = default;
};

// The backdrop's star field: 160 stars from a fixed 64-bit linear congruential sequence, so every
// drawing in every window shows the same pattern, stretched to the canvas. The diameters do not
// scale with the canvas.
class StarField
{
public:
    static constexpr int count = 160;
    static constexpr std::uint64_t seed = 68;

    explicit StarField(std::uint64_t state = seed)
        : m_state(state)
    {}

    // Advances the state and yields a number in [0, 1).
    double next();

    static QList<Star> stars(const QSizeF &canvas);
    // White at the star's strength in the dark appearance; a faint brown in the light one.
    static QColor colour(qreal strength, bool light);

private:
    std::uint64_t m_state;
};
