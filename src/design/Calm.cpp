/*
 * Computes the orb halo's fade start, label colours and letter-spaced fonts from the arguments
 * alone.
 */
#include "Calm.h"

qreal Calm::orbHaloFadeStart(qreal size, qreal glow)
{
    const qreal outer = size / 2 + glow;
    // Size 80 and glow 10 give 40 / 50 = 0.8; a rim of zero or less gives 1 instead of dividing.
    return outer > 0 ? (size / 2) / outer : 1;
}

QColor Calm::label(int level, bool dark)
{
    static const qreal darkAlpha[] = {0.85, 0.55, 0.25};
    static const qreal lightAlpha[] = {0.85, 0.5, 0.26};
    const int i = qBound(1, level, 3) - 1;
    return dark ? QColor::fromRgbF(1, 1, 1, float(darkAlpha[i])) : QColor::fromRgbF(0, 0, 0, float(lightAlpha[i]));
}

QFont Calm::tracked(const QFont &font, qreal spacing)
{
    QFont result = font;
    result.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return result;
}
