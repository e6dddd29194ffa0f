#pragma once

#include <QObject>

#include <memory>

class CursorHalo;

// Gives a halo its panel over other applications: 96 points square at the pointer, letting clicks through, made the
// first time the halo is shown and following its mode, place and fading from then on. The look's panels in the
// application; a recorder in tests.
class HaloPanels
{
public:
    virtual ~HaloPanels() = default;

    // The panel of a halo that outlives it; it sets where the halo finds the pointer. Its end takes it down.
    virtual std::unique_ptr<QObject> panelFor(CursorHalo &halo) = 0;
};
