#pragma once

#include "AmenHold.h"
#include "Prayers.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Clock;
class Defaults;
class PrayerStore;
class Timer;

// The rules of today's prayer card: the need chips, the prayer of the day for the chosen need (or the user's
// tradition), "Another", save and the held amen. Texts chosen by the hour follow the clock while the card is
// shown: a minute tick runs only while active.
class TodayPrayerCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool hasReading READ hasReading NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(bool showAnother READ showAnother NOTIFY changed)
    Q_PROPERTY(QString anotherHelp READ anotherHelp NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(QString saveHelp READ saveHelp NOTIFY changed)
    Q_PROPERTY(QString essenceLine READ essenceLine NOTIFY changed)
    Q_PROPERTY(bool showEssence READ showEssence NOTIFY changed)
    Q_PROPERTY(AmenHold *hold READ hold CONSTANT)

public:
    struct Services
    {
        const Prayers &prayers;
        PrayerStore &store;
        Defaults &defaults;
        Clock &clock;
    };

    static const QString useTraditionKey; // "prayerUseTradition"
    static const QString faithKey;        // "faithGuard", the faith chosen on the guard page

    explicit TodayPrayerCardModel(Services services, QObject *parent = nullptr);
    ~TodayPrayerCardModel() override;

    QString eyebrow() const;
    bool done() const;
    QString status() const;
    QString statusSymbol() const;
    QVariantList chips() const;
    // The need shown: the chip tapped on this card, else the tradition when preferred and present, else the
    // need of the hour.
    QString current() const;
    std::optional<QString> traditionId() const;
    std::optional<Prayers::Reading> reading() const;
    bool hasReading() const { return reading().has_value(); }
    QString title() const;
    QString text() const;
    QString source() const;
    bool showAnother() const;
    QString anotherHelp() const;
    bool saved() const;
    QString saveHelp() const;
    QString essenceLine() const;
    bool showEssence() const { return done() && hasReading(); }
    AmenHold *hold() { return &m_hold; }

    // A chip tapped: its need from the day's own prayer; the tradition chip or a house chip also sets which the
    // next card prefers when a tradition is there.
    Q_INVOKABLE void choose(const QString &id);
    Q_INVOKABLE void another();
    Q_INVOKABLE void toggleSaved();
    // The card is shown anew: no chosen need, the day's prayer, not said.
    Q_INVOKABLE void reset();
    // Whether the card is on screen; the minute tick runs only then.
    Q_INVOKABLE void setActive(bool active);

Q_SIGNALS:
    void changed();

private:
    void sayAmen();
    bool useTradition() const;
    QString label(const QString &need) const;

    Services m_services;
    AmenHold m_hold;
    std::unique_ptr<Timer> m_tick;
    std::optional<QString> m_need;
    int m_offset = 0;
    bool m_said = false;
};
