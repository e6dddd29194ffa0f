#pragma once

#include "TodayStep.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

class JsonWriter;

// One of the user's goals; goals are told apart in lists by their identifier.
struct TodayGoal
{
    QString id; // the identifier's stored text
    QString title;
    QString why;
    QString today;
    double progress = 0;
    std::optional<QList<TodayStep>> steps;
    std::optional<QString> image; // file name inside the vision folder

    bool operator==(const TodayGoal &other) const = default;

    // The progress to show: with a non-empty step list, the larger of progress and the done share.
    double shownProgress() const;

    QJsonObject toJson() const;
    // The same bytes as toJson() in compact form, written without building the object.
    void write(JsonWriter &json) const;
    static std::optional<TodayGoal> fromJson(const QJsonValue &json, QString *error = nullptr);
};
