#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rules of the input controls: the glass field's focus look, which segment of a segmented
// control is selected, the picker's hover look and the listening feedback of a microphone button.
class FieldLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Glass field: the hairline strength of its fill, and its rim (gold at 0.55 when focused).
    Q_INVOKABLE static qreal fieldFill(bool focused) { return focused ? 0.07 : 0.045; }
    Q_INVOKABLE static bool fieldRimIsGold(bool focused) { return focused; }

    // Segments: options are objects {value, label, symbol}. The selected one is the first whose
    // value equals the selection (equality, not position); -1 when none does.
    Q_INVOKABLE static int selectedIndex(const QVariantList &options, const QVariant &selection);
    // Options made from pairs [value, label] (no symbols) or triples [value, label, symbol].
    Q_INVOKABLE static QVariantList options(const QVariantList &tuples);
    // The glass behind segments and picker capsules: smoked in the dark appearance, frosted in the light one.
    Q_INVOKABLE static QColor controlGlass(qreal opacity, bool dark = true)
    {
        return dark ? QColor::fromRgbF(0.12f, 0.115f, 0.14f, float(opacity))
                    : QColor::fromRgbF(1.0f, 0.99f, 0.975f, float(opacity));
    }

    // Picker: the capsule's fill opacity while hovered or not.
    Q_INVOKABLE static qreal pickerFill(bool hovering) { return hovering ? 1.0 : 0.85; }

    // Microphone feedback: each ring's scale and opacity; still rings under reduce motion.
    Q_INVOKABLE static qreal ringScale(bool reduceMotion, bool pulse);
    Q_INVOKABLE static qreal ringOpacity(bool reduceMotion, bool pulse);
    // Whether the rings pulse (ease-out 1.6 s forever, the second 0.8 s after the first).
    Q_INVOKABLE static bool ringsPulse(bool reduceMotion, bool pulse) { return !reduceMotion && pulse; }
    // The button's bounce when listening changes: steps {to, duration (ms), bounce}, in order.
    Q_INVOKABLE static QVariantList bounce(bool listening, bool reduceMotion);
};
