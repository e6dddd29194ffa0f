#pragma once

#include "JournalCard.h"
#include "JournalPageModel.h"

#include <QtQml/qqml.h>

// The journal's models by their names in QML; the composition root and the page model make them.

struct JournalCardForeign
{
    Q_GADGET
    QML_FOREIGN(JournalCard)
    QML_NAMED_ELEMENT(JournalCardModel)
    QML_UNCREATABLE("made by the journal page's model")
};

struct JournalPageModelForeign
{
    Q_GADGET
    QML_FOREIGN(JournalPageModel)
    QML_NAMED_ELEMENT(JournalPageModel)
    QML_UNCREATABLE("made by the composition root")
};
