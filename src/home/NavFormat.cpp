/*
 * Turns the stored navigation texts into lists of spaces and pages and back again. The functions
 * keep no state and store nothing: the caller passes in the stored text and writes the result
 * itself. Readers drop the pieces they can't read, and the two reorder functions return none when
 * a drop or drag gives nothing to store.
 */
#include "NavFormat.h"

#include <algorithm>

namespace {

// Skipping empty parts makes an empty text give no pieces rather than one empty piece, and makes
// doubled or trailing separators harmless.
QStringList pieces(const QString &stored, QChar separator)
{
    return stored.split(separator, Qt::SkipEmptyParts);
}

// Written by the payload functions and checked by reorder(), so both sides of a drag have to use
// the same prefixes.
const QString spaceKind = QStringLiteral("space:");
const QString pinKind = QStringLiteral("pin:");

} // namespace

QMap<Space::Id, Page::Id> NavFormat::lastPages(const QString &stored)
{
    QMap<Space::Id, Page::Id> result;
    for (const QString &piece : pieces(stored, u',')) {
        const QStringList parts = pieces(piece, u':');
        if (parts.size() != 2)
            continue;
        const std::optional<Space::Id> space = Space::fromRaw(parts.at(0));
        const std::optional<Page::Id> page = Page::fromRaw(parts.at(1));
        if (space && page)
            result.insert(*space, *page);
    }
    return result;
}

QString NavFormat::lastPagesText(const QMap<Space::Id, Page::Id> &lastPages)
{
    QStringList entries;
    for (auto it = lastPages.cbegin(); it != lastPages.cend(); ++it)
        entries << Space::raw(it.key()) + u':' + Page::raw(it.value());
    // The map runs in the order of the ids; sorting the finished texts keeps the stored value
    // independent of how the ids are numbered.
    std::sort(entries.begin(), entries.end());
    return entries.join(u',');
}

QList<Space::Id> NavFormat::spaceOrder(const QString &stored)
{
    QList<Space::Id> order;
    for (const QString &piece : pieces(stored, u',')) {
        const std::optional<Space::Id> space = Space::fromRaw(piece);
        if (space && !order.contains(*space))
            order << *space;
    }
    // Adding the missing spaces means that each one is in the result, which
    // Navigation::stepSpace() relies on to find the current space.
    for (Space::Id space : Space::all()) {
        if (!order.contains(space))
            order << space;
    }
    return order;
}

QString NavFormat::spaceOrderText(const QList<Space::Id> &order)
{
    QStringList raws;
    for (Space::Id space : order)
        raws << Space::raw(space);
    return raws.join(u',');
}

QStringList NavFormat::pinNames(const QString &stored)
{
    return pieces(stored, u',');
}

QList<Page::Id> NavFormat::pinnedPages(const QString &stored)
{
    QList<Page::Id> pages;
    for (const QString &name : pinNames(stored)) {
        if (const std::optional<Page::Id> page = Page::fromRaw(name))
            pages << *page;
    }
    return pages;
}

QString NavFormat::toggledPins(const QString &stored, Page::Id page)
{
    // Works on the raw names, so pieces that name no page survive. A new pin goes to the end; of
    // "a,b,a" toggling a leaves "b,a", with a still pinned.
    QStringList names = pinNames(stored);
    const qsizetype at = names.indexOf(Page::raw(page));
    if (at >= 0)
        names.removeAt(at);
    else
        names << Page::raw(page);
    return names.join(u',');
}

QString NavFormat::spacePayload(Space::Id space)
{
    return spaceKind + Space::raw(space);
}

QString NavFormat::pinPayload(Page::Id page)
{
    return pinKind + Page::raw(page);
}

std::optional<NavFormat::Stored> NavFormat::reorder(const std::optional<QString> &dragged, const QString &target,
                                                    const QString &spaceOrderStored, const QString &pinnedStored)
{
    if (!dragged || *dragged == target)
        return std::nullopt;
    // Whatever is not a space is first taken for a pin; the check below then refuses foreign text
    // and mixed kinds.
    const bool spaces = dragged->startsWith(spaceKind);
    const QString &kind = spaces ? spaceKind : pinKind;
    if (!dragged->startsWith(kind) || !target.startsWith(kind))
        return std::nullopt;
    const QString from = dragged->mid(kind.size());
    const QString before = target.mid(kind.size());

    QStringList list;
    if (spaces) {
        for (Space::Id space : spaceOrder(spaceOrderStored))
            list << Space::raw(space);
    } else {
        // The list is built from readable pages, so a moved pin also drops names of no page from
        // the stored text.
        for (Page::Id page : pinnedPages(pinnedStored))
            list << Page::raw(page);
    }
    const qsizetype at = list.indexOf(from);
    if (at < 0)
        return std::nullopt;
    // Taken out before the target is looked up, so the index fits the shortened list. The row
    // lands in front of the target from either side: in a,b,c, dropping a on c gives b,a,c and
    // dropping c on a gives c,a,b. A target that is not listed puts it at the end.
    list.removeAt(at);
    qsizetype to = list.indexOf(before);
    if (to < 0)
        to = list.size();
    list.insert(to, from);
    return Stored{spaces ? spaceOrderKey : pinnedKey, list.join(u',')};
}

QList<Page::Id> NavFormat::sidebarOrder(const QString &stored)
{
    QList<Page::Id> order;
    for (const QString &piece : pieces(stored, u',')) {
        const std::optional<Page::Id> page = Page::fromRaw(piece);
        if (page && !order.contains(*page))
            order << *page;
    }
    const QList<Page::Id> standard = Page::all();
    if (order.isEmpty())
        return standard;
    // Going upwards, each missing page is put at its standard index, or at the end if the list is
    // shorter. With the standard order a,b,c,d and "d,b" stored, a goes to 0 and c to 2, giving
    // a,d,c,b.
    for (qsizetype i = 0; i < standard.size(); ++i) {
        if (!order.contains(standard.at(i)))
            order.insert(std::min(i, order.size()), standard.at(i));
    }
    return order;
}

QString NavFormat::sidebarOrderText(const QList<Page::Id> &order)
{
    QStringList raws;
    for (Page::Id page : order)
        raws << Page::raw(page);
    return raws.join(u',');
}

std::optional<QList<Page::Id>> NavFormat::sidebarReorder(const QList<Page::Id> &order, Page::Id page, qreal y,
                                                         const QMap<Page::Id, QRectF> &frames)
{
    // The target is the first other row whose middle is nearer to y than half its height; rows
    // without a known frame are passed over.
    std::optional<Page::Id> target;
    for (Page::Id each : order) {
        if (each == page || !frames.contains(each))
            continue;
        const QRectF frame = frames.value(each);
        if (std::abs(frame.center().y() - y) < frame.height() / 2) {
            target = each;
            break;
        }
    }
    if (!target)
        return std::nullopt;
    QList<Page::Id> moved = order;
    moved.removeAll(page);
    qsizetype at = moved.indexOf(*target);
    if (at < 0)
        at = moved.size();
    // The row goes behind the target only once y is past the target's middle. With rows 40 high
    // and middles at 20, 60 and 100, dragging the first to 55 changes nothing, while 65 puts it
    // second.
    const qreal middle = frames.contains(*target) ? frames.value(*target).center().y() : 0;
    moved.insert(middle < y ? at + 1 : at, page);
    if (moved == order)
        return std::nullopt;
    return moved;
}
