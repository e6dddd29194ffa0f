#pragma once

#include "AppModel.h"

#include <QtQml/qqml.h>

// The central model by its own name in QML, so views declare `required property AppModel model`; the composition
// root makes the one model.
struct AppModelForeign
{
    Q_GADGET
    QML_FOREIGN(AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_UNCREATABLE("made by the composition root")
};
