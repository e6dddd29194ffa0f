/*
 * Picks menu colours from the theme and the label levels by row state and appearance.
 */
#include "MenuLook.h"

#include "Calm.h"
#include "Theme.h"

QColor MenuLook::fill(bool dark)
{
    return Theme::colour(Theme::Colour::Card, dark);
}

QColor MenuLook::rim(bool dark)
{
    return Theme::line(dark ? 0.14 : 0.18, dark);
}

QColor MenuLook::separator(bool dark)
{
    return Theme::line(0.1, dark);
}

QColor MenuLook::text(bool enabled, bool highlighted, bool dark)
{
    // Checked before the highlight, so a disabled row stays faded even under the pointer.
    if (!enabled)
        return Calm::label(3, dark);
    if (highlighted)
        return Theme::colour(Theme::Colour::GoldSoft, dark);
    return Calm::label(1, dark);
}

QColor MenuLook::highlight(bool highlighted, bool down, bool enabled, bool dark)
{
    // `down` counts only on an enabled, highlighted row.
    if (!highlighted || !enabled)
        return Qt::transparent;
    QColor wash = Theme::colour(Theme::Colour::Gold, dark);
    wash.setAlphaF(float(down ? 0.24 : 0.14));
    return wash;
}
