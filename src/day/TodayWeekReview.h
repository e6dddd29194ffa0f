#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

class JsonWriter;

// One period review, stored under its period key.
struct TodayWeekReview
{
    QString wins;
    QString adjust;
    QString focus;
    QDateTime at;

    bool operator==(const TodayWeekReview &other) const = default;

    QJsonObject toJson() const;
    // The same bytes as toJson() in compact form, written without building the object.
    void write(JsonWriter &json) const;
    static std::optional<TodayWeekReview> fromJson(const QJsonValue &json, QString *error = nullptr);
};
