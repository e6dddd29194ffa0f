#pragma once

#include "Page.h"

#include <QMetaType>
#include <QString>

// One row of the go-to palette: a page, or an action of the palette. Title and detail are English (translated
// where shown) and are what a query is matched against.
struct GoToItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    enum class Action { None, RudizOv, Intention, CloseDay, Call, Quibra, Rank };

    QString id; // "page:" and the page's stored text, or the action's name
    QString title;
    QString detail;
    QString symbol;
    Page::Id page = Page::Id::Today; // the page, when action is None
    Action action = Action::None;

    bool operator==(const GoToItem &) const = default;
};
Q_DECLARE_METATYPE(GoToItem)
