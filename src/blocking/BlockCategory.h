#pragma once

#include <QString>

// A built-in block category.
struct BlockCategory
{
    QString id;
    QString title;
    bool operator==(const BlockCategory &other) const = default;
};
