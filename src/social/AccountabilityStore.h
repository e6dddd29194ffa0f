#pragma once

#include "Commitment.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class Clock;
class Defaults;
class EssenceLedger;
class KeptDays;
class TodayStore;

// The user's dated commitments, newest first, kept under "commitmentsV1". Keeping one credits essence once and
// notes a practice on today's record; the store also composes the plain-text check-in the user shares with a
// partner. GUI thread only.
class AccountabilityStore : public QObject
{
    Q_OBJECT

public:
    static const QString settingsKey; // "commitmentsV1"
    // Commitments written at most; older ones stay in memory until the next launch.
    static constexpr int mostStored = 100;
    // Open commitments the check-in lists at most.
    static constexpr int mostReported = 5;

    struct Parts
    {
        Defaults &defaults;
        const Clock &clock;
        TodayStore &today;
        EssenceLedger &essence;
        const KeptDays &keptDays;
    };

    // Reads the stored list; a value that does not decode as a whole is set aside and the list starts empty.
    explicit AccountabilityStore(Parts parts, QObject *parent = nullptr);

    const QList<Commitment> &commitments() const { return m_commitments; }

    // Trims white space and line breaks; a blank text is ignored. The new commitment goes to the top.
    void add(const QString &text, const QDateTime &due);
    // Flips done; becoming kept credits essence once per commitment and notes the practice "step" every time.
    void toggle(const QString &id);
    // Removes every commitment with the id and saves, also when none matched.
    void remove(const QString &id);

    // The check-in text, in English on purpose: it goes to another person as the user wrote it.
    QString report(const QString &partner, bool week) const;

Q_SIGNALS:
    void commitmentsChanged();

private:
    void save();

    Parts m_parts;
    QList<Commitment> m_commitments;
};
