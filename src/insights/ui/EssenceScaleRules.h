#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The balance beam of the essence ledger's two balances: how far it tilts toward the heavier side, where its
// beam and pans hang in a frame of a given width, and the caption under it. The beam view only binds these.
class EssenceScaleRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The scene's height, the pivot's height in it and how far a pan's centre hangs below its end of the beam.
    static constexpr double sceneHeight = 132;
    static constexpr double pivotY = 34;
    static constexpr double panDrop = 38;
    static constexpr double largestTilt = 14;
    static constexpr int balancedFrom = 85;

    using QObject::QObject;
    static EssenceScaleRules *create(QQmlEngine *, QJSEngine *) { return new EssenceScaleRules; }

    // The beam's tilt in degrees, clockwise (the higher self's end down) when positive: 18 times the difference of
    // the balances over their sum (at least 1), limited to ±14; a tilt that is not a number reads -14.
    Q_INVOKABLE static double tilt(double dusa, double orlin);
    // The English caption: in balance from 85 %, else the side of the larger balance (the human self when equal).
    static QString captionKey(double dusa, double orlin, int balance);
    Q_INVOKABLE static QString caption(double dusa, double orlin, int balance);
    // The beam's length in a frame `width` wide: 70 % of it, at most 420.
    Q_INVOKABLE static double beamLength(double width);
    // The height of the centre of the left (dusa) or right (orlin) pan in the scene.
    Q_INVOKABLE static double panY(double dusa, double orlin, double width, bool left);
    // The points a pan shows: the balance cut to a whole number toward zero, 0 for one that is not finite.
    Q_INVOKABLE static qint64 points(double balance);
};
