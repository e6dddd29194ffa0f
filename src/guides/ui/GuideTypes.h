#pragma once

#include "GuideJournalCard.h"
#include "GuideStore.h"

#include <QtQml/qqml.h>

// The guides' objects by their own names in QML; the composition root and the pages make them.

struct GuideJournalCardForeign
{
    Q_GADGET
    QML_FOREIGN(GuideJournalCard)
    QML_NAMED_ELEMENT(GuideJournalCardModel)
    QML_UNCREATABLE("made by the journal page's model")
};
