#pragma once

#include "Page.h"

#include <QMetaType>
#include <QString>

// One page as a sidebar row, a tab or a palette row shows it.
struct PageEntry
{
    Q_GADGET
    Q_PROPERTY(Page::Id page MEMBER page)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString payload MEMBER payload)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool pinned MEMBER pinned)

public:
    Page::Id page = Page::Id::Today;
    QString title; // the full English title
    QString label; // the English sidebar label
    QString symbol;
    QString payload; // what the row carries while dragged ("pin:…"), empty where it cannot be dragged
    bool selected = false;
    bool pinned = false;

    bool operator==(const PageEntry &) const = default;
};
Q_DECLARE_METATYPE(PageEntry)
