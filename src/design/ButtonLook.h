#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The values the five button styles draw with, from their states: enabled, pressed, hovering and
// the control size (large or any other). Pressed values win over hover values.
class ButtonLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Style { Primary, Secondary, Light, Quiet, Vellmora };
    Q_ENUM(Style)

    using QObject::QObject;

    // The view's opacity: 0.4 when disabled; a Quiet button keeps full opacity when disabled (its
    // text dims instead) and dims to 0.6 while pressed.
    Q_INVOKABLE static qreal opacity(ButtonLook::Style style, bool enabled, bool pressed);
    // The scale about the centre.
    Q_INVOKABLE static qreal scale(ButtonLook::Style style, bool pressed, bool hovering);
    // The brightness change, −1 to 1.
    Q_INVOKABLE static qreal brightness(ButtonLook::Style style, bool pressed, bool hovering);
    Q_INVOKABLE static qreal fontSize(ButtonLook::Style style, bool large);
    Q_INVOKABLE static qreal horizontalPadding(ButtonLook::Style style, bool large);
    Q_INVOKABLE static qreal verticalPadding(ButtonLook::Style style, bool large);
    // The smallest fraction the label may shrink to; 1 for the styles that never shrink.
    Q_INVOKABLE static qreal minimumScale(ButtonLook::Style style);

    // Primary: the fill from top to bottom, and the top of the outer ring.
    Q_INVOKABLE static QVariantList primaryFill(bool pressed);
    Q_INVOKABLE static qreal primarySheen(bool pressed) { return pressed ? 0.12 : 0.34; }
    Q_INVOKABLE static qreal primaryRimTop(bool pressed) { return pressed ? 0.2 : 0.7; }
    Q_INVOKABLE static qreal primaryShadowOpacity(bool hovering) { return hovering ? 0.45 : 0.28; }
    Q_INVOKABLE static qreal primaryShadowRadius(bool hovering) { return hovering ? 16 : 11; }
    // Secondary: the strengths of the sheen's hairline at the top and bottom, and the gold hover ring.
    Q_INVOKABLE static QVariantList secondarySheen(bool pressed, bool hovering);
    Q_INVOKABLE static qreal secondaryRing(bool hovering) { return hovering ? 0.5 : 0; }
    // Light: the strength of the hairline fill.
    Q_INVOKABLE static qreal lightFill(bool hovering) { return hovering ? 1.0 : 0.94; }
    // Quiet: the text's opacity and whether it is underlined.
    Q_INVOKABLE static qreal quietTextOpacity(bool enabled, bool hovering);
    Q_INVOKABLE static bool quietUnderline(bool hovering) { return hovering; }
    // Vellmora: the width of the sweeping rim.
    Q_INVOKABLE static qreal rimWidth(bool hovering) { return hovering ? 1.6 : 1.2; }

    // The text colour of Primary and of a selected segment.
    Q_INVOKABLE static QColor darkText() { return QColor::fromRgbF(0.16f, 0.12f, 0.04f); }
    // The glass of Secondary: smoked in the dark appearance, frosted in the light one (only the home window is ever
    // light).
    Q_INVOKABLE static QColor secondaryGlass(bool dark = true)
    {
        return dark ? QColor::fromRgbF(0.16f, 0.155f, 0.19f, 0.72f) : QColor::fromRgbF(1.0f, 0.995f, 0.98f, 0.82f);
    }
    // Secondary: the sheen over the glass is a white highlight in both appearances; the shadow is softer on light.
    Q_INVOKABLE static QColor secondarySheenColor(qreal strength)
    {
        return QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(strength));
    }
    Q_INVOKABLE static QColor secondaryShadow(bool dark)
    {
        return QColor::fromRgbF(0.0f, 0.0f, 0.0f, dark ? 0.22f : 0.08f);
    }
    Q_INVOKABLE static QColor primaryHairline() { return QColor::fromRgbF(0.45f, 0.34f, 0.10f, 0.45f); }
};
