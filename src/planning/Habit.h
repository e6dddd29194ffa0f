#pragma once

#include "HabitPart.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One daily habit. Its weekdays are calendar weekday numbers, 1 = Sunday to 7 = Saturday.
struct Habit
{
    QString id; // the identifier's stored text, also the habit's key in the log
    QString name;
    QString symbol = QStringLiteral("checkmark.circle");
    qint64 target = 1;
    QList<int> days{1, 2, 3, 4, 5, 6, 7};
    HabitPart part = HabitPart::anytime;

    bool operator==(const Habit &other) const = default;

    bool isDueOn(int weekday) const { return days.contains(weekday); }

    QJsonObject toJson() const;
    static std::optional<Habit> fromJson(const QJsonValue &json, QString *error = nullptr);
};
