#pragma once

#include <QString>

// A persona earned with the journey level, as the rank sheet lists it: English name and note (translated where
// shown) and the level that unlocks it. The composition root hands in the companion's catalogue.
struct RankPersona
{
    QString name;
    QString note;
    int minLevel = 1;
};
