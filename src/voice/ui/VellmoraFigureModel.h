#pragma once

#include "VellmoraPresence.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class Defaults;
class Timer;
class Vellmoras;

// What the companion's figure view draws: the mood of the moment with its status line, colour and halo, the
// chosen figure's picture with the mood's light, and the accessible name. The mood is looked at again whenever
// the presence or the chosen figure changes and every 30 s, so the timed moods end on time. One model can feed
// every figure view; each view picks its own size.
class VellmoraFigureModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(int mood READ moodValue NOTIFY changed)
    Q_PROPERTY(QString moodName READ moodName NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(QColor lineColour READ lineColour NOTIFY changed)
    Q_PROPERTY(QColor lightLineColour READ lightLineColour NOTIFY changed)
    Q_PROPERTY(QColor moodColour READ moodColour NOTIFY changed)
    Q_PROPERTY(double haloIntensity READ haloIntensity NOTIFY changed)
    Q_PROPERTY(bool haloPulses READ haloPulses NOTIFY changed)
    Q_PROPERTY(double haloPulseLow READ haloPulseLow NOTIFY changed)
    Q_PROPERTY(QImage picture READ picture NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
    Q_PROPERTY(QString figureId READ figureId NOTIFY changed)
    Q_PROPERTY(double brightness READ brightness NOTIFY changed)
    Q_PROPERTY(double saturation READ saturation NOTIFY changed)
    Q_PROPERTY(double shadowRadius READ shadowRadius NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    Q_PROPERTY(QVariantMap haloTiming READ haloTiming NOTIFY changed)
    Q_PROPERTY(QVariantMap floatTiming READ floatTiming CONSTANT)

public:
    static const QString guideKey; // "vellmoraGuide"

    VellmoraFigureModel(VellmoraPresence &presence, Clock &clock, Defaults &defaults, Vellmoras &vellmoras,
                        QObject *parent = nullptr);
    ~VellmoraFigureModel() override;

    VellmoraPresence::Mood mood() const { return m_mood; }
    int moodValue() const { return int(m_mood); }
    QString moodName() const { return VellmoraPresence::moodName(m_mood); }
    QString statusLine() const;
    // The status line's colour over the dark backdrops, and over a light one.
    QColor lineColour() const;
    QColor lightLineColour() const;
    QColor moodColour() const;
    double haloIntensity() const;
    bool haloPulses() const;
    double haloPulseLow() const;
    QImage picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    QString figureId() const { return m_figureId; }
    double brightness() const;
    double saturation() const;
    double shadowRadius() const;
    QString accessibleName() const;
    // The halo's breath while it pulses: its opacity from the low point to full and back in 1.8 s.
    QVariantMap haloTiming() const;
    // The picture's float: 3, -4, 3 points up and down in 6.4 s.
    static QVariantMap floatTiming();

    // The colour stops of the halo's radial fill in a circle 1.25 × size across: from radius 4 to 0.62 × size
    // through the mood colour at full, at 0.3 and at no strength.
    Q_INVOKABLE static QList<qreal> haloStops(qreal size);

    // Looks at the mood and the chosen figure again.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    VellmoraPresence &m_presence;
    Clock &m_clock;
    Defaults &m_defaults;
    Vellmoras &m_vellmoras;
    std::unique_ptr<Timer> m_timer;
    VellmoraPresence::Mood m_mood = VellmoraPresence::Mood::Calm;
    double m_callLevel = 0;
    bool m_callActive = false;
    QString m_figureId;
    QImage m_picture;
    bool m_pictureLooked = false;
    QString m_name;
};
