#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The values the pill button draws with: the large capsule in the middle of a plan card, gold (a brass
// gradient with dark text) or plain (a faint glass capsule). Pressed values win over hover values.
class PillLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr qreal fontSize = 16;
    static constexpr qreal minimumWidth = 150;
    static constexpr qreal minimumHeight = 44;
    static constexpr qreal horizontalPadding = 18;

    Q_INVOKABLE static qreal labelFontSize() { return fontSize; }
    Q_INVOKABLE static qreal labelMinimumWidth() { return minimumWidth; }
    Q_INVOKABLE static qreal labelMinimumHeight() { return minimumHeight; }
    Q_INVOKABLE static qreal padding() { return horizontalPadding; }

    // The gold variant's text colour; the plain variant uses the primary label colour.
    Q_INVOKABLE static QColor goldText() { return QColor::fromRgbF(0.12f, 0.09f, 0.03f); }
    // The gold variant's fill from top to bottom: brassSoft then brass, reversed while pressed.
    Q_INVOKABLE static QVariantList goldFill(bool pressed);
    // The strengths of the plain variant's hairline fill, top then bottom.
    Q_INVOKABLE static QVariantList plainFill(bool pressed);
    // The white at the top of the gloss over the upper part of the capsule.
    Q_INVOKABLE static qreal gloss(bool gold) { return gold ? 0.5 : 0.18; }
    // The rim of the gold variant; the plain variant's rim is a hairline of plainRim().
    Q_INVOKABLE static QColor goldRim() { return QColor::fromRgbF(0.38f, 0.28f, 0.08f); }
    Q_INVOKABLE static qreal plainRim() { return 0.25; }
    // The brass shadow of the gold variant; the plain variant casts none.
    Q_INVOKABLE static qreal shadowOpacity(bool gold, bool hovering);
    Q_INVOKABLE static qreal shadowRadius(bool hovering) { return hovering ? 12 : 7; }
    Q_INVOKABLE static qreal scale(bool pressed, bool hovering);
    Q_INVOKABLE static qreal opacity(bool enabled) { return enabled ? 1.0 : 0.55; }
};
