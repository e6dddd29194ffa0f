#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The rules of the controls on the full-screen panels (white on a dimmed backdrop): how the close button, the
// choice chip and the panel field look in each state, the backdrop's glow and the disabled look they share.
class PanelLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Close button: the cross and the disc behind it brighten while hovered.
    Q_INVOKABLE static qreal closeGlyphOpacity(bool hovering) { return hovering ? 1.0 : 0.8; }
    Q_INVOKABLE static qreal closeFill(bool hovering) { return hovering ? 0.14 : 0.06; }

    // Choice chip: dark ink on the gold fill when chosen, white otherwise; hover only lifts the unchosen fill.
    Q_INVOKABLE static QColor choiceText(bool chosen);
    Q_INVOKABLE static qreal choiceFill(bool chosen, bool hovering);
    // The rim's opacity at the top; it fades to 0.04 at the bottom.
    Q_INVOKABLE static qreal choiceRimTop(bool chosen) { return chosen ? 0.6 : 0.3; }
    Q_INVOKABLE static QColor choiceShadow(bool chosen, const QColor &brass);
    Q_INVOKABLE static qreal choiceShadowRadius(bool chosen) { return chosen ? 14 : 8; }

    // Panel field: the large one is roomier and rimmed more strongly in brass.
    Q_INVOKABLE static qreal fieldVerticalPadding(bool large) { return large ? 18 : 13; }
    Q_INVOKABLE static qreal fieldRim(bool large) { return large ? 0.5 : 0.28; }

    // Backdrop: a warm glow rising from the bottom for the morning, a cool one from the top for the evening.
    Q_INVOKABLE static QColor backdropGlow(bool warm, const QColor &violet);
    Q_INVOKABLE static qreal backdropGlowY(bool warm) { return warm ? 1.0 : 0.0; }

    // Content that scrolls because the screen is too short gets this much room at both ends.
    Q_INVOKABLE static qreal scrollPadding(bool scrolling) { return scrolling ? 24 : 0; }

    // A control that cannot be used fades back.
    Q_INVOKABLE static qreal enabledOpacity(bool enabled) { return enabled ? 1.0 : 0.4; }
};
