#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AliveCardModel;
class AuthenticityCardModel;
class BestSelfCardModel;
class DayPictureModel;
class EssenceCardModel;
class GratitudeCardModel;
class MomentumCardModel;
class NextStepCardModel;
class QuickAccessModel;
class SlippingCardModel;
class SpaneCardModel;
class TasksCardModel;
class TodayPageModel;
class TodayPrayerCardModel;
class WidgetBoard;
class ZovozCardModel;

Q_MOC_INCLUDE("AliveCardModel.h")
Q_MOC_INCLUDE("AuthenticityCardModel.h")
Q_MOC_INCLUDE("BestSelfCardModel.h")
Q_MOC_INCLUDE("DayPictureModel.h")
Q_MOC_INCLUDE("EssenceCardModel.h")
Q_MOC_INCLUDE("GratitudeCardModel.h")
Q_MOC_INCLUDE("MomentumCardModel.h")
Q_MOC_INCLUDE("NextStepCardModel.h")
Q_MOC_INCLUDE("QuickAccessModel.h")
Q_MOC_INCLUDE("SlippingCardModel.h")
Q_MOC_INCLUDE("SpaneCardModel.h")
Q_MOC_INCLUDE("TasksCardModel.h")
Q_MOC_INCLUDE("TodayPageModel.h")
Q_MOC_INCLUDE("TodayPrayerCardModel.h")
Q_MOC_INCLUDE("WidgetBoard.h")
Q_MOC_INCLUDE("ZovozCardModel.h")

// What the Today page is built with, as its one view model: the page's rules, the blocks above the widgets (the
// best-self card, the day picture, the quick-access tiles) and the model of every widget's card (TodayCard.qml picks
// the card). The journal's card is the page model's, as it turns with the half of the day. The placed blocks' rules by
// the hour follow the page's hour, which turns only while the page is on screen.
class TodayPageParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(TodayPageModel *page READ page CONSTANT)
    Q_PROPERTY(BestSelfCardModel *bestSelf READ bestSelf CONSTANT)
    Q_PROPERTY(DayPictureModel *dayPicture READ dayPicture CONSTANT)
    Q_PROPERTY(QuickAccessModel *quickAccess READ quickAccess CONSTANT)
    Q_PROPERTY(NextStepCardModel *nextStep READ nextStep CONSTANT)
    Q_PROPERTY(TasksCardModel *tasks READ tasks CONSTANT)
    Q_PROPERTY(AliveCardModel *alive READ alive CONSTANT)
    Q_PROPERTY(GratitudeCardModel *gratitude READ gratitude CONSTANT)
    Q_PROPERTY(ZovozCardModel *zovoz READ zovoz CONSTANT)
    Q_PROPERTY(AuthenticityCardModel *authenticity READ authenticity CONSTANT)
    Q_PROPERTY(SpaneCardModel *inner READ inner CONSTANT)
    Q_PROPERTY(EssenceCardModel *essence READ essence CONSTANT)
    Q_PROPERTY(MomentumCardModel *momentum READ momentum CONSTANT)
    Q_PROPERTY(TodayPrayerCardModel *prayer READ prayer CONSTANT)
    Q_PROPERTY(SlippingCardModel *slipping READ slipping CONSTANT)
    Q_PROPERTY(WidgetBoard *board READ board CONSTANT)

public:
    struct Parts
    {
        TodayPageModel &page;
        BestSelfCardModel &bestSelf;
        DayPictureModel &dayPicture;
        QuickAccessModel &quickAccess;
        NextStepCardModel &nextStep;
        TasksCardModel &tasks;
        AliveCardModel &alive;
        GratitudeCardModel &gratitude;
        ZovozCardModel &zovoz;
        AuthenticityCardModel &authenticity;
        SpaneCardModel &inner;
        EssenceCardModel &essence;
        MomentumCardModel &momentum;
        TodayPrayerCardModel &prayer;
        SlippingCardModel &slipping;
        WidgetBoard &board; // the customise header, the hideable parts and the board
    };

    explicit TodayPageParts(Parts parts, QObject *parent = nullptr);

    TodayPageModel *page() const { return &m_parts.page; }
    BestSelfCardModel *bestSelf() const { return &m_parts.bestSelf; }
    DayPictureModel *dayPicture() const { return &m_parts.dayPicture; }
    QuickAccessModel *quickAccess() const { return &m_parts.quickAccess; }
    NextStepCardModel *nextStep() const { return &m_parts.nextStep; }
    TasksCardModel *tasks() const { return &m_parts.tasks; }
    AliveCardModel *alive() const { return &m_parts.alive; }
    GratitudeCardModel *gratitude() const { return &m_parts.gratitude; }
    ZovozCardModel *zovoz() const { return &m_parts.zovoz; }
    AuthenticityCardModel *authenticity() const { return &m_parts.authenticity; }
    SpaneCardModel *inner() const { return &m_parts.inner; }
    EssenceCardModel *essence() const { return &m_parts.essence; }
    MomentumCardModel *momentum() const { return &m_parts.momentum; }
    TodayPrayerCardModel *prayer() const { return &m_parts.prayer; }
    SlippingCardModel *slipping() const { return &m_parts.slipping; }
    WidgetBoard *board() const { return &m_parts.board; }

private:
    Parts m_parts;
};
