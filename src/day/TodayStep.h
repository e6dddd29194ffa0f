#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

class JsonWriter;

// One step of a goal.
struct TodayStep
{
    QString title;
    bool done = false;

    bool operator==(const TodayStep &other) const = default;

    QJsonObject toJson() const;
    // The same bytes as toJson() in compact form, written without building the object.
    void write(JsonWriter &json) const;
    static std::optional<TodayStep> fromJson(const QJsonValue &json, QString *error = nullptr);
};
