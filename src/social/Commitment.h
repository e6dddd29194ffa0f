#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// A promise the user made to themselves: do something by a given date.
struct Commitment
{
    QString id; // upper-case UUID
    QString text;
    QDateTime due;
    bool done = false;

    // {"id", "text", "due" (seconds since 2001), "done"}; every member required.
    static std::optional<Commitment> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonValue toJson() const;

    bool operator==(const Commitment &other) const = default;
};
