#pragma once

#include "AuthenticityCardModel.h"
#include "DayRowsModel.h"
#include "JournalCard.h"
#include "JournalPageModel.h"
#include "TodayPageModel.h"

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

struct TodayPageModelForeign
{
    Q_GADGET
    QML_FOREIGN(TodayPageModel)
    QML_NAMED_ELEMENT(TodayPageModel)
    QML_UNCREATABLE("made by the composition root")
};

struct DayRowsModelForeign
{
    Q_GADGET
    QML_FOREIGN(DayRowsModel)
    QML_NAMED_ELEMENT(DayRowsModel)
    QML_UNCREATABLE("made by the Today page's model")
};
