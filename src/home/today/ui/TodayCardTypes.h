#pragma once

#include "AuthenticityCardModel.h"

#include <QtQml/qqml.h>

// The Today cards' models by their own names in QML; the composition root makes them.

struct AuthenticityCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(AuthenticityCardModel)
    QML_NAMED_ELEMENT(AuthenticityCardModel)
    QML_UNCREATABLE("made by the composition root")
};
