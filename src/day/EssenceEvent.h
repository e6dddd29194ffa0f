#pragma once

#include "EssenceKind.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One essence credit as the list of recent credits shows it.
struct EssenceEvent
{
    QString id;
    EssenceKind kind = EssenceKind::osWisdomReflect;
    QString label;
    QDateTime at;
    double gained = 0;

    bool operator==(const EssenceEvent &other) const = default;

    QJsonObject toJson() const;
    static std::optional<EssenceEvent> fromJson(const QJsonValue &json, QString *error = nullptr);
};
