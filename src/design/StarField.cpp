/*
 * Generates the same stars at each call by starting a fresh generator from the fixed seed and
 * scaling its positions to the canvas.
 */
#include "StarField.h"

double StarField::next()
{
    // Unsigned arithmetic wraps modulo 2^64.
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The upper 31 bits divided by 2^31 stay below 1.
    return double(m_state >> 33) / double(1ULL << 31);
}

QList<Star> StarField::stars(const QSizeF &canvas)
{
    StarField generator;
    QList<Star> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each star takes four numbers in this order: x, y, diameter, strength. Reordering or
        // adding a draw changes the whole pattern.
        const double x = generator.next() * canvas.width();
        const double y = generator.next() * canvas.height();
        const double diameter = generator.next() < 0.92 ? 0.7 : 1.4;
        // Strengths run from 0.15 to just under 0.6.
        const double strength = generator.next() * 0.45 + 0.15;
        result.append({QPointF(x, y), diameter, strength});
    }
    return result;
}

QColor StarField::colour(qreal strength, bool light)
{
    if (light)
        return QColor::fromRgbF(0.6f, 0.45f, 0.1f, float(strength * 0.35));
    return QColor::fromRgbF(1, 1, 1, float(strength));
}
