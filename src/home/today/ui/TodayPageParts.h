#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AuthenticityCardModel;
class MomentumCardModel;
class TodayPageModel;
class TodayPrayerCardModel;

Q_MOC_INCLUDE("AuthenticityCardModel.h")
Q_MOC_INCLUDE("MomentumCardModel.h")
Q_MOC_INCLUDE("TodayPageModel.h")
Q_MOC_INCLUDE("TodayPrayerCardModel.h")

// What the Today page is built with, as its one view model: the page's rules and the model of every widget's card
// (TodayCard.qml picks the card). The journal's card is the page model's, as it turns with the half of the day.
// A card still on its way has no member yet; its widget shows the quiet placeholder.
class TodayPageParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(TodayPageModel *page READ page CONSTANT)
    Q_PROPERTY(AuthenticityCardModel *authenticity READ authenticity CONSTANT)
    Q_PROPERTY(MomentumCardModel *momentum READ momentum CONSTANT)
    Q_PROPERTY(TodayPrayerCardModel *prayer READ prayer CONSTANT)

public:
    struct Parts
    {
        TodayPageModel &page;
        AuthenticityCardModel &authenticity;
        MomentumCardModel &momentum;
        TodayPrayerCardModel &prayer;
    };

    explicit TodayPageParts(Parts parts, QObject *parent = nullptr)
        : QObject(parent)
        , m_parts(parts)
    {}

    TodayPageModel *page() const { return &m_parts.page; }
    AuthenticityCardModel *authenticity() const { return &m_parts.authenticity; }
    MomentumCardModel *momentum() const { return &m_parts.momentum; }
    TodayPrayerCardModel *prayer() const { return &m_parts.prayer; }

private:
    Parts m_parts;
};
