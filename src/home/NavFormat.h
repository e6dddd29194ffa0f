#pragma once

#include "Page.h"
#include "Space.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// The home window's stored navigation values and how they are read and written. Every reader skips what it
// cannot read, so a value written by hand or by an older version never stops the window from opening.
namespace NavFormat {

inline const QString homePageKey = QStringLiteral("homePage");
inline const QString lastPagesKey = QStringLiteral("spaceLastPages");
inline const QString spaceOrderKey = QStringLiteral("spaceOrder");
inline const QString pinnedKey = QStringLiteral("pinnedPages");
inline const QString sidebarOrderKey = QStringLiteral("sidebarOrder");
inline const QString classicKey = QStringLiteral("classicSidebar");

// "spaceLastPages": sorted "space:page" entries joined by ",". Unreadable entries are skipped; of two entries
// for one space the later wins. A page of another space is kept as it is.
QMap<Space::Id, Page::Id> lastPages(const QString &stored);
QString lastPagesText(const QMap<Space::Id, Page::Id> &lastPages);

// "spaceOrder": the stored spaces that can be read, each once, then the missing ones in the standard order.
QList<Space::Id> spaceOrder(const QString &stored);
QString spaceOrderText(const QList<Space::Id> &order);

// "pinnedPages": the stored pieces as they are (names of no page and repeats included), and the pinned pages
// those name, in pin order.
QStringList pinNames(const QString &stored);
QList<Page::Id> pinnedPages(const QString &stored);
// The stored text after pinning the page, or unpinning its first entry when it is pinned.
QString toggledPins(const QString &stored, Page::Id page);

// A drop of a dragged row ("space:…" or "pin:…") on another row: the key and text to store, or none when the
// drop is refused (nothing dragged, the row itself, a space on a pin or the other way round, foreign text).
struct Stored
{
    QString key;
    QString text;
    bool operator==(const Stored &) const = default;
};
QString spacePayload(Space::Id space);
QString pinPayload(Page::Id page);
std::optional<Stored> reorder(const std::optional<QString> &dragged, const QString &target,
                              const QString &spaceOrderStored, const QString &pinnedStored);

// "sidebarOrder" of the classic sidebar: the stored pages each once, with every missing page put back near its
// standard place.
QList<Page::Id> sidebarOrder(const QString &stored);
QString sidebarOrderText(const QList<Page::Id> &order);
// The order after dragging page so that its middle is at y, given each row's frame; none when nothing moves.
std::optional<QList<Page::Id>> sidebarReorder(const QList<Page::Id> &order, Page::Id page, qreal y,
                                              const QMap<Page::Id, QRectF> &frames);

} // namespace NavFormat
