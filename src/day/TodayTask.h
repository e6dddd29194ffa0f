#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One of the day's three things.
struct TodayTask
{
    QString text;
    bool done = false;

    bool operator==(const TodayTask &other) const = default;

    QJsonObject toJson() const;
    static std::optional<TodayTask> fromJson(const QJsonValue &json, QString *error = nullptr);
};
