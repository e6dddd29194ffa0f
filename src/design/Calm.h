#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rules of the page furniture, calm rows and cards: what a row shows for its state, the
// eyebrow's capitals, the card border under increased contrast and the orb's halo.
class Calm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static inline const QString doneSymbol = QStringLiteral("checkmark.circle.fill");

    // The eyebrow shows its (translated) text entirely in capitals.
    Q_INVOKABLE static QString eyebrowText(const QString &translated) { return translated.toUpper(); }

    // A row's icon: the gold check mark when done, else its own symbol.
    Q_INVOKABLE static QString rowSymbol(bool done, const QString &symbol) { return done ? doneSymbol : symbol; }
    // The strength of a row's wash: faint while the pointer is on it or it is open, otherwise none.
    Q_INVOKABLE static qreal rowWash(bool hovering, bool open) { return hovering || open ? 0.04 : 0; }
    // The chevron shows only on a row without an accessory, turned a quarter when open.
    Q_INVOKABLE static bool showsChevron(bool hasAccessory) { return !hasAccessory; }
    Q_INVOKABLE static qreal chevronRotation(bool open) { return open ? 90 : 0; }
    // An empty status shows nothing.
    Q_INVOKABLE static bool showsStatus(const QString &status) { return !status.isEmpty(); }

    // The card border: with increased contrast one neutral line of strength 0.45, 1.5 wide;
    // otherwise the gradient line, 1 wide.
    Q_INVOKABLE static qreal glassBorderWidth(bool increasedContrast) { return increasedContrast ? 1.5 : 1; }

    // The orb's halo: its diameter and where, from the centre (0) to its rim (1), the gold starts to fade.
    Q_INVOKABLE static qreal orbHaloDiameter(qreal size, qreal glow) { return size + 2 * glow; }
    Q_INVOKABLE static qreal orbHaloFadeStart(qreal size, qreal glow);

    // The label colours of the appearance: 1 primary, 2 secondary, 3 tertiary.
    Q_INVOKABLE static QColor label(int level, bool dark);
    // A font with letter spacing (tracking) in points.
    Q_INVOKABLE static QFont tracked(const QFont &font, qreal spacing);
};
