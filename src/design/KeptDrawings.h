#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// Drawings kept as pictures, by everything that decides their pixels: a page shows the same icons, capsules and tiles
// on every visit and in many rows, and copying a kept picture costs a fraction of drawing it again. Only pictures of
// at most `largestBytes` are kept: a card's face or shadow, a few hundred kilobytes each, is drawn once per visit and
// would fill the budget with the app's memory for a small saving. Bounded by bytes, the least recently used going
// first. Shared by the items of one kind across the windows of the GUI thread; guarded, as a scene graph may paint
// from its own thread.
class KeptDrawings
{
public:
    KeptDrawings(qsizetype budgetBytes, qsizetype largestBytes);

    // Paints an item's drawing of `size` points with `draw`, through the picture kept under `key` (which names every
    // input of the drawing but the painter's scale) when the painter only scales evenly, moves by whole pixels and
    // draws opaque over what is there; otherwise draws straight.
    void paint(QPainter *painter, const QString &key, const QSizeF &size, const std::function<void(QPainter *)> &draw);

private:
    QImage picture(const QString &key, const QSizeF &size, qreal scale, const std::function<void(QPainter *)> &draw);

    QMutex m_lock;
    QCache<QString, QImage> m_kept;
    qsizetype m_largest;
};
