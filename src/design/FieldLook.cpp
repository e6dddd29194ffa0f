/*
 * Turns the state of the input controls into plain values: a position, option maps, ring looks and
 * bounce steps. Nothing is kept between calls.
 */
#include "FieldLook.h"

#include <QVariantMap>

int FieldLook::selectedIndex(const QVariantList &options, const QVariant &selection)
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QVariant value = options[i].toMap().value(QStringLiteral("value"));
        // Two invalid variants would compare equal, so an option without a value must not match an
        // unset selection.
        if (value.isValid() && selection.isValid() && value == selection)
            return int(i);
    }
    return -1;
}

QVariantList FieldLook::options(const QVariantList &tuples)
{
    QVariantList result;
    for (const QVariant &tuple : tuples) {
        const QVariantList parts = tuple.toList();
        // A tuple without a label is dropped, so later options move up and positions count in the
        // result, not in the input.
        if (parts.size() < 2)
            continue;
        QVariantMap option{{QStringLiteral("value"), parts[0]}, {QStringLiteral("label"), parts[1].toString()}};
        option.insert(QStringLiteral("symbol"), parts.size() > 2 ? parts[2].toString() : QString());
        result.append(option);
    }
    return result;
}

qreal FieldLook::ringScale(bool reduceMotion, bool pulse)
{
    if (reduceMotion)
        return 1.25;
    return pulse ? 1.75 : 1.0;
}

qreal FieldLook::ringOpacity(bool reduceMotion, bool pulse)
{
    if (reduceMotion)
        return 0.5;
    // Opacity falls to 0 while ringScale() grows from 1.0 to 1.75, so a ring fades out as it
    // spreads.
    return pulse ? 0 : 0.8;
}

QVariantList FieldLook::bounce(bool listening, bool reduceMotion)
{
    auto step = [](qreal to, int milliseconds, qreal bounce) {
        return QVariantMap{
            {QStringLiteral("to"), to}, {QStringLiteral("duration"), milliseconds}, {QStringLiteral("bounce"), bounce}};
    };
    // Every sequence ends at 1.0, which leaves the button at its normal size.
    if (reduceMotion)
        return {step(1.0, 10, 0)};
    if (listening)
        return {step(1.24, 160, 0.15), step(0.94, 140, 0), step(1.06, 180, 0), step(1.0, 300, 0.3)};
    return {step(0.82, 140, 0.15), step(1.04, 180, 0), step(1.0, 250, 0)};
}
