#pragma once

#include "BreathRun.h"

#include <QtQml/qqml.h>

// The breathing run by its own name in QML, so the session view declares `required property BreathRun run`; the
// breathe page's model makes it.
struct BreathRunForeign
{
    Q_GADGET
    QML_FOREIGN(BreathRun)
    QML_NAMED_ELEMENT(BreathRun)
    QML_UNCREATABLE("made by the breathe page")
};
