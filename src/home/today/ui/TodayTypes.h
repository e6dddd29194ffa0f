#pragma once

#include "AuthenticityCardModel.h"
#include "EssenceCardModel.h"
#include "JournalCard.h"
#include "JournalPageModel.h"
#include "SlipOpenRow.h"
#include "SlippingCardModel.h"
#include "SpaneCardModel.h"
#include "SpaneQuestionnaire.h"

#include <QtQml/qqml.h>

// The Today folder's models by their names in QML; the composition root and the page model make them.

struct AuthenticityCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(AuthenticityCardModel)
    QML_NAMED_ELEMENT(AuthenticityCardModel)
    QML_UNCREATABLE("made by the composition root")
};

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

struct SpaneCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(SpaneCardModel)
    QML_NAMED_ELEMENT(SpaneCardModel)
    QML_UNCREATABLE("made by the composition root")
};

// Made by each inner-world card's view, for its own sheet.
struct SpaneQuestionnaireForeign
{
    Q_GADGET
    QML_FOREIGN(SpaneQuestionnaire)
    QML_NAMED_ELEMENT(SpaneQuestionnaire)
};

struct EssenceCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(EssenceCardModel)
    QML_NAMED_ELEMENT(EssenceCardModel)
    QML_UNCREATABLE("made by the composition root")
};

struct SlippingCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(SlippingCardModel)
    QML_NAMED_ELEMENT(SlippingCardModel)
    QML_UNCREATABLE("made by the composition root")
};

// Made by each slipping card's view, for its own rows.
struct SlipOpenRowForeign
{
    Q_GADGET
    QML_FOREIGN(SlipOpenRow)
    QML_NAMED_ELEMENT(SlipOpenRow)
};
