/*
 * Answers colours from a constant table with one row per Colour member, each holding a dark and a
 * light triple. The colour functions are static and take what they depend on as arguments, so they
 * need no instance. The only state is the guarded pointer to the shared instance, which create()
 * fills when it is null.
 */
#include "Theme.h"

#include <QJSEngine>
#include <QPointer>

#include <algorithm>

namespace {

struct Triple
{
    double red, green, blue;
};

struct Entry
{
    Triple dark;
    Triple light;
};

// In the order of Theme::Colour; fixed colours carry the same triple twice.
constexpr Entry palette[] = {
    {{0.83, 0.69, 0.22}, {0.60, 0.45, 0.09}},      // gold
    {{0.95, 0.84, 0.52}, {0.52, 0.38, 0.06}},      // goldSoft
    {{0.035, 0.035, 0.06}, {0.965, 0.945, 0.905}}, // ink
    {{0.11, 0.11, 0.15}, {1.0, 0.995, 0.98}},      // card
    {{0.07, 0.07, 0.10}, {0.985, 0.97, 0.94}},     // cardDeep
    {{0.83, 0.69, 0.22}, {0.83, 0.69, 0.22}},      // brass
    {{0.95, 0.84, 0.52}, {0.95, 0.84, 0.52}},      // brassSoft
    {{0.36, 0.27, 0.62}, {0.36, 0.27, 0.62}},      // violet
    {{0.93, 0.56, 0.30}, {0.93, 0.56, 0.30}},      // dusa
    {{0.42, 0.62, 0.95}, {0.42, 0.62, 0.95}},      // orlin
};

QPointer<Theme> sharedTheme;

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{}

Theme::~Theme() = default;

QColor Theme::colour(Colour member, bool dark)
{
    // The enum value is the row number and is not range checked: CardDeep is 4 and takes the fifth
    // row, so the enum and the table must change together.
    const Entry &entry = palette[static_cast<int>(member)];
    const Triple &triple = dark ? entry.dark : entry.light;
    return QColor::fromRgbF(float(triple.red), float(triple.green), float(triple.blue), 1.0f);
}

QColor Theme::line(double alpha, bool dark)
{
    if (dark)
        return QColor::fromRgbF(1.0f, 1.0f, 1.0f, float(std::clamp(alpha, 0.0, 1.0)));
    // Clamped after scaling: an alpha of 0.5 gives 0.45, and 1.2 gives 1.08, cut to 1.
    return QColor::fromRgbF(0.16f, 0.12f, 0.06f, float(std::clamp(0.9 * alpha, 0.0, 1.0)));
}

QColor Theme::panelFill(bool opaque)
{
    if (opaque)
        return colour(Colour::CardDeep, true);
    return QColor::fromRgbF(0.08f, 0.08f, 0.11f, 0.9f);
}

bool Theme::isDark(const QVariant &colorScheme)
{
    bool ok = false;
    const uint value = colorScheme.toUInt(&ok);
    return ok && value == 1;
}

Theme *Theme::shared()
{
    return sharedTheme;
}

void Theme::setShared(Theme *theme)
{
    sharedTheme = theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    if (!sharedTheme) {
        // Nobody set one up (a view test): the dark palette, one for the process, whoever set up since.
        static Theme *const fallback = new Theme(nullptr);
        sharedTheme = fallback;
    }
    // Keeps the engine from deleting an instance that C++ code also points to.
    QJSEngine::setObjectOwnership(sharedTheme, QJSEngine::CppOwnership);
    return sharedTheme;
}
