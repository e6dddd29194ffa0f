#pragma once

#include <QString>
#include <QStringList>

// One short celebration moment shown over the home window.
// title and line are English texts, translated where shown, whose %@ and %lld take the arguments in order; each
// argument is itself shown translated (a number stays as it is).
struct CelebrationMoment
{
    QString id;
    QString symbol;
    QString title;
    QString line;
    bool big = false; // shown longer and drawn larger
    QStringList titleArguments;
    QStringList lineArguments;

    bool operator==(const CelebrationMoment &other) const = default;
};
