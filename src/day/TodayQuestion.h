#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One journal question: its text as shown and matched, and the answers offered for picking (none for
// a free-text question).
struct TodayQuestion
{
    QString text;
    std::optional<QStringList> choices;

    bool operator==(const TodayQuestion &other) const = default;
};
