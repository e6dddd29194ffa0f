#pragma once

#include "EssenceEvent.h"
#include "EssenceKind.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class Defaults;

// The user's essence points on three growing balances. Features post credits through earn(); the
// kind sets the base points, repeats and bursts damp a credit, even halves raise it, and a once-key
// makes a credit count only once.
class EssenceLedger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double dusa READ dusa NOTIFY balancesChanged)
    Q_PROPERTY(double orlin READ orlin NOTIFY balancesChanged)
    Q_PROPERTY(double zovoz READ zovoz NOTIFY balancesChanged)
    Q_PROPERTY(int total READ total NOTIFY balancesChanged)
    Q_PROPERTY(int balance READ balance NOTIFY balancesChanged)

public:
    using Kind = EssenceKind;
    using Event = EssenceEvent;

    // Loads the stored balances, once-keys and recent credits.
    EssenceLedger(Defaults &defaults, Clock &clock, QObject *parent = nullptr);

    void earn(Kind kind, const QString &label, const std::optional<QString> &once = std::nullopt);

    double dusa() const { return m_dusa; }
    double orlin() const { return m_orlin; }
    double zovoz() const { return m_zovoz; }
    // The newest credits, newest first, at most 12.
    const QList<Event> &recent() const { return m_recent; }
    // The three balances together, truncated toward zero.
    int total() const;
    // How even the two halves are, 0 to 100.
    int balance() const;
    bool isClaimed(const QString &onceKey) const { return m_claimed.contains(onceKey); }

    static constexpr int savedOnceKeys = 500;

Q_SIGNALS:
    void balancesChanged();
    void recentChanged();

private:
    static double balanceMultiplier(double dusa, double orlin);
    void load();
    void save();

    Defaults &m_defaults;
    Clock &m_clock;
    double m_dusa = 0;
    double m_orlin = 0;
    double m_zovoz = 0;
    QList<Event> m_recent;
    // Once-keys in the order they were claimed, so a save keeps the most recent ones.
    QStringList m_claimOrder;
    QSet<QString> m_claimed;
};
