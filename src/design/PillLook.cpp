/*
 * Chooses the pill's fills, shadow and scale from its pressed and hover states.
 */
#include "PillLook.h"

#include "Theme.h"

QVariantList PillLook::goldFill(bool pressed)
{
    // The fixed `true` gives the same gold in either appearance.
    const QColor brass = Theme::colour(Theme::Colour::Brass, true);
    const QColor brassSoft = Theme::colour(Theme::Colour::BrassSoft, true);
    if (pressed)
        return {brass, brassSoft};
    return {brassSoft, brass};
}

QVariantList PillLook::plainFill(bool pressed)
{
    return {pressed ? 0.08 : 0.14, 0.04};
}

qreal PillLook::shadowOpacity(bool gold, bool hovering)
{
    if (!gold)
        return 0;
    return hovering ? 0.45 : 0.25;
}

qreal PillLook::scale(bool pressed, bool hovering)
{
    // Tested first, so a pressed pill shrinks even though the pointer is over it.
    if (pressed)
        return 0.97;
    return hovering ? 1.02 : 1.0;
}
