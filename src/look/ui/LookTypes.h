#pragma once

#include "CursorHalo.h"
#include "Glide.h"
#include "OverlayController.h"

#include <QtQml/qqml.h>

// The look's state objects as views see them; the composition root creates them, views only receive them.
struct OverlayControllerForeign
{
    Q_GADGET
    QML_FOREIGN(OverlayController)
    QML_NAMED_ELEMENT(OverlayController)
    QML_UNCREATABLE("The overlay is created at launch.")
};

struct CursorHaloForeign
{
    Q_GADGET
    QML_FOREIGN(CursorHalo)
    QML_NAMED_ELEMENT(CursorHalo)
    QML_UNCREATABLE("Each owner creates its halo.")
};

struct GlideForeign
{
    Q_GADGET
    QML_FOREIGN(Glide)
    QML_NAMED_ELEMENT(Glide)
    QML_UNCREATABLE("The overlay creates the glide of an answer.")
};
