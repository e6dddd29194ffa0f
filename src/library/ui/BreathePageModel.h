#pragma once

#include "BreathRun.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class BreathIsland;
class Clock;
class EssenceLedger;
class TodayStore;

// The rules of the breathe page: the pattern and length picker, the run, and the done card that offers another run
// or a talk about it. A completed run is noted as a practice and earns essence each time; an early end records
// nothing.
class BreathePageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(Screen screen READ screen NOTIFY changed)
    Q_PROPERTY(QVariantList patterns READ patterns NOTIFY changed)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY changed)
    Q_PROPERTY(QVariantList lengths READ lengths CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle NOTIFY changed)
    Q_PROPERTY(BreathRun *run READ run CONSTANT)

public:
    enum class Screen { Picker, Running, Done };
    Q_ENUM(Screen)

    // Opens a talk about a finished run with its title, facts and ask.
    using Talk = std::function<void(const QString &title, const QStringList &facts, const QString &ask)>;

    struct Services
    {
        Clock &clock;
        BreathIsland &island;
        TodayStore &today;
        EssenceLedger &essence;
        Talk talk;
    };

    explicit BreathePageModel(Services services, QObject *parent = nullptr);

    Screen screen() const { return m_screen; }
    QVariantList patterns() const;
    const BreathPattern &pattern() const { return m_pattern; }
    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    QVariantList lengths() const;
    QString doneTitle() const;
    // The fact the talk starts from: "I just finished 2 minutes of Coherence (breathe in 5s, breathe out 5s)."
    QString chatFact() const;
    BreathRun *run() { return &m_run; }

    static QString phaseLengths(const BreathPattern &pattern);

    // The page comes on screen: the picker, coherence for 2 minutes.
    Q_INVOKABLE void shown();
    // The page leaves the screen: a run under way stops without recording anything.
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void choose(const QString &id);
    // Starts a run of the chosen pattern and length; only from the picker.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void again();
    Q_INVOKABLE void talk();

Q_SIGNALS:
    void changed();

private:
    void finish(bool complete);

    Services m_services;
    BreathRun m_run;
    BreathPattern m_pattern;
    int m_minutes = 2;
    Screen m_screen = Screen::Picker;
};
