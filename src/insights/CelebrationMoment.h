#pragma once

#include <QString>

// One short celebration moment shown over the home window.
struct CelebrationMoment
{
    QString id;
    QString symbol;
    QString title;
    QString line;
    bool big = false; // shown longer and drawn larger

    bool operator==(const CelebrationMoment &other) const = default;
};
