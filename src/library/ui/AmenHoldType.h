#pragma once

#include "AmenHold.h"

#include <QtQml/qqml.h>

// The amen button's hold by its own name in QML, so the button declares `required property AmenHold hold`; the
// card and the reader make theirs.
struct AmenHoldForeign
{
    Q_GADGET
    QML_FOREIGN(AmenHold)
    QML_NAMED_ELEMENT(AmenHold)
    QML_UNCREATABLE("made by the card or the reader that holds it")
};
