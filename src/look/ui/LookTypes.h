#pragma once

#include "AskBox.h"
#include "CanvasView.h"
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

// The ask panel creates a box for every opening and hands it to its view.
struct AskBoxForeign
{
    Q_GADGET
    QML_FOREIGN(AskBox)
    QML_NAMED_ELEMENT(AskBox)
    QML_UNCREATABLE("The ask panel creates a box for every opening.")
};

// The open canvas's drawing as the canvas view sees it (the view itself is the CanvasView QML type).
struct CanvasModelForeign
{
    Q_GADGET
    QML_FOREIGN(CanvasView)
    QML_NAMED_ELEMENT(CanvasModel)
    QML_UNCREATABLE("The canvas creates the drawing of each draw.")
};
