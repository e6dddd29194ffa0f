/*
 * Answers what the home window needs to know about a page from one constant table. Title, symbol,
 * label, space and column filling are read straight from the row at the id's number, while the
 * pages of a space are found by scanning the whole table. Row order therefore carries meaning
 * twice, as the lookup index and as the tab order, and a compile-time check guards it.
 */
#include "PageTable.h"

#include <QStringView>

#include <array>

namespace {

using enum Page::Id;
using S = Space::Id;

// One page as the home window shows it.
struct Row
{
    Page::Id page;
    const char *title; // English, translated where shown
    QStringView symbol;
    const char *label; // the sidebar's, tabs' and palette's name
    Space::Id space;
    // Rows that leave this out get false; the Chat and Minds rows set it.
    bool fillsColumn = false;
};

// One row per page, in the order of Page::Id, which is also the tab order inside each space.
constexpr auto rows = std::to_array<Row>({
    {Today, QT_TRID_NOOP("Today"), u"sun.horizon", QT_TRID_NOOP("Today"), S::Today},
    {Chat, QT_TRID_NOOP("Vellmora"), u"bubble.left.and.text.bubble.right", QT_TRID_NOOP("Talk"), S::Vellmora, true},
    {Journal, QT_TRID_NOOP("Journal"), u"book.closed", QT_TRID_NOOP("Journal"), S::Today},
    {Habits, QT_TRID_NOOP("Habits"), u"checklist.checked", QT_TRID_NOOP("Habits"), S::Today},
    {Wisdom, QT_TRID_NOOP("Wisdom Scroll"), u"scroll", QT_TRID_NOOP("Wisdom Scroll"), S::Library},
    {Prayers, QT_TRID_NOOP("Prayers"), u"hands.and.sparkles", QT_TRID_NOOP("Prayers"), S::Library},
    {Breathe, QT_TRID_NOOP("Breathe"), u"wind", QT_TRID_NOOP("Breathe"), S::Library},
    {Minds, QT_TRID_NOOP("Minds"), u"text.book.closed", QT_TRID_NOOP("Minds"), S::Library, true},
    {Guides, QT_TRID_NOOP("Guides"), u"square.stack.3d.up", QT_TRID_NOOP("Guides"), S::Library},
    {Values, QT_TRID_NOOP("Values"), u"heart.text.square", QT_TRID_NOOP("Values"), S::You},
    {Goals, QT_TRID_NOOP("Goals"), u"scope", QT_TRID_NOOP("Goals"), S::You},
    {Dharma, QT_TRID_NOOP("Dharma"), u"location.north.circle", QT_TRID_NOOP("Dharma"), S::You},
    {Season, QT_TRID_NOOP("Season"), u"leaf.arrow.triangle.circlepath", QT_TRID_NOOP("Season"), S::You},
    {Vision, QT_TRID_NOOP("Vision"), u"photo.on.rectangle.angled", QT_TRID_NOOP("Vision"), S::You},
    {Accountability, QT_TRID_NOOP("Accountability"), u"person.2", QT_TRID_NOOP("People"), S::You},
    {Reviews, QT_TRID_NOOP("Reviews"), u"calendar.badge.clock", QT_TRID_NOOP("Reviews"), S::You},
    {GuardPage, QT_TRID_NOOP("Guard"), u"shield.lefthalf.filled", QT_TRID_NOOP("Boundaries"), S::You},
    {Ask, QT_TRID_NOOP("Quibra"), u"sparkle", QT_TRID_NOOP("Quibra"), S::Vellmora},
    {Account, QT_TRID_NOOP("Account"), u"person.crop.circle", QT_TRID_NOOP("Account"), S::You},
    {Settings, QT_TRID_NOOP("Settings"), u"slider.horizontal.3", QT_TRID_NOOP("Settings"), S::You},
});

// Compares each row's id with its index, so swapping the Journal and Habits rows stops the build:
// index 2 would hold Habits, whose number is 3. Only existing rows are walked, so a page added at
// the end of the enum needs its row added by hand.
constexpr bool rowsInPageOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].page != Page::Id(i))
            return false;
    }
    return true;
}
static_assert(rowsInPageOrder(), "one row per page, in the order of Page::Id");

// The reference stays valid for the whole run, as the table is static; an id past the last row
// makes at() throw std::out_of_range.
const Row &row(Page::Id page)
{
    return rows.at(static_cast<std::size_t>(page));
}

} // namespace

// Returns the English text as written in the row; QT_TRID_NOOP only marks it for the translation
// tools.
QString PageTable::title(Page::Id page)
{
    return QString::fromUtf8(row(page).title);
}

QString PageTable::symbol(Page::Id page)
{
    return row(page).symbol.toString();
}

QString PageTable::sidebarLabel(Page::Id page)
{
    return QString::fromUtf8(row(page).label);
}

Space::Id PageTable::space(Page::Id page)
{
    return row(page).space;
}

// Keeps table order: Library gives Wisdom, Prayers, Breathe, Minds, Guides.
QList<Page::Id> PageTable::pages(Space::Id space)
{
    QList<Page::Id> list;
    for (const Row &each : rows) {
        if (each.space == space)
            list.append(each.page);
    }
    return list;
}

bool PageTable::fillsColumn(Page::Id page)
{
    return row(page).fillsColumn;
}
