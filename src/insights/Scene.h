#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The backdrop scenes, each unlocked at a journey level and chosen in the rank sheet; the choice is stored under
// "scene" as the scene's raw name, and an absent or unknown name draws the starfield.
namespace Scene {

inline const QString settingsKey = QStringLiteral("scene");

enum class Id { Starfield, Dawn, Aurora, Dusk, Temple, Cosmos, Sanctum };

// A colour of a scene: its own sRGB colour, or a colour of the design's palette.
struct Colour
{
    enum class Source { Own, Gold, Violet };
    Source source = Source::Own;
    QColor own;
};

struct Look
{
    QColor top; // the dark colour at the top of the backdrop's gradient
    Colour glowA;
    Colour glowB;
};

// Every scene in the order of the rank sheet's grid.
const QList<Id> &all();
// The scene of a raw name, compared exactly (case matters); none for any other text.
std::optional<Id> named(const QString &raw);
QString raw(Id scene);
// The English name (translated where shown): the raw name with its first letter in upper case.
QString name(Id scene);
int minLevel(Id scene);
Look look(Id scene);
bool unlocked(Id scene, int level);

} // namespace Scene
