#pragma once

#include "AskBox.h"

#include <QtQml/qqml.h>

// The ask box as its view sees it: the panel creates one for every opening and hands it in.
struct AskBoxForeign
{
    Q_GADGET
    QML_FOREIGN(AskBox)
    QML_NAMED_ELEMENT(AskBox)
    QML_UNCREATABLE("The ask panel creates a box for every opening.")
};
