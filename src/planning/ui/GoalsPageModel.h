#pragma once

#include "Scheduling.h"
#include "TodayStore.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AppModel;
class OpenPanel;
class PlanClient;

// The rules of the goals page: its tiles, the empty state and the limit of three goals, the new-goal sheet's check,
// and for each goal its card: the picture, ring, reason, today's step, menu, talk, its weekly steps and path, and
// the request that breaks it into steps. A request's reply reaches the store by the goal's identifier even when the
// card has gone.
class GoalsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(bool hasGoals READ hasGoals NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(QString goalsValue READ goalsValue NOTIFY changed)
    Q_PROPERTY(QString progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(QString stepsValue READ stepsValue NOTIFY changed)
    Q_PROPERTY(QVariantList goals READ goals NOTIFY changed)
    Q_PROPERTY(QVariantMap glowTiming READ glowTiming CONSTANT)
    Q_PROPERTY(Scheduling *scheduling READ scheduling CONSTANT)

public:
    // Opens a conversation with its title, facts and ask.
    using Talk = std::function<void(const QString &title, const QStringList &facts, const QString &ask)>;

    struct Services
    {
        TodayStore &today;
        PlanClient &client;
        const AppModel &model; // its server address
        OpenPanel &openPanel;
        Scheduling &scheduling; // the schedule buttons' calendar
        Talk talk;
    };

    static constexpr int mostGoals = 3;

    explicit GoalsPageModel(Services services, QObject *parent = nullptr);

    Scheduling *scheduling() const { return &m_services.scheduling; }
    bool hasGoals() const { return !m_services.today.goals().isEmpty(); }
    // A goal can be added while there are one or two; with none the empty state offers the first.
    bool canAdd() const;
    QString goalsValue() const;
    // The mean shown progress in whole percent, cut toward zero.
    QString progressValue() const;
    // Done steps over all steps of every goal.
    QString stepsValue() const;
    // One card for each goal, in the store's order: {id, title, because, today, progress, percent, hit, picture,
    // pictureLabel, hitLabel, hasSteps, steps: [{title, done, tip}], stepsLabel, busy, error, full, flagSymbol,
    // doneRun, current, scheduleTitle, scheduleNotes, stepNotes}.
    QVariantList goals() const;

    // The current station's glow: its opacity swings between 0.12 and 0.35 over 2.8 s.
    static QVariantMap glowTiming();
    // The percent shown for a progress: cut toward zero, "58%".
    static QString percent(double progress);
    // What a talk about the goal starts from.
    static QStringList facts(const TodayStore::Goal &goal);
    // The new goal's title holds more than spaces and tabs.
    Q_INVOKABLE static bool titleReady(const QString &title);
    // The path's stations for a goal's steps across a width, and the width of their titles.
    Q_INVOKABLE static QVariantList pathPoints(int steps, double width);
    Q_INVOKABLE static double pathTitleWidth(int steps, double width);

    // Adds the goal as typed.
    Q_INVOKABLE void add(const QString &title, const QString &why, const QString &step);
    Q_INVOKABLE void choosePicture(const QString &id);
    // Marks the goal hit, or not done when it was.
    Q_INVOKABLE void toggleHit(const QString &id);
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void talk(const QString &id);
    Q_INVOKABLE void toggleStep(const QString &id, int index);
    // Puts an open step into today's three things; the card says when they are full.
    Q_INVOKABLE void useStepToday(const QString &id, int index);
    // Asks the maker's server for the goal's weekly steps; nothing while its card waits for them.
    Q_INVOKABLE void breakDown(const QString &id);

    // A "steps" reply: the goal's steps become the reply's, an empty list when it has none.
    static void storeSteps(TodayStore &today, const QString &id, const QJsonObject &reply);

Q_SIGNALS:
    void changed();

private:
    struct Card
    {
        bool busy = false;
        QString error;
        bool full = false;
    };

    const TodayStore::Goal *find(const QString &id) const;
    QCoro::Task<> request(TodayStore::Goal goal);

    Services m_services;
    QHash<QString, Card> m_cards; // by goal identifier
};
