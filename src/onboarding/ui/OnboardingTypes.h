#pragma once

#include "ScreenAccessState.h"

#include <QtQml/qqml.h>

// The screen-access guide's state by its own name in QML; the composition root makes it.
struct ScreenAccessStateForeign
{
    Q_GADGET
    QML_FOREIGN(ScreenAccessState)
    QML_NAMED_ELEMENT(ScreenAccessState)
    QML_UNCREATABLE("made by the composition root")
};
