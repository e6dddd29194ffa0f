#pragma once

#include <QString>

// One earlier look exchange, sent as context with a later look.
struct QuibraTurn
{
    QString question;
    QString answer;
    bool operator==(const QuibraTurn &other) const = default;
};
