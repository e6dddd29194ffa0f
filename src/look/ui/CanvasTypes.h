#pragma once

#include "CanvasView.h"

#include <QtQml/qqml.h>

// The open canvas's drawing as the canvas view sees it (the view itself is the CanvasView QML type).
struct CanvasModelForeign
{
    Q_GADGET
    QML_FOREIGN(CanvasView)
    QML_NAMED_ELEMENT(CanvasModel)
    QML_UNCREATABLE("The canvas creates the drawing of each draw.")
};
