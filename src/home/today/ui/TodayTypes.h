/*
 * Registers model classes as QML types from outside those classes. Each struct is only a carrier
 * for the macros: the type that QML gets is the one named in QML_FOREIGN, and nothing here creates
 * the struct itself. Most entries are uncreatable, so QML receives those objects ready-made from
 * C++, while the few without that mark can be declared in a view. QML_FOREIGN needs the full
 * class, hence an include for each one.
 */
#pragma once

#include "AliveCardModel.h"
#include "AuthenticityCardModel.h"
#include "BoardCards.h"
#include "BoardColumn.h"
#include "DayRowsModel.h"
#include "EssenceCardModel.h"
#include "GratitudeCardModel.h"
#include "HideablePart.h"
#include "JournalCard.h"
#include "JournalPageModel.h"
#include "NextStepCardModel.h"
#include "QuickAccessModel.h"
#include "SlipOpenRow.h"
#include "SlippingCardModel.h"
#include "SpaneCardModel.h"
#include "SpaneQuestionnaire.h"
#include "StarterTimer.h"
#include "TodayPageModel.h"
#include "WidgetBoard.h"
#include "ZovozCardModel.h"

#include <QtQml/qqml.h>

// The Today folder's models by their names in QML; the composition root and the page model make them.

struct AuthenticityCardModelForeign
{
    // moc reads the QML macros only in a class it processes; Q_GADGET makes this struct one
    // without turning it into a QObject.
    Q_GADGET
    QML_FOREIGN(AuthenticityCardModel)
    QML_NAMED_ELEMENT(AuthenticityCardModel)
    QML_UNCREATABLE("made by the composition root")
};

// The one entry whose QML name differs from its class: JournalCard in C++ is JournalCardModel in
// QML, so a rename or search has to cover both.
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
    // An uncreatable type can still be named in QML, as the type of a property for instance; only
    // declaring an object of it fails, with the text below as the error.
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
    // Without the uncreatable mark QML builds the object itself, so the class must keep a
    // constructor that can be called with no arguments.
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

struct NextStepCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(NextStepCardModel)
    QML_NAMED_ELEMENT(NextStepCardModel)
    QML_UNCREATABLE("made by the composition root")
};

struct StarterTimerForeign
{
    Q_GADGET
    QML_FOREIGN(StarterTimer)
    QML_NAMED_ELEMENT(StarterTimer)
    QML_UNCREATABLE("made by the next-step card's model")
};

struct ZovozCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(ZovozCardModel)
    QML_NAMED_ELEMENT(ZovozCardModel)
    QML_UNCREATABLE("made by the composition root")
};

struct AliveCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(AliveCardModel)
    QML_NAMED_ELEMENT(AliveCardModel)
    QML_UNCREATABLE("made by the composition root")
};

struct GratitudeCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(GratitudeCardModel)
    QML_NAMED_ELEMENT(GratitudeCardModel)
    QML_UNCREATABLE("made by the composition root")
};

struct WidgetBoardForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetBoard)
    QML_NAMED_ELEMENT(WidgetBoard)
    QML_UNCREATABLE("made by the composition root")
};

struct BoardCardsForeign
{
    // The text below is only the error message for a failed creation; it neither ties the object
    // to the board nor sets who owns it.
    Q_GADGET
    QML_FOREIGN(BoardCards)
    QML_NAMED_ELEMENT(BoardCards)
    QML_UNCREATABLE("made by the widget board")
};

struct BoardColumnForeign
{
    Q_GADGET
    QML_FOREIGN(BoardColumn)
    QML_NAMED_ELEMENT(BoardColumn)
    QML_UNCREATABLE("made by the widget board")
};

// Made by each hideable part's view.
struct HideablePartForeign
{
    // Creatable like the questionnaire and the open row; marking it uncreatable would break the
    // views that declare it.
    Q_GADGET
    QML_FOREIGN(HideablePart)
    QML_NAMED_ELEMENT(HideablePart)
};

struct QuickAccessModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuickAccessModel)
    QML_NAMED_ELEMENT(QuickAccessModel)
    QML_UNCREATABLE("made by the composition root")
};
