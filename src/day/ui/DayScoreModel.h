#pragma once

#include "DayScorePart.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HabitTally;
class TodayStore;

// What the day score views show, worked out from the day score at the moment they ask: today's
// eight parts with their symbols, hints and points, and the last seven days as bars.
class DayScoreModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the day score model.")
    Q_PROPERTY(QString eyebrow READ eyebrow CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QVariantList parts READ parts NOTIFY changed)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)

public:
    // Follows the store's day records; refresh() also redraws after a change of the habits.
    DayScoreModel(const TodayStore &store, const HabitTally *habits, QObject *parent = nullptr);

    QString eyebrow() const;
    QString subtitle() const;
    // One map per part: id, label, hint, hasHint, symbol, filled, complete, points.
    QVariantList parts() const;
    // One map per day, oldest first: height, today, letter, help.
    QVariantList bars() const;

    Q_INVOKABLE void refresh();

    // The symbol of a part by its share: full, half or open circle.
    static QString symbolName(double share);
    // The earned points over the worth, as "7/10".
    static QString pointsText(const DayScorePart &part);
    // 40 points for a full score, never below a 3-point stub.
    static double barHeight(int score);
    // The day's narrow weekday name in the current locale.
    static QString letter(const QDate &day);
    // The day's full weekday name, ": " and the score.
    static QString helpText(const QDate &day, int score);

Q_SIGNALS:
    void changed();

private:
    const TodayStore &m_store;
    const HabitTally *m_habits;
};
