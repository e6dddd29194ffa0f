/*
 * One fixed table drives the lookups here: colours, raw text, English name and unlock level sit
 * together in a row. The lookups by id go through row(), which uses the enum value as an index,
 * while named() searches the raw texts and all() copies the ids out once. A level is compared with
 * a scene only in unlocked(); the other functions answer for locked scenes too.
 */
#include "Scene.h"

#include <array>

namespace {

using Source = Scene::Colour::Source;

// The texts are string literals, so the plain pointers stay valid for the whole run.
struct Row
{
    Scene::Id id;
    const char *raw;
    const char *name;
    int minLevel;
    Scene::Look look;
};

// Marks the colour as the scene's own; the palette entries in the table name a source and leave
// the own colour invalid.
Scene::Colour rgb(float red, float green, float blue)
{
    return {Source::Own, QColor::fromRgbF(red, green, blue)};
}

// Rows must stand in the order of the Id enum, because row() finds them by position. A new scene
// needs its enum value, its row at the same place and a larger array size.
const std::array<Row, 7> &rows()
{
    static const std::array<Row, 7> table{{
        {Scene::Id::Starfield,
         "starfield",
         QT_TRID_NOOP("Starfield"),
         1,
         {QColor::fromRgbF(0.05f, 0.05f, 0.09f), {Source::Gold, {}}, {Source::Violet, {}}}},
        {Scene::Id::Dawn,
         "dawn",
         QT_TRID_NOOP("Dawn"),
         3,
         {QColor::fromRgbF(0.14f, 0.09f, 0.06f), rgb(1.0f, 0.6f, 0.3f), rgb(0.9f, 0.55f, 0.2f)}},
        {Scene::Id::Aurora,
         "aurora",
         QT_TRID_NOOP("Aurora"),
         5,
         {QColor::fromRgbF(0.03f, 0.10f, 0.10f), rgb(0.3f, 0.95f, 0.7f), rgb(0.25f, 0.5f, 1.0f)}},
        {Scene::Id::Dusk,
         "dusk",
         QT_TRID_NOOP("Dusk"),
         10,
         {QColor::fromRgbF(0.12f, 0.05f, 0.10f), rgb(1.0f, 0.45f, 0.55f), rgb(0.45f, 0.3f, 0.9f)}},
        {Scene::Id::Temple,
         "temple",
         QT_TRID_NOOP("Temple"),
         20,
         {QColor::fromRgbF(0.10f, 0.08f, 0.04f), {Source::Gold, {}}, rgb(0.9f, 0.55f, 0.2f)}},
        {Scene::Id::Cosmos,
         "cosmos",
         QT_TRID_NOOP("Cosmos"),
         35,
         {QColor::fromRgbF(0.06f, 0.03f, 0.14f), rgb(0.55f, 0.5f, 1.0f), {Source::Violet, {}}}},
        {Scene::Id::Sanctum,
         "sanctum",
         QT_TRID_NOOP("Sanctum"),
         50,
         {QColor::fromRgbF(0.02f, 0.02f, 0.03f), rgb(1.0f, 1.0f, 1.0f), {Source::Gold, {}}}},
    }};
    return table;
}

const Row &row(Scene::Id scene)
{
    // The checked at() throws for a value beyond the table instead of reading past it.
    return rows().at(std::size_t(scene));
}

} // namespace

const QList<Scene::Id> &Scene::all()
{
    static const QList<Id> list = [] {
        QList<Id> ids;
        for (const Row &r : rows())
            ids.append(r.id);
        return ids;
    }();
    return list;
}

std::optional<Scene::Id> Scene::named(const QString &rawName)
{
    for (const Row &r : rows()) {
        if (rawName == QLatin1String(r.raw))
            return r.id;
    }
    return std::nullopt;
}

QString Scene::raw(Id scene)
{
    return QString::fromLatin1(row(scene).raw);
}

QString Scene::name(Id scene)
{
    return QString::fromUtf8(row(scene).name);
}

int Scene::minLevel(Id scene)
{
    return row(scene).minLevel;
}

Scene::Look Scene::look(Id scene)
{
    return row(scene).look;
}

bool Scene::unlocked(Id scene, int level)
{
    // The level itself is enough: at level 5 Aurora (5) is unlocked and Dusk (10) is not.
    return level >= minLevel(scene);
}
