#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

class JsonWriter;

// One completed SPANE questionnaire: the sums of the six positive and the six negative items.
struct TodaySpaneResult
{
    // Six items rated 1 to 5: the range of each sum. A stored sum outside it fails to read.
    static constexpr int lowestSum = 6;
    static constexpr int highestSum = 30;

    QString id; // the identifier's stored text
    QDateTime at;
    int positive = 0;
    int negative = 0;

    bool operator==(const TodaySpaneResult &other) const = default;

    QJsonObject toJson() const;
    // The same bytes as toJson() in compact form, written without building the object.
    void write(JsonWriter &json) const;
    static std::optional<TodaySpaneResult> fromJson(const QJsonValue &json, QString *error = nullptr);
};
