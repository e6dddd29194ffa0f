#pragma once

#include <QString>

// The companion's reply to journal answers, or a message to show.
struct ReflectResult
{
    enum class Kind { Success, Failure };
    Kind kind = Kind::Failure;
    QString text;

    static ReflectResult success(const QString &reply) { return {Kind::Success, reply}; }
    static ReflectResult failure(const QString &message) { return {Kind::Failure, message}; }
    bool operator==(const ReflectResult &other) const = default;
};
