#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One step of a goal.
struct TodayStep
{
    QString title;
    bool done = false;

    bool operator==(const TodayStep &other) const = default;

    QJsonObject toJson() const;
    static std::optional<TodayStep> fromJson(const QJsonValue &json, QString *error = nullptr);
};
