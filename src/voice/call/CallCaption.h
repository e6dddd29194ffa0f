#pragma once

#include <QString>

// One line a side said during a call.
struct CallCaption
{
    QString role; // "user" or "assistant"
    QString text;

    bool operator==(const CallCaption &other) const = default;
};
