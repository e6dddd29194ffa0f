#pragma once

#include "RedirectFlow.h"

#include <QtQml/qqml.h>

// The redirect flow as the views see it; the controller creates one for every panel.
struct RedirectFlowForeign
{
    Q_GADGET
    QML_FOREIGN(RedirectFlow)
    QML_NAMED_ELEMENT(RedirectFlow)
    QML_UNCREATABLE("The redirect controller creates the flow of each panel.")
};
