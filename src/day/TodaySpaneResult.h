#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One completed SPANE questionnaire: the sums of the six positive and the six negative items.
struct TodaySpaneResult
{
    QString id; // the identifier's stored text
    QDateTime at;
    int positive = 0;
    int negative = 0;

    bool operator==(const TodaySpaneResult &other) const = default;

    QJsonObject toJson() const;
    static std::optional<TodaySpaneResult> fromJson(const QJsonValue &json, QString *error = nullptr);
};
