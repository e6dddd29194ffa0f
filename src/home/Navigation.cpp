/*
 * Answers what the home window shows and carries out its moves, with the stored defaults as the
 * one source of truth. Actions such as show(), togglePin() and reorder() only write to the
 * defaults; the change comes back through stored(), which updates the shown page and the history
 * and emits the signals. listsChanged then leads to refreshLists(), which tells the view just
 * which lists differ. Dragging a sidebar row is the exception: the lifted row and the pointer are
 * kept here, while the resulting order is stored.
 */
#include "Navigation.h"

#include "Defaults.h"
#include "NavFormat.h"

namespace {

// Wraps the entries one by one, as the view reads its lists as QVariantList.
template <typename T> QVariantList variants(const QList<T> &list)
{
    QVariantList result;
    result.reserve(list.size());
    for (const T &each : list)
        result << QVariant::fromValue(each);
    return result;
}

qsizetype wrapped(qsizetype index, qsizetype count)
{
    // The remainder of a negative index is negative in C++, so count is added before the second
    // one: of 5, -1 gives 4 and 5 gives 0. count must not be 0.
    return ((index % count) + count) % count;
}

} // namespace

Navigation::Navigation(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_shown(shownRaw())
{
    // Every member is set by now: the lists may read any of them.
    m_spaces = spaces();
    m_tabs = tabs();
    m_pinned = pinned();
    m_suggestions = suggestions();
    m_sidebarPages = sidebarPages();
    m_sidebarOrder = sidebarOrder();
    // Connected after the lists are filled, so the first refresh has real lists to compare with.
    connect(&m_defaults, &Defaults::changed, this, &Navigation::stored);
    connect(this, &Navigation::listsChanged, this, &Navigation::refreshLists);
}

void Navigation::refreshLists()
{
    const auto update = [this](auto &kept, auto now, void (Navigation::*changed)()) {
        if (now == kept)
            return;
        // Kept before the signal goes out, so a refresh started by a receiver compares with the
        // new list and does not emit the same change again.
        kept = std::move(now);
        Q_EMIT(this->*changed)();
    };
    update(m_spaces, spaces(), &Navigation::spacesChanged);
    update(m_tabs, tabs(), &Navigation::tabsChanged);
    update(m_pinned, pinned(), &Navigation::pinnedChanged);
    update(m_suggestions, suggestions(), &Navigation::suggestionsChanged);
    update(m_sidebarPages, sidebarPages(), &Navigation::sidebarPagesChanged);
    update(m_sidebarOrder, sidebarOrder(), &Navigation::sidebarPlacesChanged);
}

QString Navigation::text(const QString &key) const
{
    // A missing value reads as empty text, which the readers in NavFormat take as no entries.
    return m_defaults.text(key).value_or(QString());
}

QString Navigation::shownRaw() const
{
    // The raw text, not the page it names, so that the history can bring back a text that names no
    // page.
    return m_defaults.text(NavFormat::homePageKey).value_or(Page::raw(Page::defaultPage));
}

void Navigation::stored(const QString &key)
{
    if (key == NavFormat::homePageKey) {
        const QString now = shownRaw();
        if (now == m_shown)
            return;
        // The history needs the page being left, so this comes before m_shown is replaced; the
        // signals come last, so that their receivers read the new page. Storing the shown text
        // again ends above and leaves no history entry.
        m_history.visited(m_shown);
        m_shown = now;
        Q_EMIT currentChanged();
        Q_EMIT listsChanged();
    } else if (key == NavFormat::classicKey) {
        Q_EMIT classicChanged();
        Q_EMIT listsChanged();
    } else if (key == NavFormat::lastPagesKey || key == NavFormat::spaceOrderKey || key == NavFormat::pinnedKey ||
               key == NavFormat::sidebarOrderKey) {
        Q_EMIT listsChanged();
    }
}

Page::Id Navigation::current() const
{
    // A text that names no page shows the default page, while m_shown keeps the text.
    return Page::fromRaw(m_shown).value_or(Page::defaultPage);
}

PageEntry Navigation::currentEntry() const
{
    return entry(current());
}

QMap<Space::Id, Page::Id> Navigation::lastPages() const
{
    return NavFormat::lastPages(text(NavFormat::lastPagesKey));
}

Page::Id Navigation::entryPage(Space::Id space) const
{
    // The fallback is worked out even when a last page is stored, so each space needs at least one
    // page.
    return lastPages().value(space, PageTable::pages(space).constFirst());
}

QList<Space::Id> Navigation::orderedSpaces() const
{
    return NavFormat::spaceOrder(text(NavFormat::spaceOrderKey));
}

QList<Page::Id> Navigation::pinnedPages() const
{
    return NavFormat::pinnedPages(text(NavFormat::pinnedKey));
}

QList<Page::Id> Navigation::sidebarOrder() const
{
    return NavFormat::sidebarOrder(text(NavFormat::sidebarOrderKey));
}

bool Navigation::classic() const
{
    return m_defaults.boolean(NavFormat::classicKey).value_or(false);
}

void Navigation::setClassic(bool classic)
{
    if (classic != this->classic())
        m_defaults.setBoolean(NavFormat::classicKey, classic);
}

bool Navigation::showsTabs() const
{
    // A space with a single page has nothing to switch between, and the classic sidebar shows no
    // tabs at all.
    return !classic() && PageTable::pages(currentSpace()).size() >= 2;
}

bool Navigation::fillsColumn() const
{
    return PageTable::fillsColumn(current());
}

// The payload is left for pinned() to fill in, since only rows there are dragged by it.
PageEntry Navigation::entry(Page::Id page) const
{
    PageEntry entry;
    entry.page = page;
    entry.title = PageTable::title(page);
    entry.label = PageTable::sidebarLabel(page);
    entry.symbol = PageTable::symbol(page);
    entry.selected = page == current();
    entry.pinned = isPinned(page);
    return entry;
}

QList<SpaceEntry> Navigation::spaces() const
{
    const Page::Id shown = current();
    // With a pinned page shown, no space row is selected.
    const bool shownIsPinned = pinnedPages().contains(shown);
    QList<SpaceEntry> list;
    for (Space::Id space : orderedSpaces()) {
        SpaceEntry entry;
        entry.space = space;
        entry.title = Space::title(space);
        entry.subtitle = Space::subtitle(space);
        entry.symbol = Space::symbol(space);
        entry.payload = NavFormat::spacePayload(space);
        // A pinned page's own row carries the selection, not its space.
        entry.selected = PageTable::space(shown) == space && !shownIsPinned;
        list << entry;
    }
    return list;
}

QList<PageEntry> Navigation::tabs() const
{
    QList<PageEntry> list;
    for (Page::Id page : PageTable::pages(currentSpace()))
        list << entry(page);
    return list;
}

QList<PageEntry> Navigation::pinned() const
{
    QList<PageEntry> list;
    // A page stored twice gives two rows, and showPinned() counts both.
    for (Page::Id page : pinnedPages()) {
        PageEntry each = entry(page);
        each.payload = NavFormat::pinPayload(page);
        list << each;
    }
    return list;
}

QList<PageEntry> Navigation::suggestions() const
{
    return {entry(Page::Id::Habits), entry(Page::Id::Vision), entry(Page::Id::Chat)};
}

QString Navigation::pinHeading() const
{
    return QString::fromUtf8(pinnedPages().isEmpty() ? QT_TRID_NOOP("Pin a page") : QT_TRID_NOOP("Pinned"));
}

QList<PageEntry> Navigation::sidebarPages() const
{
    QList<PageEntry> list;
    for (Page::Id page : sidebarOrder())
        list << entry(page);
    return list;
}

void Navigation::show(Page::Id page)
{
    // Read before the first write, so that the entry of this page's space is replaced in the map
    // as it stood and the other spaces keep theirs.
    QMap<Space::Id, Page::Id> last = lastPages();
    last.insert(PageTable::space(page), page);
    m_defaults.setText(NavFormat::homePageKey, Page::raw(page));
    m_defaults.setText(NavFormat::lastPagesKey, NavFormat::lastPagesText(last));
}

void Navigation::showSpace(Space::Id space)
{
    show(entryPage(space));
}

void Navigation::stepTab(int delta)
{
    const QList<Page::Id> tabs = PageTable::pages(currentSpace());
    const qsizetype at = tabs.indexOf(current());
    // If the current page is not among the tabs, either direction leads to the first one.
    if (at < 0) {
        show(tabs.constFirst());
        return;
    }
    show(tabs.at(wrapped(at + delta, tabs.size())));
}

void Navigation::stepSpace(int delta)
{
    const QList<Space::Id> order = orderedSpaces();
    const qsizetype at = order.indexOf(currentSpace());
    // Stepping goes round in the user's order, from the last space to the first, and opens the
    // page last shown in the space reached.
    showSpace(order.at(wrapped(at + delta, order.size())));
}

bool Navigation::back()
{
    const std::optional<QString> to = m_history.back(m_shown);
    // Written directly instead of through show(), so the raw text comes back unchanged and the
    // last page of the space stays as stored. The mark set in the history keeps this change from
    // counting as a new visit.
    if (to)
        m_defaults.setText(NavFormat::homePageKey, *to);
    return to.has_value();
}

bool Navigation::forward()
{
    const std::optional<QString> to = m_history.forward(m_shown);
    if (to)
        m_defaults.setText(NavFormat::homePageKey, *to);
    return to.has_value();
}

bool Navigation::showPinned(int index)
{
    const QList<Page::Id> pins = pinnedPages();
    if (index < 0 || index >= pins.size())
        return false;
    show(pins.at(index));
    return true;
}

void Navigation::togglePin(Page::Id page)
{
    // Toggling and isPinned() both go by the raw names, so they agree on whether a page is pinned.
    m_defaults.setText(NavFormat::pinnedKey, NavFormat::toggledPins(text(NavFormat::pinnedKey), page));
}

bool Navigation::isPinned(Page::Id page) const
{
    return NavFormat::pinNames(text(NavFormat::pinnedKey)).contains(Page::raw(page));
}

bool Navigation::reorder(const QString &dragged, const QString &target)
{
    // The view passes an empty text when nothing is dragged; NavFormat::reorder() expects none for
    // that.
    const std::optional<QString> payload = dragged.isEmpty() ? std::nullopt : std::optional<QString>(dragged);
    const std::optional<NavFormat::Stored> result =
        NavFormat::reorder(payload, target, text(NavFormat::spaceOrderKey), text(NavFormat::pinnedKey));
    if (!result)
        return false;
    m_defaults.setText(result->key, result->text);
    return true;
}

void Navigation::setRowFrame(Page::Id page, qreal y, qreal height)
{
    // Only the vertical place is used, so the left edge and the width are fixed. Reporting a row
    // again replaces its frame.
    m_rowFrames.insert(page, QRectF(0, y, 1, height));
}

void Navigation::dragSidebarRow(Page::Id page, qreal y)
{
    // Called at each move of the pointer, but it stores only when the order changes; the new order
    // is thus saved during the drag, not at the drop.
    if (const auto moved = NavFormat::sidebarReorder(sidebarOrder(), page, y, m_rowFrames))
        m_defaults.setText(NavFormat::sidebarOrderKey, NavFormat::sidebarOrderText(*moved));
}

void Navigation::resetSidebarOrder()
{
    // A text without pages reads as the standard order.
    m_defaults.setText(NavFormat::sidebarOrderKey, QString());
}

qreal Navigation::frameMiddle(Page::Id page) const
{
    return m_rowFrames.contains(page) ? m_rowFrames.value(page).center().y() : 0;
}

void Navigation::liftSidebarRow(Page::Id page)
{
    // One row is lifted at a time, and only one whose frame is known, since the drag is measured
    // from its middle.
    if (m_dragging || !m_rowFrames.contains(page))
        return;
    m_dragging = page;
    m_grabY = 0;
    // Starting at the row's own middle makes dragOffset() 0, so the row does not jump when lifted.
    m_pointerY = frameMiddle(page);
    Q_EMIT sidebarDragChanged();
}

void Navigation::moveSidebarRow(Page::Id page, qreal startY, qreal y)
{
    // Only a lifted row moves: the press has to be held first.
    if (m_dragging != page)
        return;
    // How far from the row's middle it was gripped. With the middle at 100 and the press at 108
    // this is 8; the pointer at 150 then puts the row's middle at 142.
    if (m_grabY == 0 && m_rowFrames.contains(page))
        m_grabY = startY - frameMiddle(page);
    // Set before the order is stored, so that whoever reads dragOffset() because of that change
    // gets the new pointer place.
    m_pointerY = y;
    dragSidebarRow(page, y - m_grabY);
    Q_EMIT sidebarDragChanged();
}

void Navigation::dropSidebarRow()
{
    if (!m_dragging)
        return;
    // The order is already stored by now, so only the mark is cleared.
    m_dragging.reset();
    Q_EMIT sidebarDragChanged();
}

qreal Navigation::dragOffset() const
{
    if (!m_dragging)
        return 0;
    // The distance from the row's reported place to where the pointer holds it: 150 - 8 - 100 = 42
    // in the example above. Once the row reports a new frame with its middle at 140, only 2
    // remain.
    return m_pointerY - m_grabY - frameMiddle(*m_dragging);
}

QVariantList Navigation::spacesValue() const
{
    // Built afresh from the defaults, as are the lists below; the kept copies serve only to tell
    // whether a list has changed.
    return variants(spaces());
}

QVariantList Navigation::tabsValue() const
{
    return variants(tabs());
}

QVariantList Navigation::pinnedValue() const
{
    return variants(pinned());
}

QVariantList Navigation::suggestionsValue() const
{
    return variants(suggestions());
}

QVariantList Navigation::sidebarPagesValue() const
{
    return variants(sidebarPages());
}

QVariantList Navigation::sidebarPlacesValue() const
{
    // Each page's place in the user's order, by the page's number, so the rows keep their views and slide.
    const QList<Page::Id> order = sidebarOrder();
    const QList<Page::Id> pages = Page::all();
    // The page numbers serve as indexes, so they have to run from 0 without gaps. For pages a, b,
    // c numbered 0, 1, 2 and the order c,a,b the places are 1, 2, 0.
    QVariantList places(pages.size());
    for (Page::Id page : pages)
        places[int(page)] = int(order.indexOf(page));
    return places;
}
