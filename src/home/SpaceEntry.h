#pragma once

#include "Page.h"
#include "Space.h"

#include <QMetaType>
#include <QString>

// One space as a row of the spaces sidebar shows it; a click on the row goes to the space's last page, looked up
// then, so the row stays the same while the user moves inside its space.
struct SpaceEntry
{
    Q_GADGET
    Q_PROPERTY(Space::Id space MEMBER space)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString payload MEMBER payload)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    Space::Id space = Space::Id::Today;
    QString title;
    QString subtitle;
    QString symbol;
    QString payload; // "space:…"
    bool selected = false;

    bool operator==(const SpaceEntry &) const = default;
};
Q_DECLARE_METATYPE(SpaceEntry)
