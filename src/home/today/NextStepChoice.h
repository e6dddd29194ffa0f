#pragma once

#include "NextStepPick.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class Defaults;
class EssenceLedger;
class LiveIsland;
class TodayStore;

// The next-step card's choice over the day store: the one step shown now, the steps put aside today, the
// Vellmora's proposal and what completing a step does (ticks the task or goal step, opens the page where it is done,
// notes the practice and credits the small step once a day per text). The pick is worked out afresh at every read.
// GUI thread.
class NextStepChoice : public QObject
{
    Q_OBJECT

public:
    static const QString skippedKey;   // "nextStepSkipped"
    static const QString focusGoalKey; // "focusGoalID"
    // The island activity of the two-minute starter, removed when a step is completed.
    static const QString starterActivity; // "starter"

    struct Services
    {
        TodayStore &today;
        Defaults &defaults;
        EssenceLedger &essence;
        LiveIsland &island;
    };

    explicit NextStepChoice(Services services, QObject *parent = nullptr);

    QList<NextStepPick> candidates() const;
    QSet<QString> skipped() const;
    NextStepPick current() const;

    std::optional<NextStepPick> vellmora() const { return m_vellmora; }
    void setVellmora(const NextStepPick &pick);
    bool smaller() const { return m_smaller; }
    void setSmaller(bool smaller);

    // The planning request's body in the mode "now": today's open tasks, the open steps of the focus goal alone when
    // there is one (else of every goal), the day's scores (null when there are none) and the hour.
    QJsonObject nowBody() const;

    // Puts the pick aside for today (every candidate of the same text with it).
    void skip(const NextStepPick &pick);
    // Records the pick as done; a journal, check-in or breathing pick only opens its page, and a task pick whose
    // index lies outside today's tasks changes nothing. True when the step was recorded.
    bool complete(const NextStepPick &pick);
    // Records an inline answer's pick as done: notes the practice, credits it once a day and puts it aside. The
    // Vellmora's pick, the smaller wording and the starter stay as they are.
    void finish(const NextStepPick &pick);

Q_SIGNALS:
    void changed();

private:
    void putAside(const QString &text);
    void credit(const NextStepPick &pick);

    Services m_services;
    std::optional<NextStepPick> m_vellmora;
    bool m_smaller = false;
};
