/*
 * Maps a button's style and state to fixed drawing values. The functions keep no state and don't
 * depend on each other, so a button can ask for each value separately whenever its state changes.
 */
#include "ButtonLook.h"

#include "Theme.h"

qreal ButtonLook::opacity(Style style, bool enabled, bool pressed)
{
    // Quiet ignores `enabled` here; quietTextOpacity() does its dimming, and applying both would
    // dim it twice.
    if (style == Quiet)
        return pressed ? 0.6 : 1.0;
    return enabled ? 1.0 : 0.4;
}

qreal ButtonLook::scale(Style style, bool pressed, bool hovering)
{
    if (style == Quiet)
        return 1;
    if (pressed)
        return 0.97;
    // Only Primary grows under the pointer; the other styles react in scale to a press alone, and
    // Quiet not at all.
    return style == Primary && hovering ? 1.02 : 1.0;
}

qreal ButtonLook::brightness(Style style, bool pressed, bool hovering)
{
    switch (style) {
    case Primary:
        return pressed ? -0.04 : (hovering ? 0.05 : 0);
    case Vellmora:
        return pressed ? -0.05 : (hovering ? 0.05 : 0);
    default:
        return 0;
    }
}

qreal ButtonLook::fontSize(Style style, bool large)
{
    switch (style) {
    case Primary:
    case Secondary:
        return large ? 14 : 13;
    case Light:
        return 14;
    case Quiet:
        return 12;
    case Vellmora:
        return 13;
    }
    // Reached only by a value outside the enum, such as a number passed in from QML.
    return 13;
}

qreal ButtonLook::horizontalPadding(Style style, bool large)
{
    switch (style) {
    case Primary:
        return large ? 20 : 15;
    case Secondary:
        return large ? 18 : 14;
    case Light:
        return 20;
    case Quiet:
        return 0;
    case Vellmora:
        return 15;
    }
    return 0;
}

qreal ButtonLook::verticalPadding(Style style, bool large)
{
    switch (style) {
    case Primary:
        return large ? 11 : 8;
    case Secondary:
        return large ? 10 : 8;
    case Light:
        return 11;
    case Quiet:
        return 0;
    case Vellmora:
        return 8;
    }
    return 0;
}

qreal ButtonLook::minimumScale(Style style)
{
    // At 0.85 a 13-point label may shrink to about 11.
    return style == Light || style == Quiet ? 1.0 : 0.85;
}

QVariantList ButtonLook::primaryFill(bool pressed)
{
    // Taken from the dark palette whatever the window's appearance.
    QColor brass = Theme::colour(Theme::Colour::Brass, true);
    QColor brassSoft = Theme::colour(Theme::Colour::BrassSoft, true);
    if (pressed) {
        brass.setAlphaF(0.9f);
        brassSoft.setAlphaF(0.78f);
        // Pressing swaps the order as well as the opacities: brass moves to the top, where the
        // softer tone is at rest.
        return {brass, brassSoft};
    }
    brassSoft.setAlphaF(0.9f);
    brass.setAlphaF(0.74f);
    return {brassSoft, brass};
}

QVariantList ButtonLook::secondarySheen(bool pressed, bool hovering)
{
    if (pressed)
        return {0.06, 0.09};
    // The top is the stronger end at rest; pressed, the bottom is, with 0.06 over 0.09.
    return {hovering ? 0.13 : 0.09, 0.02};
}

qreal ButtonLook::quietTextOpacity(bool enabled, bool hovering)
{
    if (!enabled)
        return 0.4;
    return hovering ? 1.0 : 0.85;
}
