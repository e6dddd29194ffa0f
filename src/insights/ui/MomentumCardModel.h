#pragma once

#include "Momentum.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class TodayStore;

// The momentum card of the Today page: the chosen period (a week at first, never stored), whether the Ridid score
// is rising, steady or easing over it, one sentence that puts the numbers in words, and the showing-up bar of the
// days kept against the period before. Read again from the day store whenever it changes.
class MomentumCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString period READ period WRITE setPeriod NOTIFY changed)
    Q_PROPERTY(QVariantList periods READ periods CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(Tone tone READ tone NOTIFY changed)
    Q_PROPERTY(QString word READ word NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(double fill READ fill NOTIFY changed)
    Q_PROPERTY(double mark READ mark NOTIFY changed)

public:
    // The colour of the trend's symbol: system green, the soft gold, system orange or the secondary ink.
    enum class Tone { Rising, Steady, Easing, Quiet };
    Q_ENUM(Tone)

    // The store outlives this.
    explicit MomentumCardModel(const TodayStore &today, QObject *parent = nullptr);

    // The period's name: "Daily", "Weekly" or "Monthly"; another name changes nothing.
    QString period() const { return Momentum::name(m_period); }
    void setPeriod(const QString &name);
    // The segments as {value, label}, day, week and month, labels translated.
    QVariantList periods() const;

    QString symbol() const;
    Tone tone() const;
    // The trend's word, translated.
    QString word() const;
    QString line() const { return sentence(m_period, m_read); }
    double fill() const;
    double mark() const;

    // The card's sentence for a read over a period, translated.
    static QString sentence(Momentum::Period period, const Momentum::Read &read);
    // The trend's word in English (translated where shown).
    static QString wordOf(const Momentum::Read &read);

Q_SIGNALS:
    void changed();

private:
    void refresh();

    const TodayStore &m_today;
    Momentum::Period m_period = Momentum::Period::Week;
    Momentum::Read m_read;
};
