#include "PanelLook.h"

QColor PanelLook::choiceText(bool chosen)
{
    if (chosen)
        return QColor::fromRgbF(0.16f, 0.12f, 0.04f);
    return QColor::fromRgbF(1, 1, 1, 0.9f);
}

qreal PanelLook::choiceFill(bool chosen, bool hovering)
{
    // The chosen chip is filled with its gold gradient; this is the glass of the others.
    if (chosen)
        return 0;
    return hovering ? 0.1 : 0.05;
}

QColor PanelLook::choiceShadow(bool chosen, const QColor &brass)
{
    if (chosen) {
        QColor shadow = brass;
        shadow.setAlphaF(0.35f);
        return shadow;
    }
    return QColor::fromRgbF(0, 0, 0, 0.25f);
}

QColor PanelLook::backdropGlow(bool warm, const QColor &violet)
{
    QColor glow = warm ? QColor::fromRgbF(0.84f, 0.59f, 0.24f) : violet;
    glow.setAlphaF(warm ? 0.38f : 0.42f);
    return glow;
}
