#pragma once

#include "Page.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class BoardStore;
class Defaults;
class HomeEvents;
class GuideStore;
class HabitStore;
class TodayStore;
class Vellmoras;

// The Today page's "JUMP TO" block: a row that opens the go-to palette and eight tiles for the pages reached often
// during the day, each with a one-line status read live from the stores. It keeps no state of its own; the tiles
// follow the stores' changes, and an hour rule (the evening from 17:00) applies at the page's next redraw. GUI thread.
class QuickAccessModel : public QObject
{
    Q_OBJECT
    // One map per tile, in order: page (its stored text), symbol, title and status, both translated.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    // The go-to palette's shortcut as the interface language writes it ("Ctrl+K", "Strg+K").
    Q_PROPERTY(QString jumpKey READ jumpKey CONSTANT)

public:
    struct Services
    {
        const TodayStore &today;
        HabitStore &habits;
        const GuideStore &guides;
        const BoardStore &board;
        const Vellmoras &vellmoras; // the companion's name
        HomeEvents &events; // asks the home window for the go-to palette
        Defaults &defaults; // the page the home window shows
    };

    struct Tile
    {
        Page::Id page;
        QString title;  // translated
        QString status; // translated
        bool operator==(const Tile &other) const = default;
    };

    explicit QuickAccessModel(Services services, QObject *parent = nullptr);

    // The eight tiles for the store's current moment, always in the same order.
    QList<Tile> tileList() const;
    QVariantList tiles() const;
    QString jumpKey() const;

    // Shows the tile's page; an index outside the tiles does nothing.
    Q_INVOKABLE void open(int index);
    // "Every page": opens the go-to palette.
    Q_INVOKABLE void jump();
    // The page redraws: hour rules take effect.
    Q_INVOKABLE void refresh() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    QString journalStatus() const;

    Services m_services;
};
