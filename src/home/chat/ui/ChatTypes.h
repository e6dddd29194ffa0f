/*
 * Gives QML the names of the chat classes, apart from those classes' own headers. Each struct is
 * an empty gadget that only carries the registration macros, and QML_FOREIGN points them at the
 * real class. QML can then use the names for typed properties and enums, but cannot create the
 * objects, which have to be handed over from C++.
 */
#pragma once

#include "ChatBarModel.h"
#include "ChatPageModel.h"
#include "ChatTranscriptModel.h"
#include "CouncilPickerModel.h"
#include "FollowUpNotices.h"
#include "MemorySheetModel.h"
#include "ReplyPictures.h"
#include "SupportCardModel.h"
#include "ThreadListModel.h"

#include <QtQml/qqml.h>

// The chat page's models by their own names in QML; the composition root makes them (the support card, the page
// model for each card it shows).

struct ChatPageModelForeign
{
    // Q_GADGET makes moc read the struct; without it the QML_ macros below would register nothing.
    Q_GADGET
    QML_FOREIGN(ChatPageModel)
    QML_NAMED_ELEMENT(ChatPageModel)
    QML_UNCREATABLE("made by the composition root")
};

struct ReplyPicturesForeign
{
    Q_GADGET
    QML_FOREIGN(ReplyPictures)
    QML_NAMED_ELEMENT(ReplyPictures)
    QML_UNCREATABLE("made by the chat page's model")
};

struct ThreadListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ThreadListModel)
    QML_NAMED_ELEMENT(ThreadListModel)
    QML_UNCREATABLE("made by the composition root")
};

struct ChatTranscriptModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChatTranscriptModel)
    QML_NAMED_ELEMENT(ChatTranscriptModel)
    QML_UNCREATABLE("made by the composition root")
};

struct CouncilPickerModelForeign
{
    Q_GADGET
    QML_FOREIGN(CouncilPickerModel)
    QML_NAMED_ELEMENT(CouncilPickerModel)
    QML_UNCREATABLE("made by the composition root")
};

struct MemorySheetModelForeign
{
    Q_GADGET
    QML_FOREIGN(MemorySheetModel)
    QML_NAMED_ELEMENT(MemorySheetModel)
    QML_UNCREATABLE("made by the composition root")
};

// The QML_UNCREATABLE text is the error QML reports when a document tries to create the type, so
// it says who makes the object instead.
struct SupportCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(SupportCardModel)
    QML_NAMED_ELEMENT(SupportCardModel)
    QML_UNCREATABLE("the chat page model makes the card it shows")
};

struct FollowUpNoticesForeign
{
    Q_GADGET
    QML_FOREIGN(FollowUpNotices)
    QML_NAMED_ELEMENT(FollowUpNotices)
    QML_UNCREATABLE("the chat page model makes the notices it shows")
};

struct ChatBarModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChatBarModel)
    QML_NAMED_ELEMENT(ChatBarModel)
    QML_UNCREATABLE("made by the composition root")
};
