#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class EssenceLedger;

// The rules of the essence card: the total, how evenly the two personal balances stand, the three balances as
// bars on one common scale, and the latest earning. It only reads the ledger.
class EssenceCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(double maxPillar READ maxPillar NOTIFY changed)
    Q_PROPERTY(QVariantList pillars READ pillars NOTIFY changed)
    Q_PROPERTY(QString latest READ latest NOTIFY changed)
    Q_PROPERTY(bool hasEarning READ hasEarning NOTIFY changed)

public:
    // The scale never falls below this, so small balances stay small bars.
    static constexpr double smallestScale = 10;

    explicit EssenceCardModel(EssenceLedger &essence, QObject *parent = nullptr);

    int total() const;
    // The balance directly followed by "% balanced".
    QString balanceText() const;
    // The common scale of the bars: the largest balance, at least smallestScale.
    double maxPillar() const;
    // Dusa, Orlin and Revivovud in display order: the untranslated label, the value cut to a whole number and the
    // share of the scale the bar fills (0 to 1).
    QVariantList pillars() const;
    // "+" with the newest earning cut to a whole number, " · " and its label; the hint while there is none.
    QString latest() const;
    // The earning keeps to one line, cut at its end; the hint wraps.
    bool hasEarning() const;

Q_SIGNALS:
    void changed();

private:
    EssenceLedger &m_essence;
};
