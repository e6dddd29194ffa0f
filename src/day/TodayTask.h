#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

class JsonWriter;

// One of the day's three things.
struct TodayTask
{
    QString text;
    bool done = false;

    bool operator==(const TodayTask &other) const = default;

    QJsonObject toJson() const;
    // The same bytes as toJson() in compact form, written without building the object.
    void write(JsonWriter &json) const;
    static std::optional<TodayTask> fromJson(const QJsonValue &json, QString *error = nullptr);
};
