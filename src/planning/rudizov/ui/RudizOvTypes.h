#pragma once

#include "RudizOvCard.h"

#include <QtQml/qqml.h>

// The card as the views see it; the controller makes one for every reading it shows.
struct RudizOvCardForeign
{
    Q_GADGET
    QML_FOREIGN(RudizOvCard)
    QML_NAMED_ELEMENT(RudizOvCard)
    QML_UNCREATABLE("shown by the Rudiz Ov controller")
};
